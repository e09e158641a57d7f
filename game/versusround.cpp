// Stepping a versus round's two wells and exchanging their zombies.
#include "game/versusround.h"

#include <algorithm>

#include "game/fieldrules.h"
#include "game/scorekeeper.h"

versusround::versusround(fieldrules& field0, scorekeeper& score0, fieldrules& field1, scorekeeper& score1,
                         std::uint32_t seed)
    : fields{&field0, &field1}, scores{&score0, &score1}, pairs{kx_random(seed), kx_random(seed)} {
  // The chance seeds come from their own stream, so that they never equal
  // the pair seed or another round's.
  kx_random mix(seed ^ 0xA5F152C3u);
  for (int side = 0; side < 2; ++side) {
    chance[side].seed(static_cast<std::uint32_t>(mix.rand()));
    fields[side]->setstreams(pairs[side], chance[side]);
  }
}

versusround::frame versusround::step(float dt) {
  frame out;
  if (finished) {
    out.over = true;
    out.winner = result;
    return out;
  }
  ++played;
  const std::array<bool, 2> full = {fields[0]->endofspace(), fields[1]->endofspace()};
  // Both take their zombies before either ticks, so that neither side's
  // release depends on which one steps first.
  for (int side = 0; side < 2; ++side) {
    out.dropped[side] = zombies.release(side, fields[side]->atrest());
    if (out.dropped[side] > 0) fields[side]->receivezombies(out.dropped[side]);
  }
  for (int side = 0; side < 2; ++side) stepside(side, dt, out);
  if (full[0] || full[1]) {
    finished = true;
    result = full[0] && full[1] ? DRAW : full[0] ? 1 : 0;
  }
  out.over = finished;
  out.winner = result;
  return out;
}

void versusround::stepside(int side, float dt, frame& out) {
  fieldrules& field = *fields[side];
  const int queued = field.getzombies();
  const int cleared = field.tick(dt);
  out.thrown[side] = queued - field.getzombies();
  out.scored[side] = scores[side]->afterstep(field, cleared);
  // Only a clearing step returns blobs; its multiplier tells its place in the cascade.
  if (cleared > 0) out.sent[side] = zombies.clearing(side, cleared, std::max(field.getmult() / MULTSTEP, 1));
}
