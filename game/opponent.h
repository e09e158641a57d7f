// The computer player: picks a place for each pair and steers it there through a player's inputs.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/boardmodel.h"
#include "game/fieldaction.h"
#include "services/kx_random.h"

class fieldrules;

// It reads the well it plays and answers with at most one input a frame, as a
// person at the keys would: it never moves a pair faster than its rate, never
// acts on a pair that is not there, and draws from its own random stream, so
// that it never changes the rules' draws and a seed repeats its game.
//
// Its strengths differ in how far it looks (1: where the pair's colours meet
// their own; 2 and 3: what the pair clears; 4: the pair and the next one
// together, cascades included), how fast it acts and how often it errs. Its
// search is spread over frames: each frame it tries at most a budget of
// placements on its own board model and goes on from there the next frame.
class opponent {
 public:
  static constexpr int WEAKEST = 1;
  static constexpr int STRONGEST = 4;

  // How one strength plays.
  struct manner {
    int interval;    // frames from one input to the next
    int reaction;    // frames after a new pair before its first input
    int careless;    // pairs in 100 dropped anywhere
    int depth;       // 0: the landing cells alone, 1: the pair settled, 2: the next pair too
    int shortlist;   // at depth 2, the first placements tried with every next one
    int budget;      // placements tried in one frame
    int noise;       // a random spread added to every value, so that near choices vary
    bool links;      // values blobs beside their own colour: groups in the making
    bool savepanic;  // keeps panic for a high stack instead of using it at once
  };
  static const manner& mannerof(int strength);

  // strength is clamped to WEAKEST..STRONGEST.
  opponent(std::uint32_t seed, int strength);

  // Asked once a frame, after the field's step: the input for this frame, if any.
  std::optional<fieldaction> act(const fieldrules& field);

  int getstrength() const { return strength; }
  // Placements tried on the board model since the opponent was made.
  long long gettried() const { return tried; }

 private:
  struct placement {
    int x;
    boardmodel::side side;
  };
  struct scored {
    int index;  // into the placements
    int value;
    int setup;  // landing cells where the next pair's colours would complete a group
  };

  void begin(const fieldrules& field);
  void think();
  void thinkfirst();
  void thinknext();
  void shortlistfirsts();
  // The first pair at placements[index]: nothing when it cannot go there or would end the game.
  std::optional<scored> valuefirst(int index);
  // A pair of one colour lands the same upside down: the second of two such placements is left out.
  static bool mirrored(const placement& p, int c1, int c2);
  void choose(const placement& p);
  bool reachable(const placement& p) const;
  int valueofcells(const placement& p);
  int valueafter(const boardmodel& board, const boardmodel::outcome& gained);
  int spread();
  bool wantspanic(const fieldrules& field) const;
  fieldaction steer(const fieldrules& field);

  int strength;
  manner style;
  kx_random random;
  std::vector<placement> placements;  // every landing a pair can have
  long long tried = 0;
  int idle = 1000;  // frames since the last input

  // The pair being played.
  bool handling = false;
  int lastrow = 0;
  int waited = 0;
  boardmodel start;
  int color1 = 0, color2 = 0, next1 = 0, next2 = 0;
  int pairrow = 0;
  int pairx = SPAWNX;
  boardmodel::side pairside = boardmodel::right;
  int setupnow = 0;  // the start's landing cells for the next pair's colours

  // The search, spread over frames.
  bool decided = false;
  int cursor = 0;  // next placement of the first pair to try
  std::vector<scored> firsts;
  int listed = 0;  // the shortlisted first placement in work
  int nextcursor = 0;
  boardmodel afterfirst;
  int firstgain = 0;
  int bestvalue = 0;
  int bestindex = -1;

  // Steering to the chosen landing.
  int targetx = SPAWNX;
  boardmodel::side targetside = boardmodel::right;
  int steered = 0;  // inputs since the choice
  int refused = 0;
  int lastx = -1;
  boardmodel::side lastside = boardmodel::right;
  fieldaction lastaction = fieldaction::drop;
};
