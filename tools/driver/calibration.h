// The strengths measured against each other: seeded matches for every pair of strengths, sides swapped in turn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Every pair of strengths plays the same seeds N, N+1, ...; the stronger is p2
// in the even matches and p1 in the odd ones, so an advantage of either side
// cancels. The matches can be shared out over processes (one per core): each
// takes every jobs-th match of every pair, and the counts are added up, so the
// table is the same however many processes played it.
class calibration {
 public:
  struct options {
    std::uint32_t seed = 1;
    long matches = 400;      // per pair of strengths
    int rounds = 1;          // rounds that win a match
    int maxframes = 200000;  // a round still running then has failed
    int jobs = 2;            // processes that share the matches
    // The pairs to play, weaker first; empty: all six.
    std::vector<std::array<int, 2>> pairs;
  };

  // One pair of strengths over its matches.
  struct pairing {
    int weaker = 0;
    int stronger = 0;
    long matches = 0;
    long strongerwon = 0;
    long p1won = 0;
    long failed = 0;
    long long frames = 0;
  };

  // A share's 95 % interval (Wilson's score interval): sound near 0 and 1 and for few matches.
  struct interval {
    double low;
    double high;
  };
  static interval wilson(long wins, long matches);

  // The side that has the stronger in match i of a pair: 1 (p2) in the even matches, 0 (p1) in the odd.
  static int strongerside(long i) { return i % 2 == 0 ? 1 : 0; }

  explicit calibration(options settings);

  // Plays every pair's matches; false when a process could not be started or a match failed
  // (each failure is printed with the command that plays it again).
  bool run();

  const std::vector<pairing>& results() const { return table; }
  // The results as a Markdown table, with what was played above it.
  std::string text() const;

 private:
  // The share of the matches in job `job`, added into the pairings.
  void playshare(int job, std::vector<pairing>& into) const;
  bool runforked();

  options settings;
  std::vector<pairing> table;
};
