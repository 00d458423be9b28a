#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include "net/password_dialog/lan_entry_rules.h"
#include "net/password_dialog/password_dialog.h"
#include "net/password_dialog/welcome_controls.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"
#include "net/wait_dialog/wait_dialog.h"
#include "platform/codepage.h"
#include "ui/button/qel_cards_button.h"

// The welcome dialog's network game: the role, the server's address and port,
// this computer's own addresses, and the start of the connection.
namespace brisknot::net {

namespace {

using words::MessageId;

constexpr int kAddressLength = 20;
constexpr int kPortLength = 5;

std::vector<std::string> InterfaceAddresses() {
  std::vector<std::string> addresses;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) addresses.push_back(address.toString().toStdString());
  }
  return addresses;
}

// Both choices in one font, small enough for the longer one beside its mark.
void FitChoices(QGroupBox& group) {
  group.layout()->activate();
  const QList<QRadioButton*> choices = group.findChildren<QRadioButton*>();
  QFont font = group.font();
  for (const QRadioButton* choice : choices) {
    QStyleOptionButton option;
    option.initFrom(choice);
    const int room = choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice).width();
    font = ui::FittedFont(font, choice->text(), room);
  }
  for (QRadioButton* choice : choices) choice->setFont(font);
}

std::string WithoutTrailingBlanks(const std::string& field) { return field.substr(0, field.find_last_not_of(' ') + 1); }

}  // namespace

void TFormPassword::BuildNetworkControls() {
  rememberedAddress_ = lan_->address;
  rememberedPort_ = lan_->port;

  auto* roles = new QGroupBox(ui::WordText(MessageId::ServerOrClient), this);
  roles->setObjectName(QStringLiteral("RadioGroup1"));
  roles->setGeometry(240, 225, 190, 76);
  roles->setFont(ui::SerifRoleFont(14));
  serverChoice_ = new QRadioButton(ui::WordText(MessageId::ServerCreatesGame), roles);
  clientChoice_ = new QRadioButton(ui::WordText(MessageId::ClientEntersGame), roles);
  auto* column = new QVBoxLayout(roles);
  column->setContentsMargins(8, 2, 4, 4);
  column->addWidget(serverChoice_);
  column->addWidget(clientChoice_);
  FitChoices(*roles);
  connect(clientChoice_, &QRadioButton::toggled, this, &TFormPassword::ChooseRole);

  addressLabel_ = AddLabel(MessageId::EnterServerIp, {16, 275});
  addressEdit_ = MakeWelcomeEdit(this, "Edit4", {56, 300, 121, 26}, kAddressLength, 17);
  connect(addressEdit_, &QLineEdit::textEdited, this, &TFormPassword::FilterAddress);
  AddLabel(MessageId::EnterServerPort, {16, 330});
  portEdit_ = MakeWelcomeEdit(this, "Edit5", {56, 355, 121, 24}, kPortLength, 15);
  portEdit_->setText(QString::fromStdString(rememberedPort_));
  connect(portEdit_, &QLineEdit::textEdited, this, &TFormPassword::FilterPort);

  // Matches are played one at a time; the count shows it and cannot change.
  QLabel* countLabel = AddLabel(MessageId::NumberGames, {16, 385});
  auto* count = new QSpinBox(this);
  count->setObjectName(QStringLiteral("SpinEdit1"));
  count->setGeometry(96, 410, 49, 24);  // below its label's line
  count->setFont(ui::SerifRoleFont(15, true));
  count->setRange(1, 30);
  count->setValue(1);
  countLabel->setEnabled(false);
  count->setEnabled(false);

  auto* own = ui::MakeDialogButton(this, "Button3", MessageId::ReceiveIpAddresses, {240, 305, 190, 30}, Qt::white, 16);
  own->setAutoDefault(false);
  connect(own, &QPushButton::clicked, this, &TFormPassword::ShowOwnAddresses);
  for (int i = 0; i < kOwnAddressBoxes; ++i) {
    const QRect place(i < 3 ? 240 : 340, 340 + 25 * (i % 3), 90, 22);
    QLineEdit* box = MakeWelcomeEdit(this, "", place, kAddressLength, 13);
    box->setObjectName(QStringLiteral("EditIP%1").arg(i + 1));
    box->setReadOnly(true);
    box->hide();
    ownAddresses_[std::size_t(i)] = box;
  }
  // The "?" button's router guide is not shipped with this game, so Button4
  // is left out rather than opening nothing.

  serverChoice_->setChecked(true);
  ChooseRole(false);
}

