// Held directions that repeat by the game's own clock: once at the press, again after a delay, then at a rate.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class heldrepeat {
 public:
  enum class direction { left, right, up, down };
  struct timing {
    int delayms;  // from the press to the first repeat
    int rate;     // repeats per second after that
    bool operator==(const timing&) const = default;
  };
  // The X server's default repeat, so that a held key plays as the keyboard always did.
  static constexpr timing DEFAULTS{660, 25};
  static constexpr int MINDELAY = 100, MAXDELAY = 1000, DELAYSTEP = 20;
  static constexpr int MINRATE = 5, MAXRATE = 60, RATESTEP = 1;
  // A delay or rate read from the settings: within its bounds it stands, else the default.
  static int validdelay(int ms);
  static int validrate(int rate);

  // Out-of-bounds values are clamped to the bounds. The timing is taken when a direction starts
  // to repeat (its press, or its resumption when the newer direction on its axis is let go);
  // a repeat already running keeps the timing it started with.
  void settiming(timing t);
  timing gettiming() const;

  // source: the code of the key, button or stick direction that now holds d.
  // True when the press acts at once: d was not held by any source before. A second source
  // holding an already-held direction adds nothing (a key and the D-pad pressed together move
  // once). A source can hold one direction: pressing another first lets go of the old one.
  // The same source pressed again while it holds d changes nothing (false).
  bool press(int source, direction d);
  // A source not holding anything is ignored.
  void release(int source);
  // Every hold forgotten without a repeat (the screen changed, the window lost the keyboard).
  void releaseall();
  // Lets go of the sources for which which(source) is true (a controller was unplugged).
  void releaseif(const std::function<bool(int)>& which);

  struct repeat {
    int source;  // the newest source holding d
    direction d;
  };
  // ms milliseconds of game time have passed: the repeats due meanwhile are appended to out,
  // in the order they fell due (both axes merged; at the same moment the horizontal one first).
  // The caller limits the step after a stall: every repeat of the time passed is given.
  void advance(double ms, std::vector<repeat>& out);
  // Whether anything is held (a repeat is still to come).
  bool holding() const;

 private:
  struct hold {
    int source;
    direction d;
  };
  // The direction repeating on one axis, and the clock of its repeats.
  struct axisclock {
    bool running = false;
    direction d = direction::left;
    timing t = DEFAULTS;
    std::int64_t startus = 0;  // game time of the press or resumption
    std::int64_t given = 0;    // repeats handed out since then
    std::int64_t dueus() const;
  };

  static int axisof(direction d);
  static direction opposite(direction d);
  bool held(direction d) const;
  int newestsource(direction d) const;
  void start(direction d);
  void letgo(std::size_t index);
  std::int64_t nowus() const;

  timing current = DEFAULTS;
  std::vector<hold> holds;  // in the order they were pressed
  std::array<axisclock, 2> axes{};
  // Game time since the first of the present holds was pressed, in milliseconds: a sum of the
  // steps, rounded to microseconds only when read, so no step's rounding adds up.
  double elapsedms = 0;
};
