#include "dialogs/top_ten/top_ten_window.h"
#include "platform/codepage.h"
#include "shell/openings/world_top_ten_opening.h"
#include "ui/window_design/look.h"

// The menu's "Top Ten": the current club's ten best cycles, in the plain
// design on the club's scroll, in the decorated one as the world top ten's
// view of the local club.
namespace brisknot::shell {
namespace {

// Characters 1 to 20 of a top-ten line are the name, 21 to 26 the score.
dialogs::TopTenRows RowsOf(const club_files::ClubLines& lines) {
  dialogs::TopTenRows rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& line = lines.topTen[i];
    rows[i].name = QString::fromStdString(platform::Cp1251ToUtf8(club_files::Columns(line, 1, 20))).trimmed();
    rows[i].score = QString::fromStdString(std::string(club_files::Columns(line, 21, 26))).trimmed();
  }
  return rows;
}

}  // namespace

void OpenClubTopTen(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  context.touchEffect();
  if (ui::LookOf(context.settings()) == ui::WindowLook::kPurple && context.club) {
    const bool network = context.settings().networkPlay;
    OpenWorldTopTenWindow(context, network ? online::TopTenView::kLocalNetwork : online::TopTenView::kLocalComputer,
                          nullptr);
    return;
  }
  const std::filesystem::path file = context.CurrentClubFile();
  const auto lines = club_files::ReadClubLines(file);
  // The file was sound at start-up; one spoilt since is named, and the list stays empty.
  if (!lines) {
    context.ReportClubUpdate(std::filesystem::exists(file) ? club_files::ClubUpdate::kDamaged
                                                           : club_files::ClubUpdate::kMissing);
  }
  dialogs::TFormTopTen window(lines ? RowsOf(*lines) : dialogs::TopTenRows{}, context.settings().networkPlay,
                              context.store, context.sources, &context.window);
  window.exec();
}

}  // namespace brisknot::shell
