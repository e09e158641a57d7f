// The held directions' repeat clocks: which direction repeats on each axis, and when its next repeat falls due.
#include "app/heldrepeat.h"

#include <algorithm>
#include <cmath>

int heldrepeat::validdelay(int ms) { return ms >= MINDELAY && ms <= MAXDELAY ? ms : DEFAULTS.delayms; }

int heldrepeat::validrate(int rate) { return rate >= MINRATE && rate <= MAXRATE ? rate : DEFAULTS.rate; }

void heldrepeat::settiming(timing t) {
  current = {std::clamp(t.delayms, MINDELAY, MAXDELAY), std::clamp(t.rate, MINRATE, MAXRATE)};
}

heldrepeat::timing heldrepeat::gettiming() const { return current; }

// The k-th due time comes from k itself, never from a sum of rounded intervals, so the number of
// repeats in a held time is the same at any frame rate.
std::int64_t heldrepeat::axisclock::dueus() const {
  return startus + std::int64_t{t.delayms} * 1000 + given * 1000000 / t.rate;
}

int heldrepeat::axisof(direction d) { return d == direction::left || d == direction::right ? 0 : 1; }

heldrepeat::direction heldrepeat::opposite(direction d) {
  switch (d) {
    case direction::left: return direction::right;
    case direction::right: return direction::left;
    case direction::up: return direction::down;
    case direction::down: break;
  }
  return direction::up;
}

bool heldrepeat::held(direction d) const {
  return std::any_of(holds.begin(), holds.end(), [d](const hold& h) { return h.d == d; });
}

int heldrepeat::newestsource(direction d) const {
  const auto found = std::find_if(holds.rbegin(), holds.rend(), [d](const hold& h) { return h.d == d; });
  return found == holds.rend() ? 0 : found->source;
}

std::int64_t heldrepeat::nowus() const { return std::llround(elapsedms * 1000.0); }

void heldrepeat::start(direction d) { axes[axisof(d)] = {true, d, current, nowus(), 0}; }

void heldrepeat::letgo(std::size_t index) {
  const direction d = holds[index].d;
  holds.erase(holds.begin() + static_cast<std::ptrdiff_t>(index));
  if (held(d)) return;
  axisclock& axis = axes[axisof(d)];
  if (!axis.running || axis.d != d) return;
  // The direction that waited was not pressed anew: it takes up the repeat after a whole delay.
  if (held(opposite(d))) {
    start(opposite(d));
  } else {
    axis.running = false;
  }
}

bool heldrepeat::press(int source, direction d) {
  const auto own = std::find_if(holds.begin(), holds.end(), [source](const hold& h) { return h.source == source; });
  if (own != holds.end()) {
    if (own->d == d) return false;
    letgo(static_cast<std::size_t>(own - holds.begin()));
  }
  // Nothing runs while nothing is held, so the clock starts again from zero and stays small.
  if (holds.empty()) elapsedms = 0;
  const bool already = held(d);
  holds.push_back({source, d});
  if (already) return false;
  start(d);
  return true;
}

void heldrepeat::release(int source) {
  const auto own = std::find_if(holds.begin(), holds.end(), [source](const hold& h) { return h.source == source; });
  if (own != holds.end()) letgo(static_cast<std::size_t>(own - holds.begin()));
}

void heldrepeat::releaseall() {
  holds.clear();
  for (axisclock& axis : axes) axis.running = false;
}

void heldrepeat::releaseif(const std::function<bool(int)>& which) {
  std::size_t i = 0;
  while (i < holds.size()) {
    if (which(holds[i].source)) {
      letgo(i);
    } else {
      ++i;
    }
  }
}

void heldrepeat::advance(double ms, std::vector<repeat>& out) {
  if (std::isfinite(ms) && ms > 0) elapsedms += ms;
  const std::int64_t now = nowus();
  for (;;) {
    axisclock* next = nullptr;
    for (axisclock& axis : axes) {
      if (axis.running && axis.dueus() <= now && (next == nullptr || axis.dueus() < next->dueus())) next = &axis;
    }
    if (next == nullptr) return;
    out.push_back({newestsource(next->d), next->d});
    ++next->given;
  }
}

bool heldrepeat::holding() const { return !holds.empty(); }
