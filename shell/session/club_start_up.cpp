/*
 * Checks both club files at program start and turns each outcome into the message to show. A first
 * start is recognised when neither club file nor the settings file exists. The check walks the
 * computer-games file, then the network-games file, and records each file's access. The
 * computer-games file also supplies the marker and the Russian flag, and the walk stops at the
 * first outcome that may not go on.
 */
#include "shell/session/club_start_up.h"

#include "platform/atomic_file.h"
#include "settings/words/words.h"

namespace brisknot::shell {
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
  // Any one of the three files being present means an earlier run; only when all three are absent
  // is it a first start.
  for (std::string_view name : {club_files::kComputerClubFileName, club_files::kNetworkClubFileName, kSettingsFileName}) {
    if (std::filesystem::exists(programFolder / name)) return false;
  }
  return true;
}

std::string ClubFileMessage(club_files::ClubCheck outcome, const std::filesystem::path& file) {
  switch (outcome) {
    case club_files::ClubCheck::kMissing:
      return std::string(words::Word(MessageId::CannotFindFile)) + " " + Quoted(file) + "!";
    case club_files::ClubCheck::kDamaged:
      return std::string(words::Word(MessageId::IncorrectFile)) + " " + Quoted(file) + "!";
    case club_files::ClubCheck::kNotWritable:
      // The file prefix ends in the opening quotation mark, the suffix starts with the closing one.
      return std::string(words::Word(MessageId::TheFilePrefix)) + file.string() +
             std::string(words::Word(MessageId::HasIncorrectAttributes));
    case club_files::ClubCheck::kSound:
      break;
  }
  return {};
}

ClubStartUp CheckClubFilesAtStart(const std::filesystem::path& programFolder) {
  ClubStartUp result;
  for (std::string_view name : {club_files::kComputerClubFileName, club_files::kNetworkClubFileName}) {
    const std::filesystem::path file = programFolder / name;
    const club_files::ClubCheckResult check = club_files::CheckClubFile(file);
    const bool computerFile = name == club_files::kComputerClubFileName;
    // Each outcome other than kSound overwrites the message, so a later warning replaces an
    // earlier one; an outcome that stops the check still leaves its message set while mayGoOn
    // stays false.
    if (check.outcome != club_files::ClubCheck::kSound) result.message = ClubFileMessage(check.outcome, file);
    if (!club_files::MayGoOn(check.outcome)) return result;
    (computerFile ? result.computerAccess : result.networkAccess) = club_files::AccessAfter(check.outcome);
    if (computerFile) {
      result.marker = check.marker;
      const auto lines = club_files::ReadClubLines(file);
      // The flag is true when the checksums field starts with "1"; a file that cannot be read
      // leaves it false.
      result.russianFlag = lines && lines->checksums.starts_with("1");
    }
  }
  result.mayGoOn = true;
  return result;
}

}  // namespace brisknot::shell
