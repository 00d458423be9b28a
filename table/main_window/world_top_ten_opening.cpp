#include "online/server_read/server_read_window.h"
#include "club_files/club_file.h"
#include "table/main_window/main_window.h"
#include "ui/text/word_text.h"

// The menu's world top ten, and the local clubs' top tens in its window.
namespace brisknot::main_window {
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

void TForm1::OpenWorldTopTen(online::TopTenView view, QWidget* over) {
  if (!clubSession_) return;
  // The club files are read while the window lives.
  auto localClubs = std::make_shared<ClubFileTopTens>(programFolder_);
  std::optional<online::TableName> account;
  const account::Account& own = clubSession_->account();
  if (own.logged_in()) account = online::TableName{own.user().Nick, own.user().City};
  auto* window = new online::TFormServerRead(
      online::ServerReadHost{ui::DesignHost{store_, sources_, NoticeOverWindow()}, clubSession_->link(), *localClubs,
                             account},
      view, over ? over : this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &QDialog::finished, this, [this, window, localClubs] {
    // The menu opens the next one on the results table chosen last.
    if (online::GidOf(window->view())) worldTopTenView_ = window->view();
  });
  window->open();
}

void TForm1::OpenWorldTopTenFromMenu() {
  TouchEffect();
  if (clubSession_ && !clubSession_->link().remote_config().top_ten_available) {
    dialogs_.ShowNotice(this, ui::WordText(words::MessageId::WorldTopTenUnavailable));
    return;
  }
  OpenWorldTopTen(worldTopTenView_);
}

}  // namespace brisknot::main_window
