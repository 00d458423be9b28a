/*
 * TFormWait is the modal wait shown while a LAN match forms. It builds four labels and the Ok and
 * Cancel buttons once, then follows the LanConnection it was given. PeerJoined and
 * PeerLeftBeforeStart switch the peer line and buttons through ShowPeer, Joined accepts, and a
 * polling timer swaps the first line for the no-games notice. Ok accepts and keeps the connection;
 * Cancel, the close box or Escape end in reject, which stops the timer and animation and closes
 * the connection.
 */
#include "net/wait_dialog/wait_dialog.h"

#include <QLabel>
#include <QPainter>

#include "ui/notice_box/fixed_dialog.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/suit_animation/suit_animation.h"
#include "ui/text/word_text.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::net {

namespace {

using words::MessageId;

constexpr QSize kClientSize(540, 70);
constexpr int kLabelLeft = 190;
// 190 + 245 = 435, which leaves five pixels before the buttons at x = 440.
constexpr int kLabelWidth = 245;  // up to the buttons
constexpr int kLabelTops[] = {5, 20, 35, 50};
constexpr int kLabelPixels = 16;
constexpr QRect kAnimation(45, 15, 100, 39);
constexpr int kAnimationPixels = 30;
const QColor kGold(0xC8, 0xAF, 0x32);

// One size for every line the dialog may show: a long translation shrinks
// them all until it fits beside the buttons.
QFont LabelFont() {
  QFont font = ui::DecorativeRoleFont(kLabelPixels);
  font.setBold(false);
  const MessageId lines[] = {MessageId::WaitingForPlayers, MessageId::WaitingForGame, MessageId::NoAccessibleGames,
                             MessageId::SecondPlayerConnected};
  // Each fit starts from the font the earlier lines left, so every earlier fitting carries on into
  // the next.
  for (const MessageId line : lines) font = ui::FittedFont(font, ui::WordText(line), kLabelWidth);
  return font;
}

}  // namespace

TFormWait::TFormWait(LanConnection& connection, const QImage& background, QWidget* parent,
                     const ui::ClickEffectGiver& clickEffectFirst)
    : QDialog(parent), connection_(connection), background_(background) {
  setObjectName(QStringLiteral("FormWait"));
  setWindowTitle(ui::WordText(MessageId::PleaseWait));
  dialogs::WithoutResizeButtons(*this);
  setFixedSize(kClientSize);
  // Labels and buttons are built first, because SetLabel1 and ShowPeer below index labels_ and use
  // ok_ and cancel_.
  BuildControls(!background_.isNull(), clickEffectFirst);

  // The role is read only once, so the first line shows what the connection was doing when the
  // dialog opened.
  const bool host = connection_.role() == engine::LanRole::Host;
  SetLabel1(host ? MessageId::WaitingForPlayers : MessageId::WaitingForGame);
  ShowPeer(false);
  connect(&connection_, &LanConnection::PeerJoined, this, [this] { ShowPeer(true); });
  // Someone who leaves before the match starts leaves the host waiting again.
  connect(&connection_, &LanConnection::PeerLeftBeforeStart, this, [this] { ShowPeer(false); });
  // accept closes the dialog with no click, as a client's dialog does once the host answers.
  connect(&connection_, &LanConnection::Joined, this, &QDialog::accept);

  // The client learns of a missing host by polling, so that a slow answer
  // that still comes within the first second never shows the refusal.
  connect(&timer1_, &QTimer::timeout, this, &TFormWait::Timer1Timer);
  timer1_.start(kPollMs);
  const bool decorated = !background_.isNull();
  animation_ = new ui::SuitAnimation(this, kAnimation,
                                     decorated ? ui::SuitColours{QColor(0xF0, 0xF0, 0xF0), QColor(0x70, 0x60, 0x30)}
                                               : ui::SuitColours{QColor(Qt::black), QColor(0xA0, 0xA0, 0xA0)},
                                     kAnimationPixels);
  animation_->Start();
}

void TFormWait::BuildControls(bool decorated, const ui::ClickEffectGiver& clickEffectFirst) {
  const QColor labelColour = decorated ? QColor(Qt::yellow) : QColor(Qt::black);
  const QFont font = LabelFont();
  // kLabelTops needs an entry for each label, and the others array below needs one for each label
  // after the first.
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    auto* label = new QLabel(this);
    label->setFont(font);
    // The labels are named Label1 to Label4, counting from one; the tests find them by these
    // names.
    label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    label->setGeometry(kLabelLeft, kLabelTops[i], kLabelWidth, 16);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, labelColour);
    label->setPalette(palette);
    labels_[i] = label;
  }
  const MessageId others[] = {MessageId::SecondPlayerConnected, MessageId::ThirdPlayerConnected,
                              MessageId::FourthPlayerConnected};
  for (std::size_t i = 1; i < labels_.size(); ++i) {
    labels_[i]->setText(ui::WordText(others[i - 1]));
  }

  const QColor caption = decorated ? kGold : QColor(Qt::yellow);
  ok_ = ui::MakeDialogButton(this, "Button1", MessageId::Ok, {440, 3, 90, 30}, caption);
  cancel_ = ui::MakeDialogButton(this, "Button2", MessageId::Cancel, {440, 37, 90, 30}, caption);
  for (button::TQelCardsButton* button : {ok_, cancel_}) {
    if (decorated) button->SetColorSB(button::TColorSB::DCards);
    // Keeps a button from becoming the dialog's default, and so taking Enter, just because it has
    // focus.
    button->setAutoDefault(false);
  }
  // The buttons are passed here before accept and reject are connected, so any clicked slot this
  // adds runs first, since Qt calls slots in connection order.
  if (clickEffectFirst) clickEffectFirst({ok_, cancel_});
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &TFormWait::reject);
  if (decorated) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Fills the window black beneath the background image that paintEvent draws.
    setAutoFillBackground(true);
  }
}

void TFormWait::SetLabel1(MessageId text) { labels_[0]->setText(ui::WordText(text)); }

void TFormWait::ShowPeer(bool joined) {
  // Only two players sit at a gin rummy table: the third and fourth never show.
  labels_[1]->setVisible(joined);
  labels_[2]->hide();
  labels_[3]->hide();
  ok_->setEnabled(joined);
  cancel_->setEnabled(!joined);
}

void TFormWait::Timer1Timer() {
  // Only ever sets the refusal; nothing here puts the waiting line back, so it stays once shown.
  if (connection_.no_games_found()) SetLabel1(MessageId::NoAccessibleGames);
}

void TFormWait::reject() {
  // Stops the poll and the animation and closes the connection, then lets QDialog hide the dialog
  // with Rejected.
  timer1_.stop();
  animation_->Stop();
  connection_.Close();
  QDialog::reject();
}

void TFormWait::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // Drawn after the base paint, over the black fill; the child labels and buttons paint on top
  // afterwards.
  if (!background_.isNull()) painter.drawImage(0, 0, background_);
}

}  // namespace brisknot::net
