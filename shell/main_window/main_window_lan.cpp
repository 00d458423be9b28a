#include "net/lan_texts.h"
#include "shell/matches/lan_match.h"
#include "ui/button/font_substitution.h"
#include "ui/button/qel_cards_button.h"
#include "ui/layout/window_scale.h"
#include "shell/main_window/main_window.h"
#include "ui/text/word_text.h"

// The LAN game in the main window: the welcome dialog's connection, the
// chat line's place and a lost connection.
namespace brisknot::shell {

using words::MessageId;

void TForm1::BuildLanControls() {
  chatLine_ = new QLineEdit(table_);
  chatLine_->setObjectName(QStringLiteral("Edit1"));
  auto* send = new button::TQelCardsButton(ui::WordText(MessageId::Ok), table_);
  send->setObjectName(QStringLiteral("BitBtn1"));
  send->SetColorSB(button::TColorSB::DRed);
  send->SetFontColor(Qt::white);
  send->SetGrayDis(true);
  send->SetSmooth(true);
  chatSend_ = send;
  // The hidden reveal code is typed while the send button has the focus.
  chatSend_->installEventFilter(this);
  HideChatLine();
}

std::unique_ptr<Match> TForm1::NewLanMatch(std::unique_ptr<engine::Game> game, SeatedMember member,
                                           MatchClub club, std::unique_ptr<LanSeat> seat) {
  auto match = std::make_unique<LanMatch>(std::move(game), std::move(member), std::move(club), std::move(seat),
                                          ChatControls{chatLine_, chatSend_}, *table_);
  connect(match.get(), &LanMatch::Interrupted, this, &TForm1::OnMatchInterrupted);
  return match;
}

std::optional<std::pair<PlayerEntry, std::unique_ptr<LanSeat>>> TForm1::AskNetworkPlayer(
    int slot, const std::string& memberLine) {
  auto connection = std::make_unique<net::LanConnection>();
  net::LanSetUp setUp{connection.get(), settings().networkAddress, settings().networkPort, {}};
  auto entry =
      dialogs_.AskNetworkPlayer(this, slot, memberLine, QString::fromStdString(settings().playerName), setUp);
  store_.Change([&setUp](settings::Settings& s) {
    s.networkAddress = setUp.address;
    s.networkPort = setUp.port;
  });
  // Only a made connection starts a match; whatever else was left running stops.
  if (!entry || connection->state() != net::LanConnection::State::NamesExchanged) {
    connection->Close();
    return std::nullopt;
  }
  return std::pair{std::move(*entry), std::make_unique<LanSeat>(std::move(connection))};
}

void TForm1::HideChatLine() {
  chatLine_->hide();
  chatSend_->hide();
}

void TForm1::OnMatchInterrupted() {
  if (screen_ != Screen::kTable || !match_) return;
  sounds_.PlayEffect("WWrongs");
  dialogs_.ShowError(this, QString::fromStdString(net::InterruptedGameText(match_->game().state().mode.lan)));
  // No club file changes: nobody is to blame for a lost line.
  match_->game().LeaveTable();
  HideTable();
  EnterMenu();
  timer1_.start(kMenuInterval);
}

void TForm1::PlaceChatLine() {
  const QRect memo = table_->Layout().memo;
  const int bottom = memo.y() + memo.height();
  const int button = scale_.ScaleK(35);
  const int lineHeight = scale_.ScaleK(20);
  chatLine_->setGeometry(memo.x(), bottom + scale_.ScaleK(1) + layout::RoundHalfEven((button - lineHeight) / 2.0),
                         memo.width() - scale_.ScaleK(36), lineHeight);
  QFont font(QStringLiteral("Comic Sans MS"));
  font.setPixelSize(scale_.ScaleK(14));
  chatLine_->setFont(fonts::DrawingFont(font));
  chatSend_->setGeometry(memo.x() + memo.width() - button, bottom + scale_.ScaleK(1), button, button);
  QFont captionFont(QStringLiteral("Comic Sans MS"));
  captionFont.setPixelSize(scale_.ScaleK(13));
  captionFont.setBold(true);
  chatSend_->setFont(fonts::DrawingFont(captionFont));
  chatLine_->raise();
  chatSend_->raise();
}

}  // namespace brisknot::shell
