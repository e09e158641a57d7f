// The time step of one frame, limited after a stall.
#pragma once

// After a stall (window dragged, machine suspended) one frame may stand for a
// long time. Four nominal frames keep the fastest pair below one row per
// step, so nothing jumps through the field; the rest of the stall is dropped.
inline constexpr float MAXSTEP = 4.0f;

inline float limitstep(float measured) { return measured < MAXSTEP ? measured : MAXSTEP; }
