/*
 * Drives the menu's news and chat indicators. The indicators are two Siren labels that step
 * through their frames while there is something new. Below scale 1.6 the sirens stand on their
 * own; from 1.6 up they sit on a drawn panel. MenuBulletins owns the polling timer and runs the
 * polling on each tick. It opens the news page or a single chat window when a siren is clicked.
 * MenuTick feeds the elapsed time to the sirens, and Start must come before MenuEntered can
 * restart the timer.
 */
#include "shell/menu/menu_bulletins.h"

#include <QMouseEvent>

#include "online/club/request_runner.h"
#include "ui/layout/window_scale.h"
#include "shell/menu/menu_animation.h"
#include "shell/menu/menu_screen.h"
#include "shell/menu/siren_pictures.h"
#include "ui/plain_text/plain_text.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
namespace {

using words::MessageId;

constexpr double kPanelScale = 1.6;

// Halves round to even, so 12.5 becomes 12 and 13.5 becomes 14.
int Round(double value) { return layout::RoundHalfEven(value); }

}  // namespace

Siren::Siren(const char* name, const char* picture, QWidget* menu) : QLabel(menu) {
  for (const QImage& frame : SirenFrames(picture)) frames_.push_back(QPixmap::fromImage(frame));
  setObjectName(name);
  setFixedSize(kSirenSize);
  hide();
  // ShowFrame indexes frames_ unchecked, so SirenFrames must yield at least one frame.
  ShowFrame(0);
}

void Siren::Animate(bool on) {
  if (on == animating_) return;
  animating_ = on;
  elapsedMs_ = 0;
  // Turning off goes back to frame 0. Turning on keeps the current frame and restarts the time
  // count from zero.
  if (!on) ShowFrame(0);
}

void Siren::Advance(int elapsedMs) {
  if (!animating_) return;
  elapsedMs_ += elapsedMs;
  // Every whole frame period that has passed is advanced at once and the remainder is kept. For
  // example, 2.5 periods advance two frames and carry half a period forward.
  const std::size_t steps = std::size_t(elapsedMs_ / kFrameMs);
  if (steps == 0) return;
  elapsedMs_ %= kFrameMs;
  ShowFrame((frame_ + steps) % frames_.size());
}

void Siren::ShowFrame(std::size_t frame) {
  frame_ = frame;
  setPixmap(frames_[frame]);
}

void Siren::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release inside the siren counts, so dragging off before letting go does not
  // click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT Clicked();
}

MenuBulletins::MenuBulletins(QWidget& window, MenuScreen& menu, club::ClubLink& link,
                             const std::filesystem::path& familyFolder, ui::DesignHost design, Hooks hooks)
    : QObject(&window),
      window_(window),
      menu_(menu),
      bulletins_(link, familyFolder),
      design_(std::move(design)),
      hooks_(std::move(hooks)),
      panel_(new QLabel(&menu)),
      newsSiren_(new Siren("RxGIFAnNews", kNewsSiren, &menu)),
      chatSiren_(new Siren("RxGIFAnChat", kChatSiren, &menu)) {
  panel_->setObjectName("ImNews");
  panel_->setFixedSize(kBulletinPanelSize);
  panel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  panel_->hide();
  newsSiren_->setToolTip(ui::WordText(MessageId::QelNewsHint));
  chatSiren_->setToolTip(ui::WordText(MessageId::QelChatHint));
  for (Siren* siren : {newsSiren_, chatSiren_}) siren->setCursor(Qt::PointingHandCursor);
  connect(newsSiren_, &Siren::Clicked, this, &MenuBulletins::OpenNews);
  connect(chatSiren_, &Siren::Clicked, this, &MenuBulletins::OpenChat);
  connect(&timerCal_, &QTimer::timeout, this, &MenuBulletins::TimerCalTick);
}

void MenuBulletins::MenuTick(int elapsedMs) {
  newsSiren_->Advance(elapsedMs);
  chatSiren_->Advance(elapsedMs);
}

void MenuBulletins::Start() {
  started_ = true;
  timerCal_.start(kTimerCalMs);
}

void MenuBulletins::MenuEntered(bool entering) {
  if (entering) {
    bulletins_.CheckNews();
    bulletins_.CheckChat();
    // The timer restarts only after Start and only while the club has answered.
    if (started_ && bulletins_.answered() && !polling()) timerCal_.start(kTimerCalMs);
  }
  ShowIndicators();
}