void TFormPassword::ChooseRole(bool client) {
  addressLabel_->setEnabled(client);
  addressEdit_->setEnabled(client);
  addressEdit_->setText(client ? QString::fromStdString(rememberedAddress_) : QString());
}

void TFormPassword::FilterAddress() {
  const std::string typed = addressEdit_->text().toStdString();
  if (!HoldsOnlyDigitsAndPoints(typed)) {
    addressEdit_->setText(QString::fromStdString(rememberedAddress_));
  } else if (clientChoice_->isChecked() && !typed.empty()) {
    rememberedAddress_ = typed;
  }
  errorLine_->hide();
}

void TFormPassword::FilterPort() {
  const std::string typed = portEdit_->text().toStdString();
  if (!HoldsOnlyDigits(typed)) {
    portEdit_->setText(QString::fromStdString(rememberedPort_));
    return;
  }
  // Only a port that can be used is remembered: an empty box or 70000 would
  // otherwise be kept in the settings for the next game.
  if (PortNumber(typed)) rememberedPort_ = typed;
}

void TFormPassword::ShowOwnAddresses() {
  // The club's answer is shown only when it reads as an address: a dead or
  // strange site shows nothing.
  const std::optional<std::string> outside =
      lan_->outsideAddress ? OutsideAddress(lan_->outsideAddress()) : std::nullopt;
  std::vector<std::string> shown =
      AddressesToShow(InterfaceAddresses(), ownAddresses_.size() - (outside ? 1 : 0));
  if (outside) shown.insert(shown.end() - 1, *outside);  // before the loopback
  for (std::size_t i = 0; i < ownAddresses_.size(); ++i) {
    QLineEdit* box = ownAddresses_[i];
    const bool used = i < shown.size();
    box->setText(used ? QString::fromStdString(shown[i]) : QString());
    QString hint;
    if (used && shown[i] == kLoopbackAddress) hint = QStringLiteral("Loop");
    if (used && outside && i + 2 == shown.size()) hint = ui::WordText(MessageId::OutsideAddressHint);
    box->setToolTip(hint);
    box->setVisible(used);
  }
}

bool TFormPassword::Connect(const CurrentPlayer& player) {
  const bool client = clientChoice_->isChecked();
  const std::string address = addressEdit_->text().toStdString();
  if (client && !IsServerAddress(address)) {
    Refuse(MessageId::IncorrectIpAddress, addressEdit_);
    return false;
  }
  const std::string portText = portEdit_->text().toStdString();
  const std::optional<std::uint16_t> port = PortNumber(portText);
  if (!port) {
    Refuse(MessageId::IncorrectPort, portEdit_);
    return false;
  }
  LanConnection& connection = *lan_->connection;
  connection.SetOwnName(QString::fromStdString(platform::Cp1251ToUtf8(WithoutTrailingBlanks(player.name))));
  if (client) {
    connection.Join(QString::fromStdString(address), *port);
    lan_->address = address;
  } else if (!connection.Host(*port)) {
    Refuse(MessageId::IncorrectPort, portEdit_);  // taken by another program
    return false;
  }
  lan_->port = portText;
  errorLine_->hide();
  TFormWait wait(connection, lan_->waitBackground, this, design_.clickEffectFirst);
  // Cancel closes the connection and leaves this dialog open for another try.
  return wait.exec() == QDialog::Accepted;
}

}  // namespace brisknot::net
