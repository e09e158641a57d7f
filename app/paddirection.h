// The direction a controller's D-pad or stick points to: the one mapping of those codes to directions.
#pragma once
#include <optional>

#include "app/heldrepeat.h"

// The D-pad's and the stick's codes, alike; nullopt for every other code.
std::optional<heldrepeat::direction> paddirection(int code);
