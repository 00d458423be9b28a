#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QLabel>
#include <QMovie>

#include "online/account_window/account_desk.h"
#include "resources/runtime/resource_container.h"

namespace brisknot::online {

// The account state's twinkling star, kept in the lower right corner of the
// page it is put on.
class AccountStar : public QLabel {
 public:
  AccountStar(const resources::ResourceContainer& builtIn, QWidget* page);

  // Plays the state's star; the same state leaves the running one alone.
  void Show(account::AccountState state);
  const QString& shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void KeepInCorner();

  const resources::ResourceContainer& builtIn_;
  QByteArray gif_;
  QBuffer buffer_;
  QMovie movie_;
  QString shown_;
};

// The star of an account state: red, yellow or green.
QString AccountStarName(account::AccountState state);

}  // namespace brisknot::online
