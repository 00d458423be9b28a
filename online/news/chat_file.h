#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// "QelChatQel.ini" in the family folder: the newest chat message the player
// has seen and the chat window's two check boxes, shared by the games of the
// family. Three lines of Windows-1251 text, each ended by CR LF.
namespace brisknot::news {

inline constexpr const char* kChatFileName = "QelChatQel.ini";

struct ChatFileState {
  long long last_seen = 0;
  bool bottom = false;     // "Last message at the bottom"
  bool auto_open = false;  // "Open this window when a new message"

  bool operator==(const ChatFileState&) const = default;
};

// A first line that is not a decimal number reads as 0; a flag is on only
// when its line reads "1".
ChatFileState ParseChatFile(std::string_view text);
std::string FormatChatFile(const ChatFileState& state);

// Creates the file as "1", "0", "0" when it is missing; a file that cannot
// be read reads as 0 with both flags off.
ChatFileState ReadChatFile(const std::filesystem::path& family_folder);
bool WriteChatFile(const std::filesystem::path& family_folder, const ChatFileState& state);

}  // namespace brisknot::news
