#pragma once

// TFormPassword, the welcome dialog that establishes who plays: a club member
// (the name is locked, the password is checked against the member's line) or
// a new player, who types a name and a password twice. The new-player form
// also renames the current player. The network game adds its own controls
// below the password boxes in a later stage; this form keeps the layout
// without them.

#include <QDialog>
#include <QImage>

#include <optional>
#include <string>
#include <string_view>

#include "net/password_dialog/password_rules.h"

class QLabel;
class QLineEdit;

namespace brisknot::net {

class TFormPassword : public QDialog {
  Q_OBJECT

 public:
  // The dialog's modes: a member slot 1 to 5, or a new player.
  static constexpr int kNewPlayerMode = 6;

  // `memberLine` is the member's 59-character club line in modes 1 to 5 and
  // ignored in the new-player mode, where `proposedName` (the name setting, or
  // the current player's name when renaming) fills the name box. `ribbon` is
  // the header ribbon; a drawn one stands in when it is null.
  TFormPassword(QWidget* parent, int mode, std::string_view memberLine, const QString& proposedName,
                const QImage& ribbon);

  // The record, once the dialog was confirmed.
  const std::optional<CurrentPlayer>& Result() const { return result_; }
  // The name as typed: it becomes the name setting.
  QString TypedName() const;

  // Shows the dialog modally; the record when the member's password matched.
  static std::optional<CurrentPlayer> AskMemberPassword(QWidget* parent, int slot, std::string_view memberLine,
                                                        const QImage& ribbon = {});
  // Shows the dialog modally; the record when a valid name and password were given.
  static std::optional<CurrentPlayer> AskNewPlayer(QWidget* parent, const QString& proposedName,
                                                   const QImage& ribbon = {});

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void Confirm();
  void Refuse(words::MessageId message, QLineEdit* focus);
  void DrawHeader(QPainter& painter) const;

  const int mode_;
  const std::string memberLine_;
  const QImage ribbon_;
  QLineEdit* nameEdit_ = nullptr;
  QLineEdit* passwordEdit_ = nullptr;
  QLineEdit* againEdit_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* againLabel_ = nullptr;
  QLabel* errorLine_ = nullptr;
  std::optional<CurrentPlayer> result_;
};

}  // namespace brisknot::net
