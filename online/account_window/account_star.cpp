#include "online/account_window/account_star.h"

#include <QEvent>

namespace brisknot::online {
namespace {

using account::AccountState;

constexpr int kStarSize = 48;
constexpr int kMargin = 8;

}  // namespace

QString AccountStarName(AccountState state) {
  switch (state) {
    case AccountState::kLoggedIn:
      return "StarY0";
    case AccountState::kRated:
      return "StarG0";
    case AccountState::kLoggedOut:
      break;
  }
  return "StarR0";
}

AccountStar::AccountStar(const resources::ResourceContainer& builtIn, QWidget* page)
    : QLabel(page), builtIn_(builtIn) {
  setObjectName("AccountStar");
  setFixedSize(kStarSize, kStarSize);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setMovie(&movie_);
  page->installEventFilter(this);
  KeepInCorner();
}

void AccountStar::Show(AccountState state) {
  const QString name = AccountStarName(state);
  if (name == shown_) return;
  shown_ = name;
  movie_.stop();
  buffer_.close();
  gif_ = builtIn_.Data(name).value_or(QByteArray());
  buffer_.setData(gif_);
  movie_.setDevice(&buffer_);
  movie_.start();
}

bool AccountStar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) KeepInCorner();
  return QLabel::eventFilter(watched, event);
}

void AccountStar::KeepInCorner() {
  move(parentWidget()->width() - kStarSize - kMargin, parentWidget()->height() - kStarSize - kMargin);
}

}  // namespace brisknot::online
