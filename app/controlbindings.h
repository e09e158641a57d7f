// The play actions' keys or controller buttons: defaults, rebinding, and their form in the settings file.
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
  // Which column of the Controls page a table is: the keyboard's keys or the controller's buttons.
  enum class device { keyboard, pad };

  // Starts with that device's defaults.
  controlbindings() : controlbindings(device::keyboard) {}
  explicit controlbindings(device d);
  device kind() const { return column; }

  // The action's name on the Controls page ("Turn back"), the same for both devices.
  static const char* label(control c);
  // Its key in the settings file ("keyturnback", or "padturnback" for the controller).
  const char* settingkey(control c) const;
  int defaultkey(control c) const;
  // Codes this column never binds. The keyboard's: Escape, the display and overlay keys and
  // every controller code. The controller's: everything but its buttons and triggers, and of
  // those Back (the controller's Escape); the stick always moves the pair.
  bool reserved(int code) const;

  // The controller's button as the player reads it ("A", "LB", "D-pad left", "Stick up");
  // "" for a code that is no controller's.
  static std::string padlabel(int code);
  // Whether a code is one of the controller's (buttons, triggers, stick directions).
  static bool padcode(int code);

  int key(control c) const { return keys[index(c)]; }
  // The action a key is bound to, if any.
  std::optional<control> bound(int key) const;
  // The keyboard's alternative scheme's drop: Numpad 0, or Ctrl when Numpad 0 is bound to an
  // action; 0 when both are, and always for the controller.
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
  // codeof translate between names and codes (-1 or "" when they cannot). A name that
  // is missing, unknown or reserved leaves that action's default; a key named twice goes to
  // the first action, the later one keeping its default (or, if that is taken too, every
  // action has its default again).
  using names = std::array<std::string, COUNT>;
  static controlbindings parse(device d, const names& read, const std::function<int(const std::string&)>& codeof);
  names format(const std::function<std::string(int)>& nameof) const;

 private:
  static int index(control c) { return static_cast<int>(c); }
  device column;
  std::array<int, COUNT> keys;
};
