// The headless game driver: whole games by a bot or a replay, without a window or sound, for regression, soak, speed.
#include <time.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "botplayer.h"
#include "calibration.h"
#include "drivergame.h"
#include "game/versusmatch.h"
#include "platform/paths.h"
#include "replayfile.h"
#include "versusbots.h"
#include "versusgame.h"

namespace {

// Printed to standard output for --help, to standard error after a wrong command line.
const char* const usage =
    "usage: wobblix_driver [--seed N] [--strength S] [--eyecandy 0|1|2] [--data DIR] [--check]\n"
    "                      [--max-frames N] [--realtime] [--record FILE | --replay FILE | --soak GAMES]\n"
    "                      [--versus A:B [--rounds N]] [--calibrate MATCHES [--jobs J]]\n"
    "  The bot plays one game from the seed (default 1) and the summary goes to standard output.\n"
    "  --versus A:B    a versus match instead, computer against computer, p1 at strength A and p2\n"
    "                  at strength B (1 to 4); with --soak, GAMES matches\n"
    "  --versus mix    with --soak: every pair of strengths in turn, p1 at 1 + the seed modulo 4 and\n"
    "                  p2 at 1 + the seed / 4 modulo 4\n"
    "  --rounds N      rounds that win the match: 1 (default), 2 or 3\n"
    "  --calibrate MATCHES  every pair of strengths (with --versus A:B that pair alone) plays MATCHES\n"
    "                  checked matches from the seed on, the stronger p2 and p1 in turn; prints a\n"
    "                  table of the stronger's wins and their 95 % interval\n"
    "  --jobs J        processes that share the calibration's matches (default 2)\n"
    "  --replay FILE   play the key presses of a replay file instead (its seed line gives the seed;\n"
    "                  a versus replay plays its match)\n"
    "  --record FILE   write the bot's game as a replay file\n"
    "  --soak GAMES    the bot plays GAMES games from seeds N, N+1, ..., checking the field after\n"
    "                  every frame; prints games, frames and peak memory\n"
    "  --strength S    the bot is the game's computer opponent at strength S, 1 (weakest) to 4\n"
    "                  (default 4; in a soak 1 + the seed modulo 4, so strengths take turns)\n"
    "  --check         check the field after every frame in a single game too\n"
    "  --realtime      sixty frames a second, through the game's own field with its samples, music\n"
    "                  and particles: with SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE the file holds\n"
    "                  the game's sound as a player hears it\n"
    "  --max-frames N  a game still running after N frames fails (default 1000000)\n"
    "  --eyecandy L    the game's effect level 0, 1 (default) or 2: shown in the output only, since the\n"
    "                  driver draws no particles and the rules play the same at all three\n"
    "  --data DIR      the run-time data tree (default: the program's folder if it holds gfx/, else\n"
    "                  the current folder)\n"
    "Timing and memory go to standard error. Exit status: 0 played, 1 a game failed, 2 wrong\n"
    "usage or unreadable files.\n";

// The strongest opponent: long games that reach the high levels.
constexpr int defaultstrength = opponent::STRONGEST;

// Fields left at 0 or empty were not given on the command line.
struct arguments {
  drivergame::options game;
  std::string data;
  std::string replay;
  std::string record;
  long soak = 0;
  int strength = 0;                          // 0: the default, or in a soak one that changes from game to game
  std::optional<std::array<int, 2>> versus;  // the two sides' strengths; {0, 0}: mixed, from the seed
  int rounds = 0;                            // 0: not given
  long calibrate = 0;                        // matches per pair of strengths
  int jobs = 0;                              // 0: not given
};

// Base 10; the whole text must be used, so "12x" and "" fail, an overflowing value fails through
// errno, and the bounds are inclusive.
bool number(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text, &end, 10);
  return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

// "A:B", each a strength.
std::optional<std::array<int, 2>> strengths(const std::string& text) {
  // Split at the first colon: "2:3:4" fails because "3:4" is no number, and so does a side outside
  // WEAKEST to STRONGEST.
  const std::size_t colon = text.find(':');
  long a = 0, b = 0;
  if (colon == std::string::npos || !number(text.substr(0, colon).c_str(), opponent::WEAKEST, opponent::STRONGEST, a) ||
      !number(text.substr(colon + 1).c_str(), opponent::WEAKEST, opponent::STRONGEST, b)) {
    return std::nullopt;
  }
  return std::array<int, 2>{static_cast<int>(a), static_cast<int>(b)};
}

// The options that only go together, or not at all.
bool consistent(const arguments& a, bool seeded) {
  // seeded is passed in because the seed's default is 1, so --seed 1 cannot be told from no --seed
  // by the value.
  if (!a.replay.empty() && (seeded || a.strength > 0 || a.versus || a.rounds > 0)) {
    std::fprintf(stderr,
                 "wobblix_driver: a replay brings its own seed, rounds and keys: no --seed, --strength, "
                 "--versus or --rounds\n");
    return false;
  }
  // The four flags add up as 0 or 1 each, so any two of these modes together are refused.
  if ((a.soak > 0) + !a.replay.empty() + !a.record.empty() + (a.calibrate > 0) > 1) {
    std::fprintf(stderr, "wobblix_driver: --soak, --replay, --record and --calibrate go alone\n");
    return false;
  }
  if (a.jobs > 0 && a.calibrate == 0) {
    std::fprintf(stderr, "wobblix_driver: --jobs is for --calibrate\n");
    return false;
  }
  if (a.calibrate > 0 && (a.strength > 0 || a.game.realtime)) {
    std::fprintf(stderr, "wobblix_driver: --calibrate plays headless matches of the strengths in pairs\n");
    return false;
  }
  if (a.rounds > 0 && !a.versus && a.calibrate == 0) {
    std::fprintf(stderr, "wobblix_driver: --rounds is for a --versus match\n");
    return false;
  }
  // True only when --versus mix was given: an optional equals an array only when it holds a value.
  if (a.versus == std::array<int, 2>{0, 0} && a.soak == 0) {
    std::fprintf(stderr, "wobblix_driver: --versus mix is for a --soak\n");
    return false;
  }
  if (a.versus && (a.strength > 0 || a.game.realtime)) {
    std::fprintf(stderr, "wobblix_driver: a --versus match takes its strengths from A:B and plays headless only\n");
    return false;
  }
  return true;
}

// --check and --realtime stand alone; every other option takes the next argument as its value. A
// value outside its range falls through to the last branch, as an unknown option does, and an
// option given twice keeps its last value.
std::optional<arguments> parse(int argc, char** argv) {
  arguments a;
  bool seeded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--check") {
      a.game.checks = true;
      continue;
    }
    if (option == "--realtime") {
      a.game.realtime = true;
      continue;
    }
    // A value option as the last argument has nothing to read.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "wobblix_driver: %s needs a value\n", option.c_str());
      return std::nullopt;
    }
    const char* value = argv[++i];
    long n = 0;
    // The range is the whole of a 32-bit unsigned seed.
    if (option == "--seed" && number(value, 0, 4294967295L, n)) {
      a.game.seed = static_cast<std::uint32_t>(n);
      seeded = true;
    } else if (option == "--eyecandy" && number(value, 0, 2, n)) {
      a.game.eyecandy = static_cast<int>(n);
    } else if (option == "--max-frames" && number(value, 1, 100000000, n)) {
      a.game.maxframes = static_cast<int>(n);
    } else if (option == "--strength" && number(value, opponent::WEAKEST, opponent::STRONGEST, n)) {
      a.strength = static_cast<int>(n);
    } else if (option == "--versus" && std::strcmp(value, "mix") == 0) {
      a.versus = std::array<int, 2>{0, 0};
    } else if (option == "--versus" && strengths(value)) {
      a.versus = strengths(value);
    } else if (option == "--rounds" && number(value, 1, MAXROUNDSTOWIN, n)) {
      a.rounds = static_cast<int>(n);
    } else if (option == "--calibrate" && number(value, 1, 100000000, n)) {
      a.calibrate = n;
    } else if (option == "--jobs" && number(value, 1, 64, n)) {
      a.jobs = static_cast<int>(n);
    } else if (option == "--soak" && number(value, 1, 100000000, n)) {
      a.soak = n;
    } else if (option == "--data") {
      a.data = value;
    } else if (option == "--replay") {
      a.replay = value;
    } else if (option == "--record") {
      a.record = value;
    } else {
      std::fprintf(stderr, "wobblix_driver: bad option or value: %s %s\n", option.c_str(), value);
      return std::nullopt;
    }
  }
  if (!consistent(a, seeded)) return std::nullopt;
  return a;
}

