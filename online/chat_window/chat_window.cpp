/*
 * Runs the chat dialog: it shows the room's messages as one picture, sends the player's line, and
 * keeps both check boxes tied to the bulletin settings. Most state lives in host_.bulletins (the
 * link, the last seen number and the two options). The sender's identity comes from the account
 * or, failing that, the Passport settings. A repeating timer paces the window: sending, the
 * refresh button and the bottom check box each switch off after use, and only RefreshTick turns
 * them on again (for the line, ShowPassport can too).
 */
#include "online/chat_window/chat_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "online/chat_window/chat_list_picture.h"
#include "online/chat_window/picture_button.h"
#include "online/news/chat_room.h"
#include "online/news/transport_text.h"
#include "online/validation/field_check.h"
#include "resources/runtime/resource_sources.h"
#include "ui/click_effect/click_effect.h"
#include "ui/button/picture_focus_mark.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::chat {
namespace {

using words::MessageId;

constexpr int kWidth = 710;
constexpr int kMargin = 5;
constexpr int kSendSide = 30;
constexpr int kLineHeight = 28;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 30;
constexpr int kCheckHeight = 22;
// Below the list: the line, the check boxes, the buttons and the window's bottom.
constexpr int kLineBelowList = 505;
constexpr int kChecksBelowList = 534;
constexpr int kButtonsBelowList = 558;
constexpr int kBottomBelowList = 593;
const ui::DesignPictures kPictures{"QelGamesChat", "GFormChat", "GFormChat", "GIcon48Chat", {75, 27}};

// The check boxes' lettering over the decorated look's lilac glow.
const QColor kOnGlow(0x3A, 0x12, 0x4E);

// Where the list starts in each look, in the order of ui::WindowLook.
constexpr int kListTops[] = {70, 85, 135, 135};

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The game's English title, as every chat message's stamp names it.
std::string_view EnglishTitle() { return words::Word(MessageId::ProductTitle, words::Language::English); }

}  // namespace

