#include "online/account/user_file.h"

#include <algorithm>

#include "online/club/cipher_keys.h"
#include "platform/atomic_file.h"

namespace brisknot::account {
namespace {

constexpr std::uintmax_t kMaxUserFileBytes = 4096;

std::filesystem::path UserFile(const std::filesystem::path& family_folder) {
  return family_folder / kUserFileName;
}

// The next line, without its CR LF or LF.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = std::min(text.find('\n'), text.size());
  std::string_view line = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::optional<SavedLogIn> ReadUserFile(const std::filesystem::path& family_folder) {
  const auto bytes = platform::ReadWholeFile(UserFile(family_folder), kMaxUserFileBytes);
  if (!bytes) return std::nullopt;
  std::string_view text = *bytes;
  if (NextLine(text) != kUserFileHeader) return std::nullopt;
  SavedLogIn saved;
  saved.nick = NextLine(text);
  saved.enciphered_password = NextLine(text);
  return saved;
}

bool WriteUserFile(const std::filesystem::path& family_folder, const SavedLogIn& saved) {
  return platform::WriteFileAtomically(UserFile(family_folder), std::string(kUserFileHeader) + "\r\n" +
                                                                    saved.nick + "\r\n" +
                                                                    saved.enciphered_password + "\r\n");
}

bool DeleteUserFile(const std::filesystem::path& family_folder) {
  std::error_code error;
  std::filesystem::remove(UserFile(family_folder), error);
  return !std::filesystem::exists(UserFile(family_folder), error);
}

std::string EncipherPassword(std::string_view password) { return online::EncipherText(password, club::kAccountKey); }

std::string SavedPassword(std::string_view enciphered_password) {
  std::string password = online::DecipherText(enciphered_password, club::kAccountKey).value_or("");
  std::replace_if(password.begin(), password.end(), [](char c) { return c == ' ' || c == '#' || c == '$'; }, '-');
  return password;
}

}  // namespace brisknot::account
