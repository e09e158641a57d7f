// The name entered after a listed game: typed on the keyboard, or picked place by place on a controller.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class nameentry {
 public:
  static constexpr size_t MAXNAME = 20;
  // The characters a controller steps through, in the order Up takes them.
  static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
  explicit nameentry(std::string offered = "player");
  const std::string& text() const { return name; }
  // A new entry begins with the name offered (its first MAXNAME characters); the controller's
  // mark on the empty place after its end.
  void start(std::string offered);
  // The keyboard (virtual-key codes: Backspace 8, Space 32, '0'..'9' 48..57, 'A'..'Z' 65..90):
  // Backspace deletes the last character; a letter (always upper case), digit or Space is added at
  // the end while the name has room. The mark goes to the empty place after the end. False when
  // nothing changed.
  bool type(int key);
  // The controller. up/down: the marked character steps forward/back through LETTERS, wrapping;
  // a character not in LETTERS steps from its upper-case form if that is in LETTERS (p -> Q / O),
  // else from before 'A'. On the empty place after the end, up adds 'A' and down adds ' ' (the
  // last of LETTERS) there while the name has room; the place is then filled.
  bool up();
  bool down();
  // left: to the place before; on the empty place after the end, it deletes the last character
  // (the mark stays on the new empty place after the end).
  bool left();
  // right: to the next place, up to the empty place after the end.
  bool right();
  // A: the marked letter stays and the mark moves on to the next place (as right); nothing on the
  // empty place after the end.
  bool confirm();
  // A controller's press: A confirms, the D-pad or stick steps (up/down the letter, left/right the
  // place). True when the press is one of those, whether or not it changed anything; other
  // buttons go on to the screen's own.
  bool padpress(int code);
  // The marked place: 0 .. text().size(); text().size() is the empty place after the end (with
  // a full name it has no room: up and down do nothing there, left deletes).
  std::size_t place() const { return mark; }
  // Whether a name read from the settings can be offered: at most MAXNAME characters, each a
  // letter (either case), a digit or a space. An empty name can.
  static bool offerable(std::string_view name);

 private:
  // Steps the marked place by one of LETTERS, forward or back.
  bool step(bool forward);

  std::string name;
  std::size_t mark = 0;
};
