#include "online/server_read/server_read_window.h"
#include "club_files/club_file.h"
#include "settings/words/words.h"
#include "shell/openings/world_top_ten_opening.h"
#include "ui/text/word_text.h"

// The menu's world top ten, and the local clubs' top tens in its window.
namespace brisknot::shell {
namespace {

// The club files' top tens, read when the window shows them.
class ClubFileTopTens : public online::LocalTopTens {
 public:
  explicit ClubFileTopTens(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

  std::optional<std::array<std::string, 10>> Lines(online::TopTenView clubView) override {
    const bool network = clubView == online::TopTenView::kLocalNetwork;
    const auto lines =
        club_files::ReadClubLines(programFolder_ / (network ? club_files::kNetworkClubFileName : club_files::kComputerClubFileName));
    if (!lines) return std::nullopt;
    return lines->topTen;
  }

 private:
  std::filesystem::path programFolder_;
};

}  // namespace

// Over `over`, or over the window; the menu opens the next one on the results
// table chosen last.
void OpenWorldTopTenWindow(ProgramContext& context, online::TopTenView view, QWidget* over) {
  if (!context.club) return;
  // The club files are read while the window lives.
  auto localClubs = std::make_shared<ClubFileTopTens>(context.programFolder);
  std::optional<online::TableName> account;
  const account::Account& own = context.club->account();
  if (own.logged_in()) account = online::TableName{own.user().Nick, own.user().City};
  auto* window = new online::TFormServerRead(
      online::ServerReadHost{context.Design(), context.club->link(), *localClubs, account}, view,
      over ? over : &context.window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(window, &QDialog::finished, &context.window, [&context, window, localClubs] {
    if (online::GidOf(window->view())) context.worldTopTenView = window->view();
  });
  window->open();
}

void OpenWorldTopTenFromMenu(ProgramContext& context) {
  context.touchEffect();
  if (context.club && !context.club->link().remote_config().top_ten_available) {
    context.Notice(ui::WordText(words::MessageId::WorldTopTenUnavailable));
    return;
  }
  context.sounds.PlayEffect("WOpenFo");
  OpenWorldTopTenWindow(context, context.worldTopTenView, nullptr);
}

}  // namespace brisknot::shell
