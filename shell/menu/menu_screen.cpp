/*
 * Builds and runs the club's main menu: the member list, the menu buttons, the titles, two menu
 * animations, the side pictures with their lamps, the calendar and two columns of icons, all
 * placed through look_.scale. The constructor creates every child once; Build takes a MenuLook,
 * loads the animations on its first call, then places the parts in an order where later steps read
 * earlier results, such as the side pictures asking whether the calendar shows and the dials
 * reading the buttons' tops. Backdrops for the side pictures, animations and dials are cut from
 * the same painting paintEvent draws. MenuTick drives animations, clock and lamps; clicks and
 * focus on the caption and icons come through eventFilter and leave as ActionChosen.
 */
#include "shell/menu/menu_screen.h"

#include <algorithm>
#include <optional>

#include <QMouseEvent>
#include <QPainter>

#include "settings/words/words.h"
#include "ui/accessibility/picture_button.h"
#include "ui/text/word_text.h"
#include "shell/menu/builtin_pictures.h"
#include "shell/menu/title_colour.h"

namespace brisknot::shell {
namespace {

using words::MessageId;

// The frame at which an animation hands over; with animations off both show this frame as a still.
constexpr int kAnimationLastFrame = 25;
// A floor for each frame's delay, so frames that claim zero time cannot keep the loop in
// AdvanceAnimation from ever ending.
constexpr int kShortestFrameDelayMs = 20;
constexpr QSize kAnimationSize{160, 200};
constexpr int kIconSize = 48;
// Rows of each icon column, 53 pixels apart, picked by the icon's row within its column.
constexpr std::array<int, 5> kIconTops{5, 58, 111, 164, 217};

// hintPrefix, when set, is put before the hint in the icon's tooltip; picture and name differ only
// for the account icon.
struct Icon {
  const char* picture;
  const char* name;
  MessageId hint;
  MenuAction action;
  std::optional<MessageId> hintPrefix = std::nullopt;  // "Online-", "World-"
};
// The store icon needs a store link, which this build does not have.
constexpr std::array<Icon, 4> kLeftIcons{
    {{"ImageAdvL1", "ImageAdvL1", MessageId::PlayOurOtherGames, MenuAction::kOtherGames},
     {"ImageAdvL2", "ImageAdvL2", MessageId::Download, MenuAction::kDownload},
     {"ImHp", "ImHp", MessageId::Help, MenuAction::kHelp, MessageId::OnlinePrefix},
     {"ImTR", "ImTR", MessageId::OnlineTournament, MenuAction::kTournament}}};
constexpr std::array<Icon, 4> kRightIcons{
    {{"ImageAdvR1", "ImageAdvR1", MessageId::SupportUs, MenuAction::kSupportUs},
     {"ImageAdvR2", "ImageAdvR2", MessageId::WorldTopTen, MenuAction::kWorldTopTen},
     {"ImageAdvR3", "ImageAdvR3", MessageId::Statistics, MenuAction::kStatistics, MessageId::WorldPrefix},
     {"Account48", "ImAc", MessageId::NotLoggedIn, MenuAction::kAccount}}};

// The icons in their order on the screen: the left column, then the right.
const Icon& IconAt(size_t index) {
  // Indices 0 to 3 are the left column and 4 to 7 the right: index 6 gives kRightIcons[2], the
  // statistics icon.
  return index < kLeftIcons.size() ? kLeftIcons[index] : kRightIcons[index - kLeftIcons.size()];
}

}  // namespace

MenuScreen::MenuScreen(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      caption_(new QLabel(this)),
      elite_(new QLabel(this)),
      header_(MakeButton({})),
      newPlayer_(MakeButton({})),
      topTen_(MakeButton({})),
      history_(MakeButton({})),
      options_(MakeButton({})),
      mode_(MakeButton({})),
      exit_(MakeButton({})),
      calendar_(new MenuCalendar(this)),
      left_(new SidePicture(BuiltInPicture("ImageSvLeft"), kLeftLamps, this)),
      right_(new SidePicture(BuiltInPicture("ImageSvRight"), kRightLamps, this)),
      iconMark_(new IconFocusMark(this)) {
  // StrongFocus lets the menu itself take the keys while no control has focus.
  setFocusPolicy(Qt::StrongFocus);
  for (int i = 0; i < club_files::kMemberSlots; ++i) {
    members_[i] = MakeButton({});
    // Slots are counted from zero here but reported from one: slot 0 emits MemberClicked(1).
    connect(members_[i], &QPushButton::clicked, this, [this, i] { Q_EMIT MemberClicked(i + 1); });
  }
  header_->setEnabled(false);
  header_->SetGrayDis(false);  // the header is never pressed, but reads in its own colour
  const std::pair<QPushButton*, MenuAction> buttons[] = {{newPlayer_, MenuAction::kNewPlayer},
                                                         {exit_, MenuAction::kExit},
                                                         {mode_, MenuAction::kViewMode},
                                                         {options_, MenuAction::kOptions},
                                                         {history_, MenuAction::kHistory},
                                                         {topTen_, MenuAction::kTopTen}};
  for (const auto& [button, action] : buttons) {
    connect(button, &QPushButton::clicked, this, [this, action] { Q_EMIT ActionChosen(action); });
  }
  // A left click on the caption is caught in eventFilter and chosen as the title colour action.
  caption_->installEventFilter(this);

  for (const auto* column : {&kLeftIcons, &kRightIcons}) {
    for (const Icon& icon : *column) {
      auto* label = new QLabel(this);
      label->setPixmap(QPixmap::fromImage(BuiltInPicture(icon.picture)));
      label->setFixedSize(kIconSize, kIconSize);
      label->setObjectName(icon.name);
      // Each icon is filtered for clicks and for focus, which moves the focus mark; TabFocus lets
      // the keyboard reach it.
      label->installEventFilter(this);
      label->setFocusPolicy(Qt::TabFocus);
      accessibility::MakePictureButton(*label);
      icons_.push_back(label);
    }
  }
}

MenuScreen::~MenuScreen() = default;

button::TQelCardsButton* MenuScreen::MakeButton(const QString& caption) {
  auto* button = new button::TQelCardsButton(caption, this);
  // Disabled buttons grey by default; the header turns this off again.
  button->SetGrayDis(true);
  // Reached by the keyboard only, so a click leaves no focus mark behind.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// The animations are read when the menu is first built: the intro does without them.
void MenuScreen::LoadAnimations() {
  for (int i = 0; i < 2; ++i) {
    // The still frame is kept apart from the animation: PaintBackdrop draws it under the
    // animations' places.
    animationFrames_[i] = BuiltInPicture(QString("PngMenu%1").arg(i + 1));
    animations_[i] = new MenuAnimation(DecodeAnimation(BuiltInBytes(QString("GifMenu%1").arg(i + 1))), this);
    animations_[i]->show();
  }
  // On the backdrop under every other control, the first animation first.
  animations_[1]->lower();
  animations_[0]->lower();
}

void MenuScreen::Build(const MenuLook& look) {
  look_ = look;
  // animations_[0] stays null until the first Build, so the animations are loaded only once.
  if (!animations_[0]) LoadAnimations();
  setFixedSize(look.client);
  PlaceTitles();
  PlaceButtons();
  PlaceAnimations();
  // Shown before the side pictures are placed, as PlaceSidePictures moves them outwards when the
  // calendar shows.
  calendar_->ShowCalendar(look.scale);
  PlaceSidePictures();
  PlaceIcons();
  if (look.handCursor) {
    look.handCursor->Wear(caption_);
    for (QLabel* icon : icons_) look.handCursor->Wear(icon);
  }
  // Backdrops are cut only after every move, as each one is painted from the piece under the
  // control's geometry.
  for (SidePicture* side : {left_, right_}) side->SetBackground(Backdrop(side->geometry()));
  for (MenuAnimation* animation : animations_) animation->SetBackground(Backdrop(animation->geometry()));
  // The dials come last: they sit beside the placed side pictures, above the Top Ten and Options
  // buttons.
  calendar_->PlaceDials(look.scale, look.client, left_->geometry(), right_->geometry(), topTen_->y(), options_->y(),
                        [this](const QRect& area) { return Backdrop(area); });
  update();
}

void MenuScreen::PlaceTitles() {
  const layout::WindowScale& s = look_.scale;
  const int h = s.ScaleK(30);
  // The title box is three rows of height h, lifted by a scaled 5 pixels.
  title_->setGeometry(X(230), Y(90) - s.ScaleK(5), X(300), 3 * h);
  title_->setPixmap(QPixmap::fromImage(
      BuiltInPicture("GTitle").scaled(title_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  title_->setAlignment(Qt::AlignCenter);

  // Each title picture is recoloured for the title style, picked by the language suffix and
  // stretched to the scaled box, ignoring its aspect.
  const auto place = [&](QLabel* label, const QString& stem, double x, double y, double w, double hgt) {
    const QSize size(s.ScaleK(w), s.ScaleK(hgt));
    const QImage picture = RecolourTitle(BuiltInPicture(stem + look_.languageSuffix), look_.titleStyle);
    label->setGeometry(QRect(QPoint(s.ScaleX(x, w), s.ScaleY(y, hgt)), size));
    label->setPixmap(QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  };
  place(caption_, "Cap", 180, 12, 400, 70);
  place(elite_, look_.networkMode ? "Net__" : "Elite", 205, 183, 350, 40);
}

void MenuScreen::StyleButton(button::TQelCardsButton* button, button::TColorSB classic, const QColor& text) const {
  button->SetNata(look_.newStyleButtons);
  // In the cards design every button takes the cards colours and text colour, whatever the caller
  // passed.
  button->SetColorSB(look_.cardsDesign ? button::TColorSB::DCards : classic);
  button->SetFontColor(look_.cardsDesign ? QColor(0xC8AF32) : text);
  button->SetLightFont(true);
  button->SetColorMouse(QColor(0xFFFF00));
}

void MenuScreen::PlaceButtons() {
  const layout::WindowScale& s = look_.scale;
  const int h = s.ScaleK(30);
  const QFont listFont = table::RoleFont(look_.memberList, s.ScaleK(11), true);

  StyleButton(header_, button::TColorSB::DBlue, Qt::white);
  header_->SetKLightSB(look_.cardsDesign ? 50 : 0);
  if (look_.cardsDesign) header_->SetFontColor(QColor(0x803232));
  header_->setFont(listFont);
  header_->setText(QString::fromUtf8(words::ClubTableHeader(look_.viewMode)));
  // The header stands a row plus a scaled 10 above the list: with h = 30 and ScaleK(10) = 10 its
  // top is Y(265) - 40.
  header_->setGeometry(X(180), Y(265) - h - s.ScaleK(10), X(400), h);
  for (int i = 0; i < club_files::kMemberSlots; ++i) {
    // Navy on a lightened navy button reads at 4.5:1 or better over the
    // whole gradient; aqua on the navy gradient's pale top did not.
    StyleButton(members_[i], button::TColorSB::DNavy, QColor(0x000080));
    members_[i]->SetKLightSB(look_.cardsDesign ? 0 : 70);
    if (!look_.cardsDesign) members_[i]->SetColorMouse(QColor(0x800000));
    members_[i]->setFont(listFont);
    members_[i]->setText(look_.members[i]);
    // Rows are stacked h apart, slot i at Y(265) + i * h.
    members_[i]->setGeometry(X(180), Y(265) + i * h, X(400), h);
  }
  const QFont menuFont = table::RoleFont(look_.decor, s.ScaleK(14), true);
  const auto menuButton = [&](button::TQelCardsButton* button, MessageId caption, double x, double y, double w,
                              int top) {
    StyleButton(button, button::TColorSB::DRed, Qt::white);
    button->setFont(menuFont);
    button->setText(ui::WordText(caption));
    // A top of zero or more replaces Y(y); -1 keeps the scaled layout y.
    button->setGeometry(X(x), top >= 0 ? top : Y(y), X(w), h);
  };
  // New Player sits five rows and a scaled 10 below the list's top.
  menuButton(newPlayer_, MessageId::NewPlayer, 280, 0, 200, Y(265) + 5 * h + s.ScaleK(10));
  // Styled again after menuButton, so it turns navy with aqua text instead of red.
  StyleButton(newPlayer_, button::TColorSB::DNavy, QColor(0x00FFFF));
  newPlayer_->setToolTip(ui::WordText(MessageId::MenuKeys));
  menuButton(topTen_, MessageId::TopTen, 40, 225, 100, -1);
  topTen_->setToolTip(ui::WordText(MessageId::GamesInCycle) + ": 20");
  menuButton(history_, MessageId::History, 40, 255, 100, -1);
  menuButton(options_, MessageId::Options, 620, 225, 100, -1);
  menuButton(mode_, MessageId::Mode, 620, 255, 100, -1);
  menuButton(exit_, MessageId::Exit, 330, 465, 100, -1);
}

void MenuScreen::PlaceAnimations() {
  // The growth of the scale also pushes the animations: ky = 1.5 lowers them by 50, kx = 1.5 moves
  // them right by 40.
  const int top = Y(290) + layout::RoundHalfEven((look_.scale.ky - 1) * 100);
  const int shift = layout::RoundHalfEven((look_.scale.kx - 1) * 80);
  animations_[0]->setGeometry(QRect(QPoint(X(7) + shift, top), kAnimationSize));
  animations_[1]->setGeometry(QRect(QPoint(X(592) + shift, top), kAnimationSize));
  // The first animation plays while the second waits at its first frame;
  // without animations both show their last frame.
  const int still = look_.animations ? 0 : kAnimationLastFrame;
  for (MenuAnimation* animation : animations_) animation->ShowFrame(still);
  // Every Build starts again with the first animation running and no time gathered.
  runningAnimation_ = 0;
  animationElapsedMs_ = 0;
}

// When the running animation reaches its last frame it stays there and the
// other one starts from its first.
void MenuScreen::AdvanceAnimation(int elapsedMs) {
  animationElapsedMs_ += elapsedMs;
  MenuAnimation* running = animations_[runningAnimation_];
  // A picture from an add-on library may say its frames take no time at all.
  const auto frameDelay = [&running] { return std::max(running->FrameDelayMs(), kShortestFrameDelayMs); };
  // One step may show several frames: with a 100 ms delay and 250 ms gathered, two frames show and
  // 50 ms carry over.
  while (animationElapsedMs_ >= frameDelay()) {
    // The delay is read again on each pass, as the running animation may have changed.
    animationElapsedMs_ -= frameDelay();
    running->ShowNextFrame();
    if (running->CurrentFrame() == kAnimationLastFrame) {
      runningAnimation_ = 1 - runningAnimation_;
      running = animations_[runningAnimation_];
      running->ShowFrame(0);
      // Time left at a hand-over is dropped, so the other animation's first frame gets its full
      // delay.
      animationElapsedMs_ = 0;
    }
  }
}

MenuAction MenuScreen::IconAction(size_t index) { return IconAt(index).action; }

int MenuScreen::AnimationFrame(int which) const { return animations_[which]->CurrentFrame(); }

void MenuScreen::PlaceSidePictures() {
  const layout::WindowScale& s = look_.scale;
  const int shift = layout::RoundHalfEven((s.kx - 1) * 50);
  // ky = 1.5 puts the side pictures 50 lower than Y(30).
  const int top = Y(30) + layout::RoundHalfEven((s.ky - 1) * 100);
  // Moved outwards to make room for the calendar's pages.
  const int room = calendar_->CalendarShown() ? 20 : 0;
  // With the calendar shown the left picture goes to X(40) and the right to X(620).
  left_->move(X(60 - room) + shift, top);
  right_->move(X(600 + room) + shift, top);
}

void MenuScreen::PlaceIcons() {
  // The right column stands 53 from the edge: a 48-pixel icon and a 5-pixel margin, as on the
  // left.
  const int columns[2] = {5, look_.client.width() - 53};
  for (size_t i = 0; i < icons_.size(); ++i) {
    const Icon& icon = IconAt(i);
    // i / 4 picks the column and i % 4 the row: icon 5 lands in the right column at top 58.
    icons_[i]->move(columns[i / kLeftIcons.size()], kIconTops[i % kLeftIcons.size()]);
    icons_[i]->setToolTip((icon.hintPrefix ? ui::WordText(*icon.hintPrefix) : QString()) + ui::WordText(icon.hint));
  }
}

void MenuScreen::MenuTick(int elapsedMs) {
  if (look_.animations) AdvanceAnimation(elapsedMs);
  calendar_->Tick();
  // The lamps repaint at once, and with them whatever else the step changed.
  lampPhase_ = (lampPhase_ + 1) % kLampPhases;
  left_->ShowPhase(lampPhase_);
  right_->ShowPhase(lampPhase_);
}

// Painted where it shows rather than kept whole: the background picture is
// the window's already.
void MenuScreen::PaintBackdrop(QPainter& painter) const {
  const resources::TableBackground* background = look_.background;
  // Without a background the menu is filled grey.
  painter.fillRect(rect(), background ? background->windowColour : QColor(0xC0C0C0));
  if (background && !background->picture.isNull()) painter.drawImage(0, 0, background->picture);
  for (int i = 0; i < 2; ++i) {
    // The still frames are drawn where the animations stand, so backdrops cut there hold them too.
    if (animations_[i]) painter.drawImage(animations_[i]->pos(), animationFrames_[i]);
  }
}

QPixmap MenuScreen::Backdrop(const QRect& area) const {
  QPixmap piece(area.size());
  QPainter painter(&piece);
  // The shift brings the area's top-left corner to the piece's origin.
  painter.translate(-area.topLeft());
  PaintBackdrop(painter);
  return piece;
}

void MenuScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackdrop(painter);
}

bool MenuScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    // Focus coming to the caption or an icon covers it with the mark; focus leaving clears the
    // mark.
    iconMark_->Cover(event->type() == QEvent::FocusIn ? static_cast<QWidget*>(watched) : nullptr);
    return false;
  }
  if (event->type() != QEvent::MouseButtonRelease ||
      static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
    // Anything but a left release passes on untouched.
    return QWidget::eventFilter(watched, event);
  }
  if (watched == caption_) {
    Q_EMIT ActionChosen(MenuAction::kTitleColour);
  } else if (const auto icon = std::find(icons_.begin(), icons_.end(), watched); icon != icons_.end()) {
    Q_EMIT ActionChosen(IconAt(size_t(icon - icons_.begin())).action);
  }
  // A left release on the caption or an icon is consumed once its action is emitted.
  return true;
}

}  // namespace brisknot::shell
