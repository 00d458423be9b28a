#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The saved log-in "QelUser.qel" in the family folder, shared by the games
// of the family: three CR LF lines, the header, the nick and the password
// enciphered with the account key.
namespace brisknot::account {

inline constexpr std::string_view kUserFileName = "QelUser.qel";
inline constexpr std::string_view kUserFileHeader = "Qel User File";

struct SavedLogIn {
  std::string nick;
  std::string enciphered_password;
};

// Nothing when the file is missing, unreadable or has another header.
std::optional<SavedLogIn> ReadUserFile(const std::filesystem::path& family_folder);
// Written atomically; false when it could not be.
bool WriteUserFile(const std::filesystem::path& family_folder, const SavedLogIn& saved);
// True when no file is left.
bool DeleteUserFile(const std::filesystem::path& family_folder);

std::string EncipherPassword(std::string_view password);
// The password of a saved log-in, with every space, "#" and "$" read as "-";
// empty when it does not decipher.
std::string SavedPassword(std::string_view enciphered_password);

}  // namespace brisknot::account
