// The versus exchange of zombies: what a clearing step sends, cancelling, and how much falls at once.
#pragma once

#include <array>

#include "game/fielddefs.h"

// A clearing step sends
//
//     (blobs - 3) / 2  +  3 * (1 + 2 + ... + (chain - 1))
//
// zombies, where blobs is what the step cleared as the rules count it (the
// red bonus and a special's blobs included) and chain is the step's place in
// its cascade (1 for the first: its multiplier is MULTSTEP times that), the
// halving rounded down. So a lone group of four sends none, five or six blobs
// one, a red group of four (its bonus counting) three, and each further step
// of a cascade sends 3, 9, 18, 30, 45, 63, ... more: a cascade of six steps
// sends at least 105, of seven at least 168.
inline constexpr int KEPTBLOBS = 3;     // blobs a clearing step keeps before the halving
inline constexpr int CHAINZOMBIES = 3;  // the chain's part grows by this times the step
// Zombies wait until their well is at rest (no pair falling, nothing settling)
// and then drop at most this many at a time, one row's worth. The rest wait
// until the well has played its next pair: the rest that follows a drop is
// the one that throws that pair, and nothing drops then.
inline constexpr int ZOMBIEDROP = FW;

// Two sides, 0 and 1. The exchange only counts: it never touches a well.
class zombieexchange {
 public:
  static int zombiesfor(int blobs, int chain);

  // A clearing step of side: its zombies first cancel those waiting for it,
  // and only the rest wait for the other side. Returns the zombies it sent.
  int clearing(int side, int blobs, int chain);
  // The zombies to drop into side's well now: none unless it is at rest and
  // has had a pair since its last drop, else what waits for it up to
  // ZOMBIEDROP. Asked once a frame, before the well's step.
  int release(int side, bool atrest);

  int waiting(int side) const { return sides[side].waiting; }
  // Totals: sent by a side's clearings (cancelled ones included), cancelled
  // by them, and dropped into its well.
  int sent(int side) const { return sides[side].sent; }
  int cancelled(int side) const { return sides[side].cancelled; }
  int received(int side) const { return sides[side].received; }

 private:
  struct tally {
    int waiting = 0;
    int sent = 0;
    int cancelled = 0;
    int received = 0;
    bool justdropped = false;  // the next rest throws a pair
  };
  std::array<tally, 2> sides;
};