// Peak resident memory of this process so far, in kB.
long peakrss() {
  // Reads the VmHWM line of the Linux status file; atol skips the blank before the number and
  // stops at " kB". Returns -1 when the file or the line is not there.
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// Wall-clock and CPU time of a run: on a shared machine the two differ.
class stopwatch {
 public:
  stopwatch() : wallstart(std::chrono::steady_clock::now()), cpustart(cputime()) {}
  double wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallstart).count(); }
  // CPU time used since the stopwatch was made, from the clock below.
  double cpu() const { return cputime() - cpustart; }

 private:
  static double cputime() {
    timespec t{};
    // CLOCK_PROCESS_CPUTIME_ID counts this process alone, not the children it forks.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
  }
  std::chrono::steady_clock::time_point wallstart;
  double cpustart;
};

// The data tree the field loads its effects from; the rules depend on them,
// so a tree without gfx/ is refused rather than played differently.
bool enterdata(std::string dir) {
  // With no --data, the executable's folder is used when it holds gfx/, else the current folder,
  // which must then hold gfx/ too.
  if (dir.empty()) {
    const std::string own = platform::executablefolder();
    dir = !own.empty() && std::filesystem::is_directory(own + "gfx") ? own : ".";
  }
  std::error_code error;
  if (!std::filesystem::is_directory(std::filesystem::path(dir) / "gfx", error)) {
    std::fprintf(stderr, "wobblix_driver: no gfx/ folder in the data tree %s\n", dir.c_str());
    return false;
  }
  // From here relative paths are read from the data tree, which is why main makes the replay and
  // record paths absolute before calling this.
  std::filesystem::current_path(dir, error);
  if (error) {
    std::fprintf(stderr, "wobblix_driver: cannot enter %s: %s\n", dir.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

int soak(const arguments& a) {
  drivergame::options settings = a.game;
  // A soak always checks the field, whatever --check says.
  settings.checks = true;
  const long before = peakrss();
  long afterfirst = 0, aftertenth = 0;
  long failed = 0;
  long long frames = 0;
  int longest = 0, highest = 0;
  std::uint32_t longestseed = settings.seed;
  long long levels = 0;
  long fireballs = 0, zombiekills = 0, icings = 0, panics = 0;
  const stopwatch clock;
  for (long i = 0; i < a.soak; ++i) {
    settings.seed = a.game.seed + static_cast<std::uint32_t>(i);
    // With no --strength, seed 6 plays at 1 + 6 mod 4 = 3, so strengths 1 to 4 take turns over
    // consecutive seeds.
    const int strength =
        a.strength > 0 ? a.strength : opponent::WEAKEST + static_cast<int>(settings.seed % opponent::STRONGEST);
    botplayer bot(settings.seed, strength);
    drivergame game(settings);
    if (!game.play(bot)) {
      ++failed;
      std::printf("FAILED seed %u: %s (again: wobblix_driver --check --seed %u)\n", settings.seed,
                  game.failure().c_str(), settings.seed);
    }
    const gamesummary& s = game.summary();
    frames += s.frames;
    levels += s.level;
    highest = std::max(highest, s.level);
    // Strictly greater, so of games tied for longest the first seed is kept.
    if (s.frames > longest) {
      longest = s.frames;
      longestseed = s.seed;
    }
    fireballs += s.fireballs;
    zombiekills += s.zombiekills;
    icings += s.icings;
    panics += s.panics;
    if (i == 0) afterfirst = peakrss();
    // Game index (soak - 1) / 10: the tenth game of 100, but game 0 again for a soak of 5.
    if (i == (a.soak - 1) / 10) aftertenth = peakrss();
  }
  const double seconds = clock.wall();
  const double cpu = clock.cpu();
  std::printf("soak: seeds %u to %u, eyecandy %d\n", a.game.seed, a.game.seed + static_cast<std::uint32_t>(a.soak - 1),
              settings.eyecandy);
  std::printf("games played %ld, failed %ld\n", a.soak, failed);
  std::printf("frames %lld, longest game %d (seed %u)\n", frames, longest, longestseed);
  // a.soak is at least 1 (parse and main only get here with soak > 0), so these means never divide
  // by zero.
  std::printf("levels: mean %.1f, highest %d\n", static_cast<double>(levels) / a.soak, highest);
  std::printf("specials fireball %ld zombiekill %ld icing %ld, panics %ld\n", fireballs, zombiekills, icings, panics);
  std::printf(
      "peak RSS: %ld kB before the first game, %ld kB after it, %ld kB after a tenth of the games, %ld kB "
      "after the last\n",
      before, afterfirst, aftertenth, peakrss());
  std::printf("time %.2f s (CPU %.2f s), %.0f frames/s (%.0f per CPU second), %.1f games/s\n", seconds, cpu,
              frames / seconds, frames / cpu, a.soak / seconds);
  return failed == 0 ? 0 : 1;
}

// A played game or match: its recording written when asked for, and the exit status.
int finish(const arguments& a, const replayfile& recording, bool ok, std::uint32_t seed, const std::string& failure) {
  // The recording is written even when the game failed, so a failing game can be replayed; a
  // recording that cannot be written gives 2 before any failure's 1.
  if (!a.record.empty()) {
    std::ofstream out(a.record);
    recording.write(out);
    if (!out.flush()) {
      std::fprintf(stderr, "wobblix_driver: cannot write %s\n", a.record.c_str());
      return 2;
    }
  }
  if (!ok) {
    std::fprintf(stderr, "wobblix_driver: FAILED seed %u: %s\n", seed, failure.c_str());
    return 1;
  }
  return 0;
}

int single(const arguments& a, replayfile* replay) {
  drivergame::options settings = a.game;
  replayfile recording;
  std::optional<botplayer> bot;
  // A replay brings its own seed and keys; otherwise the bot plays at --strength or the strongest.
  if (replay) {
    settings.seed = replay->getseed();
  } else {
    bot.emplace(settings.seed, a.strength > 0 ? a.strength : defaultstrength);
  }
  // The casts give both branches of ?: one type, keysource&.
  keysource& input = replay ? static_cast<keysource&>(*replay) : *bot;
  const long before = peakrss();
  const stopwatch clock;
  drivergame game(settings);
  const bool ok = game.play(input, a.record.empty() ? nullptr : &recording);
  const double seconds = clock.wall();
  const double cpu = clock.cpu();
  std::fputs(game.summary().text().c_str(), stdout);
  // The summary is flushed before the timing goes to standard error.
  std::fflush(stdout);
  // Timing and memory vary from run to run: they go apart from the summary.
  const int frames = game.summary().frames;
  std::fprintf(stderr,
               "wobblix_driver: %d frames in %.3f s (CPU %.3f s), %.0f frames/s (%.0f per CPU second) at eyecandy "
               "%d; peak RSS %ld kB (%ld kB before the game)\n",
               frames, seconds, cpu, frames / seconds, frames / cpu, settings.eyecandy, peakrss(), before);
  return finish(a, recording, ok, settings.seed, game.failure());
}

versusgame::options matchoptions(const arguments& a) {
  versusgame::options o;
  o.seed = a.game.seed;
  // Rounds default to 1, first to one round won.
  o.rounds = a.rounds > 0 ? a.rounds : 1;
  o.checks = a.game.checks;
  o.maxframes = a.game.maxframes;
  return o;
}

int versussoak(const arguments& a) {
  versusgame::options settings = matchoptions(a);
  settings.checks = true;
  long failed = 0, rounds = 0;
  long long frames = 0, sent = 0;
  std::array<long, 2> wins = {0, 0};
  int mostsent = 0;
  std::uint32_t mostseed = settings.seed;
  const stopwatch clock;
  for (long i = 0; i < a.soak; ++i) {
    settings.seed = a.game.seed + static_cast<std::uint32_t>(i);
    std::array<int, 2> strengths = *a.versus;
    // Example: seed 6 puts p1 at 1 + 6 mod 4 = 3 and p2 at 1 + (6 / 4) mod 4 = 2.
    if (strengths[0] == 0) {
      // Every pair of strengths, either way round, once in 16 seeds.
      strengths = {opponent::WEAKEST + static_cast<int>(settings.seed % opponent::STRONGEST),
                   opponent::WEAKEST + static_cast<int>(settings.seed / opponent::STRONGEST % opponent::STRONGEST)};
    }
    versusbots bots(strengths[0], strengths[1]);
    versusgame match(settings);
    if (!match.play(bots)) {
      ++failed;
      std::printf("FAILED seed %u: %s (again: wobblix_driver --check --versus %d:%d --rounds %d --seed %u)\n",
                  settings.seed, match.failure().c_str(), strengths[0], strengths[1], settings.rounds, settings.seed);
    }
    const versussummary& s = match.summary();
    frames += s.frames;
    rounds += static_cast<long>(s.rounds.size());
    // A negative winner, a match without one, counts for neither side.
    if (s.winner >= 0) ++wins[s.winner];
    int matchsent = 0;
    for (const versussummary::round& r : s.rounds) matchsent += r.sides[0].sent + r.sides[1].sent;
    sent += matchsent;
    if (matchsent > mostsent) {
      mostsent = matchsent;
      mostseed = s.seed;
    }
  }
  const double seconds = clock.wall();
  const double cpu = clock.cpu();
  const std::string which = (*a.versus)[0] == 0 ? std::string("mixed")
                                                : std::to_string((*a.versus)[0]) + ":" + std::to_string((*a.versus)[1]);
  std::printf("versus soak: seeds %u to %u, strengths %s, first to %d\n", a.game.seed,
              a.game.seed + static_cast<std::uint32_t>(a.soak - 1), which.c_str(), settings.rounds);
  std::printf("matches played %ld, failed %ld, rounds %ld, won p1 %ld p2 %ld\n", a.soak, failed, rounds, wins[0],
              wins[1]);
  std::printf("zombies sent: mean %.1f a match, most %d (seed %u)\n", static_cast<double>(sent) / a.soak, mostsent,
              mostseed);
  std::printf("time %.2f s (CPU %.2f s), frames %lld, %.0f frames/s, %.2f s a match\n", seconds, cpu, frames,
              frames / seconds, seconds / a.soak);
  std::printf("peak RSS %ld kB\n", peakrss());
  return failed == 0 ? 0 : 1;
}

int versussingle(const arguments& a, replayfile* replay) {
  versusgame::options settings = matchoptions(a);
  std::optional<versusbots> bots;
  if (replay) {
    settings.seed = replay->getseed();
    // A versus replay's getversus gives the rounds that win the match.
    settings.rounds = replay->getversus();
  } else {
    bots.emplace((*a.versus)[0], (*a.versus)[1]);
  }
  versuskeys& input = replay ? static_cast<versuskeys&>(*replay) : *bots;
  replayfile recording;
  const stopwatch clock;
  versusgame match(settings);
  const bool ok = match.play(input, a.record.empty() ? nullptr : &recording);
  const double seconds = clock.wall();
  std::fputs(match.summary().text().c_str(), stdout);
  std::fflush(stdout);
  std::fprintf(stderr, "wobblix_driver: match of %d frames in %.3f s (CPU %.3f s); peak RSS %ld kB\n",
               match.summary().frames, seconds, clock.cpu(), peakrss());
  return finish(a, recording, ok, settings.seed, match.failure());
}

int calibrate(const arguments& a) {
  calibration::options o;
  o.seed = a.game.seed;
  o.matches = a.calibrate;
  // --jobs only replaces the options' own default when given; --versus A:B plays that one pair,
  // which calibration puts weaker first.
  o.rounds = a.rounds > 0 ? a.rounds : 1;
  o.maxframes = a.game.maxframes;
  if (a.jobs > 0) o.jobs = a.jobs;
  if (a.versus) o.pairs = {*a.versus};
  calibration run(o);
  const stopwatch clock;
  const bool ok = run.run();
  std::fputs(run.text().c_str(), stdout);
  // Only the parent's CPU time: the forked processes that played are not counted.
  std::printf("\ntime %.1f s (CPU of this process %.1f s), %d processes\n", clock.wall(), clock.cpu(), o.jobs);
  return ok ? 0 : 1;
}

// An empty path stays empty, so "not given" survives.
std::string absolute(const std::string& path) { return path.empty() ? path : std::filesystem::absolute(path).string(); }

}  // namespace

int main(int argc, char** argv) {
  // --help is looked for before parsing, so it works even beside wrong options.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(usage, stdout);
      return 0;
    }
  }
  std::optional<arguments> parsed = parse(argc, argv);
  if (!parsed) {
    std::fputs(usage, stderr);
    return 2;
  }
  arguments a = *parsed;
  // File names are the caller's, from the folder the driver was started in.
  a.replay = absolute(a.replay);
  a.record = absolute(a.record);

  replayfile replay;
  if (!a.replay.empty()) {
    std::ifstream in(a.replay);
    std::string error;
    if (!in) error = "cannot be read";
    // A file that cannot be opened gets its own message; otherwise read fills in the error.
    if (!in || !replay.read(in, error)) {
      std::fprintf(stderr, "wobblix_driver: %s: %s\n", a.replay.c_str(), error.c_str());
      return 2;
    }
  }
  // The data tree is entered only after the replay was read from the folder the driver started in.
  if (!enterdata(a.data)) return 2;
  // A replay whose versus value is above 0 holds a versus match rather than a single game.
  const bool versusreplay = !a.replay.empty() && replay.getversus() > 0;
  // The modes are tried in this order: calibration, versus soak, single versus match or versus
  // replay, soak, then a single game.
  if (a.calibrate > 0) return calibrate(a);
  if (a.versus && a.soak > 0) return versussoak(a);
  if (a.versus || versusreplay) return versussingle(a, versusreplay ? &replay : nullptr);
  if (a.soak > 0) return soak(a);
  return single(a, a.replay.empty() ? nullptr : &replay);
}
