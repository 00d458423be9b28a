#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <array>
#include <vector>

#include "platform/cursors/animated_cursor.h"
#include "ui/button/qel_cards_button.h"
#include "club_files/club_lines.h"
#include "table/game_table/element_painters.h"
#include "ui/layout/window_scale.h"
#include "shell/menu/menu_action.h"
#include "shell/menu/menu_animation.h"
#include "shell/menu/icon_focus_mark.h"
#include "shell/menu/menu_calendar.h"
#include "shell/menu/side_picture.h"
#include "resources/runtime/table_background.h"

class QPainter;

namespace brisknot::shell {

// What the menu is built for.
struct MenuLook {
  layout::WindowScale scale;
  QSize client;
  const resources::TableBackground* background = nullptr;
  QString languageSuffix;  // "Eng", "Rus", ...
  bool networkMode = false;
  bool cardsDesign = false;
  bool newStyleButtons = false;
  bool animations = true;
  int titleStyle = 1;
  int viewMode = 1;  // 1 scores, 2 ratings
  std::array<QString, club_files::kMemberSlots> members;
  table::FontRole decor{QStringLiteral("Comic Sans MS")};  // the menu buttons
  table::FontRole memberList{QStringLiteral("Fixedsys")};  // the member list: "fixed" in size 1, else "conew"
  platform::AnimatedCursor* handCursor = nullptr;  // over the title and the icons
};

// The home screen: titles, the club's member list, the menu buttons, the two
// alternating animations, the side pictures with their lamps and the icons.
class MenuScreen : public QWidget {
  Q_OBJECT

 public:
  explicit MenuScreen(QWidget* parent = nullptr);
  ~MenuScreen() override;

  // Builds every control for the look (EnterMenu's layout).
  void Build(const MenuLook& look);
  // One step of the main loop: the lamps, and the running animation when its
  // frame is due. The animations keep no timers of their own, and a step
  // repaints only the lamps and frame pixels that change.
  void MenuTick(int elapsedMs);
  // The frames of the two animations (for tests and the performance check).
  int AnimationFrame(int which) const;
  button::TQelCardsButton* MemberButton(int slot) const { return members_[slot - 1]; }
  button::TQelCardsButton* NewPlayerButton() const { return newPlayer_; }
  button::TQelCardsButton* OptionsButton() const { return options_; }
  button::TQelCardsButton* HistoryButton() const { return history_; }
  int LampPhase() const { return lampPhase_; }
  MenuCalendar& Calendar() const { return *calendar_; }

 Q_SIGNALS:
  void MemberClicked(int slot);
  void ActionChosen(MenuAction action);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  button::TQelCardsButton* MakeButton(const QString& caption);
  void StyleButton(button::TQelCardsButton* button, button::TColorSB classic, const QColor& text) const;
  // The background with the animations' frames behind them, and a piece of it.
  void PaintBackdrop(QPainter& painter) const;
  QPixmap Backdrop(const QRect& area) const;
  void PlaceTitles();
  void PlaceButtons();
  void LoadAnimations();
  void PlaceAnimations();
  void PlaceSidePictures();
  void PlaceIcons();
  void AdvanceAnimation(int elapsedMs);
  int X(double x) const { return layout::RoundHalfEven(look_.scale.kx * x); }
  int Y(double y) const { return layout::RoundHalfEven(look_.scale.ky * y); }
  // The controls the keyboard reaches, in the order it walks them.
  std::vector<QWidget*> KeyboardOrder() const;
  void ChooseFocused();
  static MenuAction IconAction(size_t index);

  MenuLook look_;
  QLabel* title_;
  QLabel* caption_;
  QLabel* elite_;
  button::TQelCardsButton* header_;
  std::array<button::TQelCardsButton*, club_files::kMemberSlots> members_{};
  button::TQelCardsButton* newPlayer_;
  button::TQelCardsButton* topTen_;
  button::TQelCardsButton* history_;
  button::TQelCardsButton* options_;
  button::TQelCardsButton* mode_;
  button::TQelCardsButton* exit_;
  std::array<MenuAnimation*, 2> animations_{};
  std::array<QImage, 2> animationFrames_;  // PngMenu1/2, drawn behind the animations
  int runningAnimation_ = 0;
  int animationElapsedMs_ = 0;  // time the running animation's frame has been shown
  MenuCalendar* calendar_;
  SidePicture* left_;
  SidePicture* right_;
  std::vector<QLabel*> icons_;
  IconFocusMark* iconMark_;
  int lampPhase_ = 0;
};

}  // namespace brisknot::shell
