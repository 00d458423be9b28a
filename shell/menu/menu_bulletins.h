#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "online/chat_window/chat_window.h"
#include "online/club/club_link.h"
#include "online/news/bulletin_polling.h"
#include "online/news/club_bulletins.h"
#include "ui/window_design/window_design.h"

namespace brisknot::shell {

class MenuScreen;

// A siren of the menu: a beacon that turns its light while it has news. The
// light turns with the menu's steps, so it stands still off the menu and its
// frames are painted together with the menu's lamps.
class Siren : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kFrameMs = 100;

  // `picture`: the built-in animation it shows.
  Siren(const char* name, const char* picture, QWidget* menu);
  void Animate(bool on);
  bool animating() const { return animating_; }
  // A step of the menu: while animating, a new frame each kFrameMs.
  void Advance(int elapsedMs);
  std::size_t frame() const { return frame_; }

 Q_SIGNALS:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowFrame(std::size_t frame);

  std::vector<QPixmap> frames_;
  std::size_t frame_ = 0;
  int elapsedMs_ = 0;  // since the frame shown came
  bool animating_ = false;
};

// The club's news and chat on the menu: the two sirens (on their panel in
// the large menus), the checks when the menu is entered and every few ticks
// of the 10-second timer, the news page in the browser and the chat window.
// A club that has not answered a check in this run is not polled: the timer
// stops at the first check it does not answer, and the checks at the menu's
// entry start it again once the club answers them.
class MenuBulletins : public QObject {
 public:
  static constexpr int kTimerCalMs = 10'000;

  struct Hooks {
    std::function<void(std::string_view)> sound;
    std::function<void(const QUrl&)> openUrl;
    std::function<void(QWidget* over)> openPassport;  // modal
    std::function<news::PollingScene()> scene;        // where the window stands
    std::function<double()> scale;                    // the window's general scale k
  };

  MenuBulletins(QWidget& window, MenuScreen& menu, club::ClubLink& link, const std::filesystem::path& familyFolder,
                ui::DesignHost design, Hooks hooks);

  // The 10-second timer runs from now on.
  void Start();
  bool polling() const { return timerCal_.isActive(); }
  // The menu was built; `entering` when it was not showing before: the
  // news and the chat are checked then.
  void MenuEntered(bool entering);
  // A step of the menu's main loop: the sirens' lights.
  void MenuTick(int elapsedMs);
  // A tick of the 10-second timer: the polling of the news and the chat.
  void TimerCalTick();
  // The news siren: the page in the browser, seen from now on.
  void OpenNews();
  // The chat siren and the popup's "Chat": the chat window, unless the club paused the chat.
  void OpenChat();

  news::ClubBulletins& bulletins() { return bulletins_; }
  chat::TFormChat* chatWindow() const { return chat_; }
  const Siren& newsSiren() const { return *newsSiren_; }
  const Siren& chatSiren() const { return *chatSiren_; }
  const QLabel& panel() const { return *panel_; }

 private:
  void ShowIndicators();

  QWidget& window_;
  MenuScreen& menu_;
  news::ClubBulletins bulletins_;
  news::BulletinPolling polling_;
  ui::DesignHost design_;
  Hooks hooks_;
  QTimer timerCal_;
  bool started_ = false;
  QLabel* panel_;  // ImNews
  Siren* newsSiren_;
  Siren* chatSiren_;
  QPointer<chat::TFormChat> chat_;
};

}  // namespace brisknot::shell