TFormChat::TFormChat(ChatWindowHost host, QWidget* parent)
    : QDialog(parent),
      host_(std::move(host)),
      art_(LoadChatListArt(*host_.design.sources.builtIn)),
      list_(new QLabel(this)),
      refresh_(new PictureButton(resources::DecodePicture(*host_.design.sources.builtIn, "AdvButR"),
                                 resources::DecodePicture(*host_.design.sources.builtIn, "AdvButG"), this)),
      line_(new QLineEdit(this)),
      send_(new button::TQelCardsButton(QString(), this)),
      bottom_(new QCheckBox(ui::WordText(MessageId::LastMessageAtBottom), this)),
      autoOpen_(new QCheckBox(ui::WordText(MessageId::OpenOnNewMessage), this)) {
  setObjectName("TFormChat");
  resize(kWidth, 660);
  list_->setObjectName("Image2");
  refresh_->setObjectName("Image3");
  button::ShowFocusMark(*refresh_);
  refresh_->setToolTip(ui::WordText(MessageId::Refresh));
  line_->setObjectName("Edit1");
  line_->setMaxLength(kLineLength);
  send_->setObjectName("Button3");
  send_->SetGlyph(QPixmap::fromImage(resources::DecodePicture(*host_.design.sources.builtIn, "GChatSend")));
  send_->SetLayout(button::GlyphLayout::Top);  // alone on the button: centred
  bottom_->setObjectName("CheckBox1");
  autoOpen_->setObjectName("CheckBox2");
  auto* close = ui::MakeDialogButton(this, "Button1", MessageId::Close, QRect(), Qt::yellow);
  auto* passport = ui::MakeDialogButton(this, "Button2", MessageId::Passport, QRect(), Qt::yellow);
  // With auto-default off, Enter in the line triggers Send only through returnPressed and does not
  // also press a focused dialog button.
  for (button::TQelCardsButton* button : {send_, close, passport}) button->setAutoDefault(false);
  ui::ClickEffectFirst({refresh_, send_, close, passport}, host_.design.store, host_.design.sources);
  // The look the design chooses sets where the list starts, so sizing and placing the controls
  // must follow this call.
  const ui::WindowLook look = ui::WearWindowDesign(*this, ui::WordText(MessageId::QelGamesChat), kPictures,
                                                   host_.design, 0);
  const int listTop = kListTops[int(look)];
  // The height is the list top plus 593. With a list top of 135, the window is 728 rows tall, the
  // line sits at 640, the checks at 669 and the buttons at 693.
  setFixedSize(kWidth, listTop + kBottomBelowList);
  PlaceControls(listTop);
  // The refresh button stands in the header's corner, clear of the decorated look's icon.
  refresh_->move(look == ui::WindowLook::kPurple ? QPoint(586, 28) : QPoint(645, 13));
  // PaintGlow sizes the glow from height(), so it must come after setFixedSize.
  if (look == ui::WindowLook::kPurple) PaintGlow();

  connect(refresh_, &QAbstractButton::clicked, this, [this] {
    DrawList();
    // The button stays hidden until the next RefreshTick, so the list is reread by hand at most
    // once per tick.
    refresh_->hide();
  });
  connect(send_, &QPushButton::clicked, this, &TFormChat::Send);
  connect(line_, &QLineEdit::returnPressed, this, &TFormChat::Send);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(passport, &QPushButton::clicked, this, &TFormChat::ShowPassport);
  connect(bottom_, &QCheckBox::clicked, this, [this](bool on) {
    host_.bulletins.SetBottom(on);
    DrawList();
    // The box stays disabled until the next tick, which limits how often this option can force a
    // reread.
    bottom_->setEnabled(false);
  });
  connect(autoOpen_, &QCheckBox::clicked, this, [this](bool on) { host_.bulletins.SetAutoOpen(on); });
  connect(&timer_, &QTimer::timeout, this, &TFormChat::RefreshTick);

  // The list is drawn before the check boxes take their saved states. setChecked does not emit
  // clicked, so the settings are not written back or redrawn.
  DrawList();
  EnableLine();
  bottom_->setChecked(host_.bulletins.bottom());
  autoOpen_->setChecked(host_.bulletins.auto_open());
  timer_.start(kRefreshMs);
}

TFormChat::~TFormChat() = default;

void TFormChat::PlaceControls(int listTop) {
  const QFont windowFont = ui::DecorativeRoleFont(16);
  list_->setGeometry(QRect(QPoint(kMargin, listTop), kChatListSize));
  const int lineTop = listTop + kLineBelowList;
  line_->setGeometry(kMargin, lineTop, 660, kLineHeight);
  line_->setFont(ui::DecorativeRoleFont(20));
  send_->setGeometry(675, lineTop - 1, kSendSide, kSendSide);
  // Each half is (710 − 15) / 2 = 347 pixels wide, putting bottom_ at x 5 and autoOpen_ at x 357
  // with 5-pixel gaps.
  const int half = (kWidth - 3 * kMargin) / 2;
  const int checksTop = listTop + kChecksBelowList;
  bottom_->setGeometry(kMargin, checksTop, half, kCheckHeight);
  autoOpen_->setGeometry(2 * kMargin + half, checksTop, half, kCheckHeight);
  for (QCheckBox* box : {bottom_, autoOpen_}) box->setFont(ui::FittedFont(windowFont, box->text(), half - 24));
  const int buttonsTop = listTop + kButtonsBelowList;
  // The dialog buttons are found by the names given in the constructor: Passport on the left, and
  // Close right-aligned at x 710 − 5 − 150 = 555.
  findChild<QWidget*>("Button2")->setGeometry(kMargin, buttonsTop, kButtonWidth, kButtonHeight);
  findChild<QWidget*>("Button1")->setGeometry(kWidth - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
}

// The decorated look's glow below the list lies over its background, under
// every control; the check boxes on its light part are lettered dark.
void TFormChat::PaintGlow() {
  auto* glow = new QLabel(this);
  glow->setObjectName("ChatGlow");
  glow->setAttribute(Qt::WA_TransparentForMouseEvents);
  glow->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  glow->setPixmap(QPixmap::fromImage(DecoratedGlow(kWidth)));
  glow->setGeometry(0, kDecoratedGlowTop, kWidth, height() - kDecoratedGlowTop);
  // Stacking under the list keeps the glow behind the controls, and because the label lets mouse
  // events through, clicks reach what lies beneath it.
  glow->stackUnder(list_);
  for (QCheckBox* box : {bottom_, autoOpen_}) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, kOnGlow);
    box->setPalette(palette);
  }
}