// A request of the window under way (its wait lets timers run) skips the tick.
void MenuBulletins::TimerCalTick() {
  if (club::RequestRunning()) return;
  const news::PollingScene scene = hooks_.scene();
  const news::PollingOutcome outcome = polling_.Tick(bulletins_, scene);
  // A check that gets no answer stops polling until MenuEntered restarts it.
  if ((outcome.news_checked || outcome.chat_checked) && !bulletins_.answered()) timerCal_.stop();
  // News results always refresh the indicators; chat results do so only while the menu is showing.
  if (outcome.news_checked || (outcome.chat_checked && scene.menu_active)) ShowIndicators();
  // The sound plays on every tick whose chat check finds something new.
  if (outcome.chat_checked && bulletins_.chat_new()) hooks_.sound("WToMenK");
  if (outcome.open_chat) OpenChat();
}

// Where the sirens stand: between "New Player" and the right animation,
// and between the fifth member's button and the window's bottom.
void MenuBulletins::ShowIndicators() {
  const QRect newPlayer = menu_.NewPlayerButton()->geometry();
  const QRect fifth = menu_.MemberButton(5)->geometry();
  int animationLeft = newPlayer.right();
  for (const QObject* child : menu_.children()) {
    if (const auto* animation = dynamic_cast<const MenuAnimation*>(child)) {
      animationLeft = std::max(animationLeft, animation->x());
    }
  }
  // Example: New Player at x 100 with width 100, and the right animation at x 300, give midX =
  // (300 + 100 + 100) / 2 = 250. The small sirens then stand at x 210 and 250.
  const double midX = (animationLeft + newPlayer.x() + newPlayer.width()) / 2.0;
  // Halfway between the fifth member button's bottom and the menu's height.
  const double midY = (menu_.height() + fifth.y() + fifth.height()) / 2.0;
  const bool newsOn = bulletins_.news_new();
  // Chat counts as new only while no chat window is open.
  const bool chatOn = bulletins_.chat_new() && !chat_;
  // Below scale 1.6 a siren shows only while it has news. At larger scales the panel and both
  // sirens always show, and only the animation tells that something is new.
  if (hooks_.scale() < kPanelScale) {
    panel_->hide();
    const int x = Round(midX - 15);
    const int y = Round(midY - 16.5);
    newsSiren_->move(x - 25, y);
    chatSiren_->move(x + 15, y);
    newsSiren_->setVisible(newsOn);
    chatSiren_->setVisible(chatOn);
  } else {
    // Drawn the first time a large menu shows it.
    if (panel_->pixmap().isNull()) panel_->setPixmap(QPixmap::fromImage(BulletinPanel()));
    panel_->move(Round(midX - 110), Round(midY - 62.5));
    panel_->show();
    newsSiren_->move(panel_->x() + 50, panel_->y() + 55);
    chatSiren_->move(panel_->x() + 140, panel_->y() + 55);
    newsSiren_->show();
    chatSiren_->show();
  }
  newsSiren_->Animate(newsOn);
  chatSiren_->Animate(chatOn);
  // Raised in this order so the sirens stay above the panel.
  panel_->raise();
  newsSiren_->raise();
  chatSiren_->raise();
}

void MenuBulletins::OpenNews() {
  bulletins_.MarkNewsSeen();
  hooks_.sound("WOpenFo");
  // The club names its news page: only a web page goes to the browser.
  const auto page = ui::WebAddress(QString::fromStdString(bulletins_.link().addresses().news_page));
  if (page) hooks_.openUrl(*page);
  ShowIndicators();
}

void MenuBulletins::OpenChat() {
  hooks_.sound("WOpenFo");
  // While a chat window is open, a further click only plays the sound.
  if (chat_) return;
  if (!bulletins_.chat_available()) {
    design_.notify(ui::WordText(MessageId::ChatUnavailable));
    return;
  }
  bulletins_.ChatOpened();
  chat::ChatWindowHost host{design_, bulletins_, hooks_.sound, hooks_.openPassport};
  chat_ = new chat::TFormChat(std::move(host), &window_);
  chat_->setAttribute(Qt::WA_DeleteOnClose);
  // When the chat ends, the indicators are refreshed if the menu is showing.
  connect(chat_, &QDialog::finished, this, [this] {
    if (hooks_.scene().menu_active) ShowIndicators();
  });
  // Refreshing now hides the chat siren, because chat_ is already set.
  if (hooks_.scene().menu_active) ShowIndicators();
  // open() shows the dialog window-modal and returns at once.
  chat_->open();
}

}  // namespace brisknot::shell
