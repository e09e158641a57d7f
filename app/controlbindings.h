// The play actions' keys or controller buttons: defaults, rebinding, and their form in the settings file.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class controlbindings {
 public:
  // The actions of play that have a key of their own, in the order the Controls page lists them.
  enum class control { left, right, down, drop, turn, turnback, panic, pause };
  static constexpr int COUNT = 8;
  static const std::array<control, COUNT>& all();
  // Which column of the Controls page a table is: the keyboard's keys, the controller's buttons,
  // or the keys of one of two versus players sharing the keyboard.
  enum class device { keyboard, pad, player1, player2 };

  // Starts with that device's defaults.
  controlbindings() : controlbindings(device::keyboard) {}
  explicit controlbindings(device d);
  device kind() const { return column; }

  // The action's name on the Controls page ("Turn back"), the same for both devices.
  static const char* label(control c);
  // Whose keys a versus table holds ("Player 1", "Player 2"); "" for the other columns.
  static const char* owner(device d);
  // Its key in the settings file ("keyturnback", "padturnback" for the controller, "p1keyturnback"
  // and "p2keyturnback" for the versus players).
  const char* settingkey(control c) const;
  int defaultkey(control c) const;
  // Codes this column never binds. The keyboards' (one-player and versus): Escape, the display and overlay keys and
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
  // action; 0 when both are, and always for the controller and the versus players.
  int altdropkey() const;

  // rivals: the key is the other versus player's.
  enum class result { bound, taken, reserved, rivals };
  // Binds key to c, unless the game keeps the key or another action has it (holder then
  // names that action). Binding an action's own key again changes nothing and succeeds.
  result bind(control c, int key, control* holder = nullptr);
  // The same beside the other versus player's table: a key of theirs is refused too.
  result bind(control c, int key, const controlbindings& rival, control* holder = nullptr);
  void reset();
  bool isdefault() const;

  // What the Controls page says after an attempt to bind keyname to c; rivalside is whose
  // table holder is in when the key was the other player's.
  static std::string note(control c, const std::string& keyname, result outcome, control holder,
                          device rivalside = device::keyboard);

  // The settings file holds key names, one per action in the order of all(); nameof and
  // codeof translate between names and codes (-1 or "" when they cannot). A name that
  // is missing, unknown or reserved leaves that action's default; a key named twice goes to
  // the first action, the later one keeping its default (or, if that is taken too, every
  // action has its default again).
  using names = std::array<std::string, COUNT>;
  static controlbindings parse(device d, const names& read, const std::function<int(const std::string&)>& codeof);
  names format(const std::function<std::string(int)>& nameof) const;
  // Both versus players' keys, parsed as above; a key named for both goes to player 1 (player 2's
  // action keeps its default), and when the tables still share a key both have their defaults.
  static std::pair<controlbindings, controlbindings> parseversus(const names& first, const names& second,
                                                                 const std::function<int(const std::string&)>& codeof);

 private:
  static int index(control c) { return static_cast<int>(c); }
  device column;
  std::array<int, COUNT> keys;
};
