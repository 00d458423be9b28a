#include "online/news/chat_file.h"

#include <vector>

#include "online/news/stored_number.h"
#include "platform/atomic_file.h"

namespace brisknot::news {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 4096;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

ChatFileState ParseChatFile(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  ChatFileState state;
  if (lines.size() > 0) state.last_seen = ParseStoredNumber(lines[0]);
  state.bottom = lines.size() > 1 && lines[1] == "1";
  state.auto_open = lines.size() > 2 && lines[2] == "1";
  return state;
}

std::string FormatChatFile(const ChatFileState& state) {
  return std::to_string(state.last_seen) + "\r\n" + (state.bottom ? "1" : "0") + "\r\n" +
         (state.auto_open ? "1" : "0") + "\r\n";
}

ChatFileState ReadChatFile(const std::filesystem::path& family_folder) {
  const std::filesystem::path file = family_folder / kChatFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error) && !error) WriteChatFile(family_folder, ChatFileState{1, false, false});
  const auto bytes = platform::ReadWholeFile(file, kMaxFileBytes);
  return bytes ? ParseChatFile(*bytes) : ChatFileState{};
}

bool WriteChatFile(const std::filesystem::path& family_folder, const ChatFileState& state) {
  return platform::WriteFileAtomically(family_folder / kChatFileName, FormatChatFile(state));
}

}  // namespace brisknot::news
