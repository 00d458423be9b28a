#pragma once

#include <iosfwd>

namespace brisknot::tools {

// Reads hands in ASCII notation, one per line, and prints each analysed:
// deadwood, slots, both layoff lists, and the least deadwood left by one
// discard for an eleven-card hand. Returns the exit status.
int RunAnalyse(std::istream& in, std::ostream& out, std::ostream& errors, long repeat);

}  // namespace brisknot::tools
