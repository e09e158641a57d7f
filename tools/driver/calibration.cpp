// Playing the strengths' matches, shared over processes, and their table of wins with intervals.
#include "calibration.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <type_traits>

#include "versusbots.h"
#include "versusgame.h"

namespace {

constexpr double Z95 = 1.959964;  // the normal quantile of a two-sided 95 % interval

// The six pairs of strengths 1 to 4, weaker first, used when no pairs are given; this order is
// also the order of the table's rows.
std::vector<std::array<int, 2>> allpairs() {
  // Neighbours first: they are what the strengths are tuned by.
  return {{1, 2}, {2, 3}, {3, 4}, {1, 3}, {2, 4}, {1, 4}};
}

// Loops because write may send fewer bytes than asked; returns false on an error or a zero-byte
// write, so a partly sent block is reported as a failure rather than taken as complete.
bool writeall(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Loops because read may return fewer bytes than asked; a return of 0 is end of file (the child
// closed its end early), and that makes the whole read fail.
bool readall(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Example: 8 wins in 10 matches gives p 0.8, centre (0.8 + 0.192) / 1.384 = 0.717 and half 1.96 *
// 0.16 / 1.384 = 0.227, so about 49 % to 94 %.
calibration::interval calibration::wilson(long wins, long matches) {
  // With no matches nothing is known, so the whole range 0 to 1 is returned.
  if (matches <= 0) return {0.0, 1.0};
  const double n = static_cast<double>(matches);
  const double p = static_cast<double>(wins) / n;
  const double z2 = Z95 * Z95;
  const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  const double half = Z95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Each pair is stored smaller strength first, whatever order it was given in, and duplicate pairs
// stay separate rows; jobs below 1 become 1.
calibration::calibration(options settings) : settings(std::move(settings)) {
  if (this->settings.pairs.empty()) this->settings.pairs = allpairs();
  this->settings.jobs = std::max(1, this->settings.jobs);
  for (const std::array<int, 2>& p : this->settings.pairs) {
    pairing row;
    row.weaker = std::min(p[0], p[1]);
    row.stronger = std::max(p[0], p[1]);
    table.push_back(row);
  }
}

// Job j plays matches j, j + jobs, j + 2 * jobs, and so on, in every row: with 5 matches and 2
// jobs, job 0 plays 0, 2, 4 and job 1 plays 1 and 3. The seed depends only on the match's index,
// so a match plays the same whichever job runs it.
void calibration::playshare(int job, std::vector<pairing>& into) const {
  versusgame::options match;
  match.rounds = settings.rounds;
  match.maxframes = settings.maxframes;
  match.checks = true;
  for (pairing& row : into) {
    for (long i = job; i < settings.matches; i += settings.jobs) {
      // strengths[0] is p1's strength: in an even match side is 1, so the weaker is p1 and the
      // stronger p2.
      const int side = strongerside(i);
      const std::array<int, 2> strengths =
          side == 1 ? std::array<int, 2>{row.weaker, row.stronger} : std::array<int, 2>{row.stronger, row.weaker};
      match.seed = settings.seed + static_cast<std::uint32_t>(i);
      versusbots bots(strengths[0], strengths[1]);
      versusgame game(match);
      // A failed match is still counted, so a row is complete only when every share was played.
      ++row.matches;
      if (!game.play(bots)) {
        ++row.failed;
        std::printf("FAILED seed %u: %s (again: wobblix_driver --check --versus %d:%d --rounds %d --seed %u)\n",
                    match.seed, game.failure().c_str(), strengths[0], strengths[1], match.rounds, match.seed);
        std::fflush(stdout);
      }
      // The summary is read even after a failed match, so its frames and winner count as well; a
      // winner that is neither 0 nor 1 adds to neither win count.
      const versussummary& s = game.summary();
      row.frames += s.frames;
      if (s.winner == side) ++row.strongerwon;
      if (s.winner == 0) ++row.p1won;
    }
  }
}

// Rows are reset to their two strengths with zero counts, so run can be called again on the same
// table.
bool calibration::run() {
  for (pairing& row : table) row = pairing{row.weaker, row.stronger};
  bool ok = true;
  if (settings.jobs == 1) {
    playshare(0, table);
  } else {
    ok = runforked();
  }
  // A share that never came back leaves a row's matches short of settings.matches, and that also
  // makes the run fail.
  for (const pairing& row : table) ok = ok && row.failed == 0 && row.matches == settings.matches;
  return ok;
}

// Each process plays its share and hands its counts back through a pipe: the rules' random
// stream is one for the process, so the shares cannot be threads of one process.
bool calibration::runforked() {
  // Rows cross the pipe as raw bytes, which works only for a trivially copyable struct; parent and
  // child are the same program, so the layout matches.
  static_assert(std::is_trivially_copyable_v<pairing>);
  // Output still buffered at fork would be copied into every child and printed again when each
  // child flushes.
  std::fflush(stdout);
  std::vector<std::array<int, 2>> children;  // pid, read end
  bool ok = true;
  for (int job = 0; job < settings.jobs; ++job) {
    int fds[2];
    // When a pipe or a fork fails, no more children are started, but the children already running
    // are still read and waited for below.
    if (pipe(fds) != 0) {
      ok = false;
      break;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      ok = false;
      break;
    }
    // The child plays on a copy of the freshly reset table, flushes the failures it printed, and
    // leaves with _exit, which skips the parent's destructors and atexit handlers; its status is 1
    // when the rows could not be sent.
    if (pid == 0) {
      close(fds[0]);
      std::vector<pairing> share = table;
      playshare(job, share);
      std::fflush(stdout);
      _exit(writeall(fds[1], share.data(), share.size() * sizeof(pairing)) ? 0 : 1);
    }
    // The parent closes its write end, so that a child that dies early gives end of file instead
    // of a read that never returns.
    close(fds[1]);
    children.push_back({pid, fds[0]});
  }
  for (const std::array<int, 2>& child : children) {
    std::vector<pairing> share = table;
    for (pairing& row : share) row = pairing{};
    // The rows are read before waitpid: a child writing more than the pipe holds would block until
    // the parent reads, and waiting first could then hang.
    const bool got = readall(child[1], share.data(), share.size() * sizeof(pairing));
    close(child[1]);
    int status = 0;
    waitpid(child[0], &status, 0);
    // The rows of a short read or of a child that failed are left out, and ok becomes false.
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "wobblix_driver: a calibration process (pid %d) did not finish\n", child[0]);
      ok = false;
      continue;
    }
    // Only the counts are added, row by row at the same index; the strengths come from the
    // parent's own table.
    for (std::size_t r = 0; r < table.size(); ++r) {
      table[r].matches += share[r].matches;
      table[r].strongerwon += share[r].strongerwon;
      table[r].p1won += share[r].p1won;
      table[r].failed += share[r].failed;
      table[r].frames += share[r].frames;
    }
  }
  return ok;
}

std::string calibration::text() const {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line,
                "calibration: seeds %u to %u, first to %d, the stronger p2 in even matches and p1 in odd ones\n\n",
                settings.seed, settings.seed + static_cast<std::uint32_t>(settings.matches - 1), settings.rounds);
  out += line;
  out += "| stronger v weaker | matches | stronger won | share | 95 % interval | p1 won | failed | frames a match |\n";
  out += "|---|---|---|---|---|---|---|---|\n";
  for (const pairing& row : table) {
    const interval i = wilson(row.strongerwon, row.matches);
    // At least 1, so a row without matches prints zero shares instead of dividing by zero.
    const double n = std::max(1L, row.matches);
    std::snprintf(line, sizeof line, "| %d v %d | %ld | %ld | %.1f %% | %.1f-%.1f %% | %ld | %ld | %.0f |\n",
                  row.stronger, row.weaker, row.matches, row.strongerwon, 100.0 * row.strongerwon / n, 100 * i.low,
                  100 * i.high, row.p1won, row.failed, row.frames / n);
    out += line;
  }
  return out;
}
