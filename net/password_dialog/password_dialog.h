#pragma once

// TFormPassword, the welcome dialog that establishes who plays: a club member
// (the name is locked, the password is checked against the member's line) or
// a new player, who types a name and a password twice. The new-player form
// also renames the current player. In a network game it also asks whether
// this computer creates the game or joins one, starts the connection and
// waits in TFormWait until the match can begin.

#include <QDialog>

#include <functional>
#include <QImage>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/lan_connection.h"
#include "net/password_dialog/password_rules.h"
#include "net/password_dialog/welcome_design.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace brisknot::button {
class TQelCardsButton;
}

namespace brisknot::net {

// What the network mode starts and remembers. The address and port are the
// remembered ones; a confirmed dialog leaves the typed ones here.
struct LanSetUp {
  LanConnection* connection = nullptr;
  std::string address = "127.0.0.1";
  std::string port = "25666";
  QImage waitBackground;  // the waiting dialog's decorated look, when present
  // This computer's address as the outside world sees it, asked of the club's
  // web site (with its deadline); empty when unknown.
  std::function<std::string()> outsideAddress;
};

class TFormPassword : public QDialog {
  Q_OBJECT

 public:
  // The dialog's modes: a member slot 1 to 5, or a new player.
  static constexpr int kNewPlayerMode = 6;
  static constexpr int kOwnAddressBoxes = 6;

  // `memberLine` is the member's 59-character club line in modes 1 to 5 and
  // ignored in the new-player mode, where `proposedName` (the name setting, or
  // the current player's name when renaming) fills the name box. `design` is
  // the look it wears; a drawn ribbon stands in for a missing one. With `lan` the
  // dialog is in network mode. `longestName` bounds a name typed without
  // network mode (a LAN player renamed during the match keeps to the
  // network's length).
  TFormPassword(QWidget* parent, int mode, std::string_view memberLine, const QString& proposedName,
                WelcomeDesign design, LanSetUp* lan = nullptr, int longestName = kNameLength);

  // The record, once the dialog was confirmed (in network mode: and the
  // connection made).
  const std::optional<CurrentPlayer>& Result() const { return result_; }
  // The name as typed: it becomes the name setting.
  QString TypedName() const;

  // Shows the dialog modally; the record when the member's password matched.
  static std::optional<CurrentPlayer> AskMemberPassword(QWidget* parent, int slot, std::string_view memberLine,
                                                        const WelcomeDesign& design = {});
  // Shows the dialog modally; the record when a valid name and password were given.
  static std::optional<CurrentPlayer> AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                   int longestName = kNameLength, const WelcomeDesign& design = {});
  // Shows the dialog modally in network mode for a member slot or a new
  // player; the record once the other player is there.
  static std::optional<CurrentPlayer> AskNetworkPlayer(QWidget* parent, int mode, std::string_view memberLine,
                                                       const QString& proposedName, LanSetUp& lan,
                                                       const WelcomeDesign& design = {});

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void BuildNetworkControls();
  void Confirm();
  // Network mode: checks the address and port, starts the connection and
  // waits for the other player. True when the match can begin.
  bool Connect(const CurrentPlayer& player);
  void ChooseRole(bool client);
  void FilterAddress();
  void FilterPort();
  void ShowOwnAddresses();
  // A label of the left column, in the column's common font.
  QLabel* AddLabel(words::MessageId text, QPoint at);
  void Refuse(words::MessageId message, QLineEdit* focus);
  // The look's colours on the controls (password_dialog_look.cpp).
  void WearDesign();
  void DrawHeader(QPainter& painter) const;
  void BuildEmblem();

  const int mode_;
  const std::string memberLine_;
  const WelcomeDesign design_;
  LanSetUp* const lan_;
  const int longestName_;
  QLineEdit* nameEdit_ = nullptr;
  QLineEdit* passwordEdit_ = nullptr;
  QLineEdit* againEdit_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* againLabel_ = nullptr;
  QLabel* errorLine_ = nullptr;
  std::vector<QLabel*> labels_;
  button::TQelCardsButton* ok_ = nullptr;
  button::TQelCardsButton* cancel_ = nullptr;

  // The network controls.
  QRadioButton* serverChoice_ = nullptr;
  QRadioButton* clientChoice_ = nullptr;
  QLabel* addressLabel_ = nullptr;
  QLineEdit* addressEdit_ = nullptr;
  QLineEdit* portEdit_ = nullptr;
  std::array<QLineEdit*, kOwnAddressBoxes> ownAddresses_{};
  std::string rememberedAddress_;
  std::string rememberedPort_;

  std::optional<CurrentPlayer> result_;
};

}  // namespace brisknot::net
