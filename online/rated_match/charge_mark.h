#pragma once

#include <optional>
#include <string>

// The mark a charged game record carries in its reserved text R2 from the
// registration of a rated match to its settlement. A settlement whose save
// went through but whose reply was lost is repeated: the record then reads
// without the mark, so the advance is not refunded twice.
namespace brisknot::rated {

// R2 of the record charged for its `matches`-th match; the reserved text
// stays behind the mark.
std::string WithChargeMark(const std::string& r2, int matches);
// The reserved text again when R2 carries the mark of the `matches`-th
// match; nothing when that match is not (or no longer) charged.
std::optional<std::string> WithoutChargeMark(const std::string& r2, int matches);

}  // namespace brisknot::rated