void TFormChat::DrawList() {
  const club::TopTenRead read = news::ReadChat(host_.bulletins.link());
  const ChatListView view{host_.bulletins.bottom(), host_.bulletins.last_seen(),
                          news::TransportForm(Author().nick, news::kNameLimit)};
  list_->setPixmap(QPixmap::fromImage(ChatListPicture(read, view, art_)));
  // The newest number is taken only after drawing, so this picture still marks as new what arrived
  // since the last look. A failed read keeps the old number.
  if (read.ok) host_.bulletins.TakeNewest(news::NewestNumber(read));
}

QImage TFormChat::ListPicture() const { return list_->pixmap().toImage(); }

news::ChatAuthor TFormChat::Author() const {
  // An account's identity takes precedence over the Passport's.
  if (auto account = host_.bulletins.AccountAuthor()) return *account;
  const settings::Settings& passport = host_.design.store.Get();
  return {passport.nick, passport.city, passport.country, passport.sex};
}

void TFormChat::EnableLine() {
  // The account's identity was checked when it was made; the Passport's is checked here.
  const settings::Settings& passport = host_.design.store.Get();
  line_->setEnabled(host_.bulletins.AccountAuthor() ||
                    (online::IsValid(online::ValidateField(FromStd(passport.nick), online::FieldKind::kNick)) &&
                     online::IsValid(online::ValidateField(FromStd(passport.city), online::FieldKind::kCity))));
  // The send button always follows the line, so the two are enabled or disabled together.
  send_->setEnabled(line_->isEnabled());
}

void TFormChat::Send() {
  const std::string text = line_->text().toStdString();
  // An empty line sends nothing, and neither does a disabled one, whatever triggered the call.
  if (text.empty() || !line_->isEnabled()) return;
  const std::optional<long long> number = news::PostChatMessage(host_.bulletins.link(), Author(), text, EnglishTitle());
  // On failure the text stays in the line so it can be sent again.
  if (!number) {
    host_.design.notify(ui::WordText(MessageId::CannotSendMessage));
    return;
  }
  line_->clear();
  // Sending stays paused until the next tick or a visit to the Passport re-enables the line.
  line_->setEnabled(false);
  send_->setEnabled(false);
  // The DrawList below already rereads the room, so the refresh button waits for the next tick.
  refresh_->hide();
  // The own message is seen as it is sent.
  host_.bulletins.MessageSent(*number);
  DrawList();
}

void TFormChat::RefreshTick() {
  refresh_->show();
  EnableLine();
  bottom_->setEnabled(true);
}

void TFormChat::ShowPassport() {
  host_.sound("WOpenFo");
  host_.openPassport(this);
  // The Passport may have changed the nick or city, so the line's state is checked again; this can
  // also end the pause after a send.
  EnableLine();
}

void TFormChat::done(int result) {
  // Stopping the timer keeps ticks from re-enabling controls after the dialog has closed.
  timer_.stop();
  host_.bulletins.ChatClosed();
  QDialog::done(result);
}

}  // namespace brisknot::chat
