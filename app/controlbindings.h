// The player's keys for the play actions: defaults, rebinding, and their form in the settings file.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

class controlbindings {
 public:
  // The actions of play that have a key of their own, in the order the Controls page lists them.
  enum class control { left, right, down, drop, turn, turnback, panic, pause };
  static constexpr int COUNT = 8;
  static const std::array<control, COUNT>& all();
  // The action's name on the Controls page ("Turn back").
  static const char* label(control c);
  // Its key in the settings file ("keyturnback").
  static const char* settingkey(control c);
  static int defaultkey(control c);
  // Keys the game keeps for itself (Escape, the display and overlay keys, controller codes).
  static bool reserved(int key);

  // Starts with the default keys.
  controlbindings();

  int key(control c) const { return keys[index(c)]; }
  // The action a key is bound to, if any.
  std::optional<control> bound(int key) const;
  // The alternative scheme's drop: Numpad 0, or Ctrl when Numpad 0 is bound to an action;
  // 0 when both are.
  int altdropkey() const;

  enum class result { bound, taken, reserved };
  // Binds key to c, unless the game keeps the key or another action has it (holder then
  // names that action). Binding an action's own key again changes nothing and succeeds.
  result bind(control c, int key, control* holder = nullptr);
  void reset();
  bool isdefault() const;

  // What the Controls page says after an attempt to bind keyname to c.
  static std::string note(control c, const std::string& keyname, result outcome, control holder);

  // The settings file holds key names, one per action in the order of all(); nameof and
  // codeof translate between names and key codes (-1 or "" when they cannot). A name that
  // is missing, unknown or reserved leaves that action's default; a key named twice goes to
  // the first action, the later one keeping its default (or, if that is taken too, every
  // action has its default again).
  using names = std::array<std::string, COUNT>;
  static controlbindings parse(const names& read, const std::function<int(const std::string&)>& codeof);
  names format(const std::function<std::string(int)>& nameof) const;

 private:
  static int index(control c) { return static_cast<int>(c); }
  std::array<int, COUNT> keys;
};
