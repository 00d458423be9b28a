#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>
#include <string_view>

#include "online/chat_window/chat_list_picture.h"
#include "online/news/club_bulletins.h"
#include "ui/window_design/window_design.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace brisknot::button {
class TQelCardsButton;
}

namespace brisknot::chat {

class PictureButton;

// What the chat window needs of the program.
struct ChatWindowHost {
  ui::DesignHost design;
  news::ClubBulletins& bulletins;                    // the room, its link and what was seen
  std::function<void(std::string_view)> sound;       // an effect by name
  std::function<void(QWidget* over)> openPassport;   // the Passport window, modal
};

// "Qel Games Chat": the ten newest messages of the club's room, a line of at
// most 80 characters to post one, and the two choices the chat file keeps.
// A player may post once and refresh by hand once in every 15 seconds.
// Escape or "Close" closes; the newest message read then counts as seen.
class TFormChat : public QDialog {
 public:
  static constexpr int kRefreshMs = 15'000;
  static constexpr int kLineLength = 80;

  explicit TFormChat(ChatWindowHost host, QWidget* parent = nullptr);
  ~TFormChat() override;

  // The 15-second tick: refreshing, posting and turning the list may be done again.
  void RefreshTick();
  // The list as last drawn.
  QImage ListPicture() const;

 protected:
  void done(int result) override;

 private:
  void PlaceControls(int listTop);
  void PaintGlow();
  void DrawList();
  void Send();
  void EnableLine();
  // The account's identity while logged in, else the Passport's.
  news::ChatAuthor Author() const;
  void ShowPassport();

  ChatWindowHost host_;
  ChatListArt art_;
  QLabel* list_;
  PictureButton* refresh_;
  QLineEdit* line_;
  button::TQelCardsButton* send_;
  QCheckBox* bottom_;
  QCheckBox* autoOpen_;
  QTimer timer_;
};

}  // namespace brisknot::chat
