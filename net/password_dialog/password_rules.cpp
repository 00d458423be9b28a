/*
 * Converts between the welcome dialog's typed UTF-8 text and the club file's fixed-width
 * Windows-1251 member lines. New players are checked, then built from typed text. Members are read
 * by cutting their line at fixed columns, with the stored password decoded and compared after
 * padding.
 */
#include "net/password_dialog/password_rules.h"

#include "platform/codepage.h"
#include "club_files/club_password.h"
#include "club_files/fixed_fields.h"

namespace brisknot::net {

namespace {

// Member line columns, counted from 0.
constexpr std::size_t kNameColumns = 20;
constexpr std::size_t kMatchCountColumn = 34;  // the last three characters of the match count
constexpr std::size_t kCycleScoreColumn = 38;
constexpr std::size_t kPasswordColumn = 44;
constexpr std::size_t kMemberLineLength = 59;

// Cuts blanks only: '  Ann ' gives 'Ann', and a text of blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Counts the bytes that are not UTF-8 continuation bytes, so 'Аня', six bytes, counts as three
// characters.
std::size_t CharacterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

}  // namespace

std::string ProposedName(std::string_view proposal, std::string_view placeholder, std::size_t longest) {
  const std::string_view name = Trimmed(proposal);
  // The placeholder is trimmed but never measured.
  return std::string(CharacterCount(name) <= longest ? name : Trimmed(placeholder));
}

std::optional<words::MessageId> NewPlayerRefusal(std::string_view name, std::string_view password,
                                                 std::string_view passwordAgain) {
  // A name of blanks would be stored as an empty-looking member; the club
  // file holds Windows-1251 only, so any other character cannot be kept.
  if (Trimmed(name).empty() || !platform::IsRepresentableInCp1251(name)) return words::MessageId::IncorrectName;
  // This is checked before the encoding, so different passwords are refused as a mismatch even if
  // neither fits Windows-1251.
  if (password != passwordAgain) return words::MessageId::PasswordsDoNotMatch;
  if (!platform::IsRepresentableInCp1251(password)) return words::MessageId::IncorrectPassword;
  return std::nullopt;
}

CurrentPlayer NewPlayerRecord(std::string_view name, std::string_view password) {
  const std::string password1251 = platform::Utf8ToCp1251(password).value_or("");
  return {club_files::AlignLeft(platform::Utf8ToCp1251(Trimmed(name)).value_or(""), kNameLength),
          club_files::AlignLeft(password1251, kPasswordLength), club_files::EncodePassword(password1251), "  0", "     0"};
}

std::string MemberName(std::string_view memberLine) {
  const std::string_view name = memberLine.substr(0, kNameColumns);
  // For a name of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, giving an empty
  // name.
  return platform::Cp1251ToUtf8(name.substr(0, name.find_last_not_of(' ') + 1));
}

std::optional<CurrentPlayer> MemberRecordFor(std::string_view memberLine, std::string_view typedPassword) {
  if (memberLine.size() < kMemberLineLength) return std::nullopt;
  const std::optional<std::string> stored =
      club_files::DecodePassword(memberLine.substr(kPasswordColumn, club_files::kEncodedPasswordLength));
  const std::optional<std::string> typed = platform::Utf8ToCp1251(typedPassword);
  // The typed password is padded to five first, so 'pw' matches a stored 'pw' followed by three
  // blanks. The record's code is made again from the decoded password.
  if (!stored || !typed || club_files::AlignLeft(*typed, kPasswordLength) != *stored) return std::nullopt;
  return CurrentPlayer{std::string(memberLine.substr(0, kNameColumns)), *stored, club_files::EncodePassword(*stored),
                       std::string(memberLine.substr(kMatchCountColumn, 3)),
                       std::string(memberLine.substr(kCycleScoreColumn, 6))};
}

}  // namespace brisknot::net
