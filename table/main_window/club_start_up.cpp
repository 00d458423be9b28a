#include "table/main_window/club_start_up.h"

#include "platform/atomic_file.h"
#include "settings/words/words.h"

namespace brisknot::main_window {
namespace {

using words::MessageId;

std::string Quoted(const std::filesystem::path& file) {
  std::string quoted(1, '"');
  quoted += file.string();
  quoted += '"';
  return quoted;
}

}  // namespace

bool IsFirstStart(const std::filesystem::path& programFolder) {
  for (std::string_view name : {club::kComputerClubFileName, club::kNetworkClubFileName, kSettingsFileName}) {
    if (std::filesystem::exists(programFolder / name)) return false;
  }
  return true;
}

std::string ClubFileMessage(club::ClubCheck outcome, const std::filesystem::path& file) {
  switch (outcome) {
    case club::ClubCheck::kMissing:
      return std::string(words::Word(MessageId::CannotFindFile)) + " " + Quoted(file) + "!";
    case club::ClubCheck::kDamaged:
      return std::string(words::Word(MessageId::IncorrectFile)) + " " + Quoted(file) + "!";
    case club::ClubCheck::kNotWritable:
      // The file prefix ends in the opening quotation mark, the suffix starts with the closing one.
      return std::string(words::Word(MessageId::TheFilePrefix)) + file.string() +
             std::string(words::Word(MessageId::HasIncorrectAttributes));
    case club::ClubCheck::kSound:
      break;
  }
  return {};
}

ClubStartUp CheckClubFilesAtStart(const std::filesystem::path& programFolder) {
  ClubStartUp result;
  for (std::string_view name : {club::kComputerClubFileName, club::kNetworkClubFileName}) {
    const std::filesystem::path file = programFolder / name;
    const club::ClubCheckResult check = club::CheckClubFile(file);
    const bool computerFile = name == club::kComputerClubFileName;
    if (check.outcome != club::ClubCheck::kSound) result.message = ClubFileMessage(check.outcome, file);
    if (!club::MayGoOn(check.outcome)) return result;
    (computerFile ? result.computerAccess : result.networkAccess) = club::AccessAfter(check.outcome);
    if (computerFile) {
      result.marker = check.marker;
      const auto lines = club::ReadClubLines(file);
      result.russianFlag = lines && lines->checksums.starts_with("1");
    }
  }
  result.mayGoOn = true;
  return result;
}

}  // namespace brisknot::main_window
