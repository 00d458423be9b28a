#include "calendar/holiday_table.h"

#include <vector>

#include "calendar/holiday_texts.h"

namespace brisknot::calendar {
namespace {

constexpr std::size_t kDateCodeLength = 10;
constexpr std::size_t kCategoryLength = 3;
constexpr std::size_t kPictureLength = 9;

// Splits off the field up to the next "#"; nothing when there is no "#".
std::optional<std::string_view> NextField(std::string_view& rest) {
  const std::size_t end = rest.find('#');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view field = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return field;
}

// The names are stored Russian first; the languages count English first.
std::size_t StoredNameIndex(words::Language language) {
  switch (language) {
    case words::Language::English: return 1;
    case words::Language::Russian: return 0;
    default: return std::size_t(language);
  }
}

}  // namespace

std::optional<HolidayEntry> ParseHolidayEntry(std::string_view text) {
  HolidayEntry entry;
  const auto code = NextField(text);
  const auto category = NextField(text);
  const auto picture = NextField(text);
  if (!code || code->size() != kDateCodeLength || !category || category->size() != kCategoryLength || !picture ||
      picture->size() != kPictureLength) {
    return std::nullopt;
  }
  entry.dateCode = *code;
  entry.category = *category;
  entry.picture = *picture;
  for (std::string_view& name : entry.names) {
    const auto field = NextField(text);
    if (!field) return std::nullopt;
    name = *field;
  }
  return entry;  // what follows, the countries, is not needed
}

std::span<const HolidayEntry> Holidays() {
  static const std::vector<HolidayEntry> kEntries = [] {
    std::vector<HolidayEntry> entries;
    for (std::string_view text : HolidayTexts()) entries.push_back(ParseHolidayEntry(text).value());
    return entries;
  }();
  return kEntries;
}

std::string_view HolidayName(const HolidayEntry& entry, words::Language language) {
  return entry.names[StoredNameIndex(language)];
}

}  // namespace brisknot::calendar
