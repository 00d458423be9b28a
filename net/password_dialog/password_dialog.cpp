/*
 * Builds and runs the welcome dialog. The constructor lays out controls at fixed pixel positions,
 * adds the network controls on a taller form when a LanSetUp is given, then fills the name box:
 * the proposed name for a new player, or the member's name, locked along with the repeat box, for
 * a member slot. Confirm checks the entries and builds the player record; in network mode it also
 * calls Connect, and only then stores the result and accepts. Each refusal shows the single error
 * line and returns focus to the box at fault. The three static Ask functions run the dialog
 * modally.
 */
#include "net/password_dialog/password_dialog.h"

#include <QLabel>
#include <QLineEdit>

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
constexpr int kErrorPixels = 16;
constexpr int kErrorHeight = 20;

}  // namespace

TFormPassword::TFormPassword(QWidget* parent, int mode, std::string_view memberLine, const QString& proposedName,
                             WelcomeDesign design, LanSetUp* lan, int longestName)
    : QDialog(parent),
      mode_(mode),
      memberLine_(memberLine),
      design_(std::move(design)),
      lan_(lan),
      longestName_(lan ? kNetworkNameLength : longestName) {
  setObjectName(QStringLiteral("FormPassword"));
  setWindowTitle(ui::WordText(MessageId::WelcomeTitle));
  dialogs::WithoutResizeButtons(*this);
  setFixedSize(kClientWidth, lan_ ? kNetworkClientHeight : kClientHeight);
  BuildControls();
  // FitLabelColumn runs after both builders, so it sees every label added through AddLabel.
  if (lan_) BuildNetworkControls();
  FitLabelColumn(labels_);
  WearDesign();
  BuildEmblem();

  // ProposedName gets the suggested name, this placeholder and the length limit.
  const QString placeholder = ui::WordText(MessageId::MrX);
  if (mode_ == kNewPlayerMode) {
    nameEdit_->setText(QString::fromStdString(
        ProposedName(proposedName.toStdString(), placeholder.toStdString(), static_cast<std::size_t>(longestName_))));
    nameEdit_->setFocus();
  } else {
    nameEdit_->setText(QString::fromStdString(MemberName(memberLine_)));
    // A member's name cannot change and needs no repeated password, so those boxes and their
    // labels are disabled.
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
  // The error line sits last on the form: 435 plus its height 20 reaches the network form's 455,
  // and 272 plus 20 stays inside 295.
  const int errorTop = lan_ ? 435 : 272;
  errorLine_ = MakeWelcomeLabel(this, QString(), {16, errorTop}, kWelcomeErrorColour);
  errorLine_->setObjectName(QStringLiteral("Label4"));
  errorLine_->resize(errorLine_->width(), kErrorHeight);  // the last line of the form
  errorLine_->hide();

  // The buttons move down in network mode below the network controls.
  const int buttonTop = lan_ ? 420 : 240;
  ok_ = ui::MakeDialogButton(this, "Button1", MessageId::Ok, {244, buttonTop, 90, 30}, Qt::white);
  cancel_ = ui::MakeDialogButton(this, "Button2", MessageId::Cancel, {340, buttonTop, 90, 30}, Qt::white);
  ok_->setDefault(true);  // Enter in any box confirms
  // Cancel must not become the default when focused, or Enter on it would cancel instead of
  // confirming.
  cancel_->setAutoDefault(false);
  // The click effect is optional in the design; without it the buttons are left as built.
  if (design_.clickEffectFirst) design_.clickEffectFirst({ok_, cancel_});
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
      // A bad name returns focus to the name box; every other refusal goes to the password box.
      Refuse(*refusal, *refusal == MessageId::IncorrectName ? nameEdit_ : passwordEdit_);
      return;
    }
    player = NewPlayerRecord(name, password);
  } else {
    // No record means the password does not match the member's line.
    player = MemberRecordFor(memberLine_, password);
    if (!player) {
      Refuse(MessageId::IncorrectPassword, passwordEdit_);
      return;
    }
  }
  // A failed connection leaves the dialog open with no result stored.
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
  // The font is shrunk to fit the message within the error line's width.
  errorLine_->setFont(ui::FittedFont(ui::SerifRoleFont(kErrorPixels), text, errorLine_->contentsRect().width()));
  errorLine_->setText(text);
  errorLine_->show();
  focus->setFocus();
  // The whole entry is selected so that typing replaces it.
  focus->selectAll();
}

std::optional<CurrentPlayer> TFormPassword::AskMemberPassword(QWidget* parent, int slot,
                                                              std::string_view memberLine, const WelcomeDesign& design) {
  // The slot is passed as the mode, with no proposed name and no network set-up.
  TFormPassword dialog(parent, slot, memberLine, QString(), design);
  // The dialog lives on the stack, so its result is copied out before it is destroyed.
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

std::optional<CurrentPlayer> TFormPassword::AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                         int longestName, const WelcomeDesign& design) {
  // A null LanSetUp keeps the dialog out of network mode, so longestName applies.
  TFormPassword dialog(parent, kNewPlayerMode, {}, proposedName, design, nullptr, longestName);
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

std::optional<CurrentPlayer> TFormPassword::AskNetworkPlayer(QWidget* parent, int mode, std::string_view memberLine,
                                                             const QString& proposedName, LanSetUp& lan,
                                                             const WelcomeDesign& design) {
  TFormPassword dialog(parent, mode, memberLine, proposedName, design, &lan);
  return dialog.exec() == QDialog::Accepted ? dialog.Result() : std::nullopt;
}

}  // namespace brisknot::net
