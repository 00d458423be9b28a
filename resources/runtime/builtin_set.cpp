#include "resources/runtime/builtin_set.h"

#include <cstdlib>
#include <cstdio>

#include "resources/runtime/builtin_bytes.h"

namespace brisknot::resources {

const ResourceContainer& BuiltInSet() {
  static const ResourceContainer builtIn = [] {
    std::optional<ResourceContainer> container = ResourceContainer::FromLinkedBytes(BuiltInBytes());
    if (!container) {
      // Only a broken build gets here: the set is packed by the build itself.
      std::fputs("The built-in resources are damaged.\n", stderr);
      std::abort();
    }
    return *std::move(container);
  }();
  return builtIn;
}

}  // namespace brisknot::resources
