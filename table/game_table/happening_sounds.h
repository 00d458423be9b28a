#pragma once

#include <string_view>

#include "engine/table_view.h"

namespace brisknot::table {

// The sound effect the table plays when the engine announces a happening.
std::string_view HappeningSound(engine::Happening happening);

// Whether play waits until the happening's sound has been heard to its end:
// after a take, a discard and a gin bonus.
bool HeardToTheEnd(engine::Happening happening);

}  // namespace brisknot::table
