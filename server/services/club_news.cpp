#include "server/services/club_news.h"

#include "wire/protocol/integer_text.h"
#include "platform/atomic_file.h"

namespace brisknot::server {
namespace {

constexpr std::uintmax_t kMaxNewsBytes = 64 << 10;
constexpr int kMaxNewsNumber = 99999;

}  // namespace

ClubNews CurrentNews(const ServerConfig& config) {
  const ClubNews configured{config.news_number, config.news_text};
  const auto bytes = platform::ReadWholeFile(config.data_dir / kNewsFileName, kMaxNewsBytes);
  if (!bytes) return configured;
  const std::string_view text = *bytes;
  const std::size_t end = text.find('\n');
  std::string_view first = text.substr(0, end);
  if (first.ends_with('\r')) first.remove_suffix(1);
  const auto number = protocol::ParseInteger(first, 0, kMaxNewsNumber);
  if (!number) return configured;
  return ClubNews{static_cast<int>(*number), end == std::string_view::npos ? "" : std::string(text.substr(end + 1))};
}

}  // namespace brisknot::server
