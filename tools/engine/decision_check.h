#pragma once

#include <string>

#include "engine/decision_maker.h"

namespace brisknot::tools {

// Why `decision` is no legal move in `sight`; empty when it is one.
std::string WhyIllegal(const engine::SeatSight& sight, const engine::Decision& decision);

}  // namespace brisknot::tools
