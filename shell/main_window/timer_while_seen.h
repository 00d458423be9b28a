#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace brisknot::shell {

// Holds a timer while its window cannot be seen (hidden or minimized) and
// lets it run again once the window shows: what it animates would be drawn
// for no one. The timer comes back only when `wanted` still asks for it.
class TimerWhileSeen : public QObject {
 public:
  TimerWhileSeen(QWidget& window, QTimer& timer, std::function<bool()> wanted);

  bool holding() const { return holding_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Seen() const;
  void Follow();

  QWidget& window_;
  QTimer& timer_;
  std::function<bool()> wanted_;
  bool holding_ = false;
};

}  // namespace brisknot::shell
