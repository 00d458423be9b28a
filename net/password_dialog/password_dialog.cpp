#include "net/password_dialog/password_dialog.h"

#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "ui/notice_box/fixed_dialog.h"
#include "net/password_dialog/welcome_controls.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::net {

namespace {

using words::MessageId;

// Positions in pixels, not scaled. The network game's controls take the
// lower part of a taller form.
constexpr int kClientWidth = 440;
constexpr int kClientHeight = 295;
constexpr int kNetworkClientHeight = 455;
constexpr QRect kHeader(70, 5, 300, 64);
constexpr QRect kDivider(5, 75, 430, 6);
constexpr QRect kEmblem(245, 115, 180, 100);
constexpr int kHeaderTextTop = 10;
constexpr int kHeaderFontPixels = 34;
constexpr int kHeaderTextWidth = 230;  // the ribbon's folds take the rest
constexpr int kErrorPixels = 16;
constexpr int kErrorHeight = 20;

const QColor kDividerColour(0xC0, 0x00, 0x00);

// Long translations of the greeting shrink until they fit the ribbon.
QFont HeaderFont(const QString& header) {
  return ui::FittedFont(ui::SerifRoleFont(kHeaderFontPixels, true), header, kHeaderTextWidth);
}

// Stands in for the ribbon picture: a red band with a gold rim.
void DrawRibbon(QPainter& painter, const QRect& area) {
  QLinearGradient red(area.topLeft(), area.bottomLeft());
  red.setColorAt(0.0, QColor(0xE8, 0x3A, 0x44));
  red.setColorAt(0.5, QColor(0xB8, 0x10, 0x20));
  red.setColorAt(1.0, QColor(0x80, 0x08, 0x12));
  QPainterPath band;
  band.addRoundedRect(QRectF(area).adjusted(6, 6, -6, -8), 6, 6);
  painter.fillPath(band, red);
  painter.setPen(QPen(QColor(0xC8, 0xAF, 0x32), 2));
  painter.drawPath(band);
}

}  // namespace

TFormPassword::TFormPassword(QWidget* parent, int mode, std::string_view memberLine, const QString& proposedName,
                             const QImage& ribbon, LanSetUp* lan, int longestName)
    : QDialog(parent),
      mode_(mode),
      memberLine_(memberLine),
      ribbon_(ribbon),
      lan_(lan),
      longestName_(lan ? kNetworkNameLength : longestName) {
  setObjectName(QStringLiteral("FormPassword"));
  setWindowTitle(ui::WordText(MessageId::WelcomeTitle));
  dialogs::WithoutResizeButtons(*this);
  setFixedSize(kClientWidth, lan_ ? kNetworkClientHeight : kClientHeight);
  BuildControls();
  if (lan_) BuildNetworkControls();
  FitLabelColumn(labels_);

  const QString placeholder = ui::WordText(MessageId::MrX);
  if (mode_ == kNewPlayerMode) {
    nameEdit_->setText(QString::fromStdString(
        ProposedName(proposedName.toStdString(), placeholder.toStdString(), static_cast<std::size_t>(longestName_))));
    nameEdit_->setFocus();
  } else {
    nameEdit_->setText(QString::fromStdString(MemberName(memberLine_)));
    for (QWidget* locked : {static_cast<QWidget*>(nameEdit_), static_cast<QWidget*>(nameLabel_),
                            static_cast<QWidget*>(againEdit_), static_cast<QWidget*>(againLabel_)})
      locked->setEnabled(false);
    passwordEdit_->setFocus();
  }
}

void TFormPassword::BuildControls() {
  nameLabel_ = AddLabel(MessageId::EnterYourName, {24, 110});
  nameEdit_ = MakeWelcomeEdit(this, "Edit1", {24, 135, 185, 26}, longestName_, 17);
  AddLabel(MessageId::EnterYourPassword, {24, 165});
  passwordEdit_ = MakeWelcomeEdit(this, "Edit2", {56, 190, 121, 26}, kPasswordLength, 17, true);
  againLabel_ = AddLabel(MessageId::EnterPasswordAgain, {16, 220});
  againEdit_ = MakeWelcomeEdit(this, "Edit3", {56, 245, 121, 26}, kPasswordLength, 17, true);
  const int errorTop = lan_ ? 435 : 272;
  errorLine_ = MakeWelcomeLabel(this, QString(), {16, errorTop}, kWelcomeErrorColour);
  errorLine_->setObjectName(QStringLiteral("Label4"));
  errorLine_->resize(errorLine_->width(), kErrorHeight);  // the last line of the form
  errorLine_->hide();

  const int buttonTop = lan_ ? 420 : 240;
  ok_ = ui::MakeDialogButton(this, "Button1", MessageId::Ok, {244, buttonTop, 90, 30}, Qt::white);
  cancel_ = ui::MakeDialogButton(this, "Button2", MessageId::Cancel, {340, buttonTop, 90, 30}, Qt::white);
  ok_->setDefault(true);  // Enter in any box confirms
  cancel_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &TFormPassword::Confirm);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFormPassword::TypedName() const { return nameEdit_->text(); }

