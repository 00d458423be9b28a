#pragma once

#include "resources/runtime/resource_container.h"

namespace brisknot::resources {

// The built-in set: every picture, sound and tune compiled into the program.
const ResourceContainer& BuiltInSet();

}  // namespace brisknot::resources
