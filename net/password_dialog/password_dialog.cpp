#include "net/password_dialog/password_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "settings/words/words.h"
#include "table/button/font_substitution.h"
#include "table/button/qel_cards_button.h"

namespace brisknot::net {

namespace {

using words::MessageId;

// The form without the network controls; positions in pixels, not scaled.
constexpr int kClientWidth = 440;
constexpr int kClientHeight = 295;
constexpr QRect kHeader(70, 5, 300, 64);
constexpr QRect kDivider(5, 75, 430, 6);
constexpr QRect kEmblem(245, 115, 180, 100);
constexpr int kHeaderTextTop = 10;
constexpr int kHeaderFontPixels = 34;
constexpr int kHeaderTextWidth = 230;  // the ribbon's folds take the rest

const QColor kLabelColour(0x00, 0x00, 0xFF);
const QColor kErrorColour(0xFF, 0x00, 0x00);
const QColor kDividerColour(0xC0, 0x00, 0x00);

QString Text(MessageId id) {
  const std::string_view text = words::Word(id);
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QFont RoleFont(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return fonts::DrawingFont(font);
}

QFont SerifFont(int pixels, bool bold = false) { return RoleFont("Times New Roman", pixels, bold); }
QFont DecorativeFont(int pixels) { return RoleFont("Comic Sans MS", pixels, true); }

// Long translations of the greeting shrink until they fit the ribbon.
QFont HeaderFont(const QString& header) {
  QFont font = SerifFont(kHeaderFontPixels, true);
  while (font.pixelSize() > 12 && QFontMetrics(font).horizontalAdvance(header) > kHeaderTextWidth)
    font.setPixelSize(font.pixelSize() - 1);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QPoint at, const QColor& colour, int pixels) {
  auto* label = new QLabel(text, parent);
  label->setFont(SerifFont(pixels));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(at);
  label->adjustSize();
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, int maxLength, bool secret) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFont(SerifFont(17, true));
  edit->setMaxLength(maxLength);
  edit->setGeometry(geometry);
  if (secret) {
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));  // "#"
  }
  return edit;
}

button::TQelCardsButton* MakeButton(QWidget* parent, const char* name, MessageId caption, QPoint at) {
  auto* button = new button::TQelCardsButton(Text(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFont(DecorativeFont(20));
  button->SetColorSB(button::TColorSB::DRed);
  button->SetFontColor(Qt::white);
  button->SetLightFont(true);
  button->SetColorMouse(Qt::yellow);
  button->setGeometry(at.x(), at.y(), 90, 30);
  return button;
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
                             const QImage& ribbon)
    : QDialog(parent), mode_(mode), memberLine_(memberLine), ribbon_(ribbon) {
  setObjectName(QStringLiteral("FormPassword"));
  setWindowTitle(Text(MessageId::WelcomeTitle));
  setFixedSize(kClientWidth, kClientHeight);
  fonts::EnsureSubstituteFontsLoaded();
  BuildControls();

  const QString placeholder = Text(MessageId::MrX);
  if (mode_ == kNewPlayerMode) {
    nameEdit_->setText(QString::fromStdString(ProposedName(proposedName.toStdString(), placeholder.toStdString())));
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
  nameLabel_ = MakeLabel(this, Text(MessageId::EnterYourName), {24, 110}, kLabelColour, 18);
  nameEdit_ = MakeEdit(this, "Edit1", {24, 135, 185, 26}, kNameLength, false);
  MakeLabel(this, Text(MessageId::EnterYourPassword), {24, 165}, kLabelColour, 18);
  passwordEdit_ = MakeEdit(this, "Edit2", {56, 190, 121, 26}, kPasswordLength, true);
  againLabel_ = MakeLabel(this, Text(MessageId::EnterPasswordAgain), {16, 220}, kLabelColour, 18);
  againEdit_ = MakeEdit(this, "Edit3", {56, 245, 121, 26}, kPasswordLength, true);
  errorLine_ = MakeLabel(this, QString(), {16, 272}, kErrorColour, 16);
  errorLine_->setObjectName(QStringLiteral("Label4"));
  errorLine_->setFixedWidth(220);
  errorLine_->hide();

  auto* ok = MakeButton(this, "Button1", MessageId::Ok, {244, 240});
  auto* cancel = MakeButton(this, "Button2", MessageId::Cancel, {340, 240});
  ok->setDefault(true);  // Enter in any box confirms
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &TFormPassword::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFormPassword::TypedName() const { return nameEdit_->text(); }

void TFormPassword::Confirm() {
  const std::string name = nameEdit_->text().toStdString();
  const std::string password = passwordEdit_->text().toStdString();
  if (mode_ == kNewPlayerMode) {
    if (const auto refusal = NewPlayerRefusal(name, password, againEdit_->text().toStdString())) {
      Refuse(*refusal, *refusal == MessageId::IncorrectName ? nameEdit_ : passwordEdit_);
      return;
    }
    result_ = NewPlayerRecord(name, password);
  } else {
    result_ = MemberRecordFor(memberLine_, password);
    if (!result_) {
      Refuse(MessageId::IncorrectPassword, passwordEdit_);
      return;
    }
  }
  accept();
}

void TFormPassword::Refuse(MessageId message, QLineEdit* focus) {
  errorLine_->setText(Text(message));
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
  painter.setFont(RoleFont("DejaVu Sans", 46, false));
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
  const QString header = Text(MessageId::WelcomeHeader);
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
                                                         const QImage& ribbon) {
  TFormPassword dialog(parent, kNewPlayerMode, {}, proposedName, ribbon);
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

}  // namespace brisknot::net