void TFormPassword::Confirm() {
  const std::string name = nameEdit_->text().toStdString();
  const std::string password = passwordEdit_->text().toStdString();
  std::optional<CurrentPlayer> player;
  if (mode_ == kNewPlayerMode) {
    if (const auto refusal = NewPlayerRefusal(name, password, againEdit_->text().toStdString())) {
      Refuse(*refusal, *refusal == MessageId::IncorrectName ? nameEdit_ : passwordEdit_);
      return;
    }
    player = NewPlayerRecord(name, password);
  } else {
    player = MemberRecordFor(memberLine_, password);
    if (!player) {
      Refuse(MessageId::IncorrectPassword, passwordEdit_);
      return;
    }
  }
  if (lan_ && !Connect(*player)) return;
  result_ = std::move(player);
  accept();
}

QLabel* TFormPassword::AddLabel(MessageId text, QPoint at) {
  labels_.push_back(MakeWelcomeLabel(this, ui::WordText(text), at, kWelcomeLabelColour));
  return labels_.back();
}

void TFormPassword::Refuse(MessageId message, QLineEdit* focus) {
  const QString text = ui::WordText(message);
  errorLine_->setFont(ui::FittedFont(ui::SerifRoleFont(kErrorPixels), text, errorLine_->contentsRect().width()));
  errorLine_->setText(text);
  errorLine_->show();
  focus->setFocus();
  focus->selectAll();
}

void TFormPassword::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  DrawHeader(painter);
  painter.fillRect(kDivider, kDividerColour);
  // Where the key animation of the graphics library plays; the four suits
  // keep the place until it comes.
  QFont suitsFont = ui::SerifRoleFont(46);
  suitsFont.setFamily(QStringLiteral("DejaVu Sans"));
  painter.setFont(suitsFont);
  const QString suits[] = {QStringLiteral("\u2660"), QStringLiteral("\u2665"), QStringLiteral("\u2666"),
                           QStringLiteral("\u2663")};
  const QColor colours[] = {Qt::black, QColor(0xC0, 0x00, 0x00), QColor(0xC0, 0x00, 0x00), Qt::black};
  const int step = kEmblem.width() / 4;
  for (int i = 0; i < 4; ++i) {
    painter.setPen(colours[i]);
    painter.drawText(QRect(kEmblem.left() + i * step, kEmblem.top(), step, kEmblem.height()), Qt::AlignCenter,
                     suits[i]);
  }
}

void TFormPassword::DrawHeader(QPainter& painter) const {
  if (ribbon_.isNull())
    DrawRibbon(painter, kHeader);
  else
    painter.drawImage(kHeader.topLeft(), ribbon_);
  const QString header = ui::WordText(MessageId::WelcomeHeader);
  painter.setFont(HeaderFont(header));
  const QRect textArea(kHeader.left(), kHeader.top() + kHeaderTextTop, kHeader.width(), kHeader.height() - 24);
  const QColor yellow(0xFF, 0xFF, 0x00);
  painter.setPen(QColor(yellow.red() / 2, yellow.green() / 2, yellow.blue() / 2));  // the shadow, drawn first
  painter.drawText(textArea.translated(1, 1), Qt::AlignHCenter | Qt::AlignVCenter, header);
  painter.setPen(yellow);
  painter.drawText(textArea, Qt::AlignHCenter | Qt::AlignVCenter, header);
}

std::optional<CurrentPlayer> TFormPassword::AskMemberPassword(QWidget* parent, int slot,
                                                              std::string_view memberLine, const QImage& ribbon) {
  TFormPassword dialog(parent, slot, memberLine, QString(), ribbon);
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

std::optional<CurrentPlayer> TFormPassword::AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                         int longestName, const QImage& ribbon) {
  TFormPassword dialog(parent, kNewPlayerMode, {}, proposedName, ribbon, nullptr, longestName);
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

std::optional<CurrentPlayer> TFormPassword::AskNetworkPlayer(QWidget* parent, int mode, std::string_view memberLine,
                                                             const QString& proposedName, LanSetUp& lan,
                                                             const QImage& ribbon) {
  TFormPassword dialog(parent, mode, memberLine, proposedName, ribbon, &lan);
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

}  // namespace brisknot::net
