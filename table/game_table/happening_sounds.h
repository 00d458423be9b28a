#pragma once

#include <string_view>

#include "engine/table_view.h"

namespace brisknot::table {

// The sound effect the table plays when the engine announces a happening.
std::string_view HappeningSound(engine::Happening happening);

}  // namespace brisknot::table
