#include "online/news/news_file.h"

#include <string>

#include "online/news/stored_number.h"
#include "platform/atomic_file.h"

namespace brisknot::news {
namespace {

constexpr std::string_view kMarker = "QelNews";
constexpr std::size_t kDigits = 5;
constexpr std::uintmax_t kMaxFileBytes = 4096;

}  // namespace

long long NewsNumberOfPage(std::string_view page) {
  const std::size_t at = page.find(kMarker);
  if (at == std::string_view::npos) return 0;
  const std::string_view digits = page.substr(at + kMarker.size(), kDigits);
  return digits.size() == kDigits ? ParseStoredNumber(digits) : 0;
}

long long ReadNewsFile(const std::filesystem::path& family_folder) {
  const auto bytes = platform::ReadWholeFile(family_folder / kNewsFileName, kMaxFileBytes);
  if (!bytes) return 0;
  std::string_view line = *bytes;
  line = line.substr(0, line.find_first_of("\r\n"));
  return ParseStoredNumber(line);
}

bool WriteNewsFile(const std::filesystem::path& family_folder, long long number) {
  return platform::WriteFileAtomically(family_folder / kNewsFileName, std::to_string(number) + "\r\n");
}

}  // namespace brisknot::news
