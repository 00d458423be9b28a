/*
 * Each Dealt happening finishes any running recording and, when GIF saving is on and the window is
 * small, starts a DealRecorder in the animation folder with a first picture and a 100 ms timer
 * adding frames. CaptureFinishedTable adds the last picture and calls Finish, which writes the
 * file behind a wait banner and drops the recorder. Pictures come from the screen under the
 * window's frame when asked for and readable, otherwise from the window's own grab.
 */
#include "shell/matches/deal_recording.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "settings/words/words.h"
#include "shell/matches/wait_banner.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {
bool ScreenIsReadable(const QString& platformName) {
  // Wayland lets no program read the screen.
  return !platformName.startsWith(QLatin1String("wayland"));
}

bool RecordsDeals(const settings::Settings& settings) {
  return settings.saveGamesAsGif && settings.windowSize == settings::WindowSize::kSmall;
}

DealRecording::DealRecording(QWidget& window, std::filesystem::path programFolder,
                             const settings::SettingsStore& store, std::function<void(const QString&)> notify)
    : window_(window), folder_(programFolder / kAnimationFolderName), store_(store), notify_(std::move(notify)) {
  timerGif_.setInterval(kCaptureInterval);
  connect(&timerGif_, &QTimer::timeout, this, &DealRecording::TimerGifTimer);
}

DealRecording::~DealRecording() = default;

void DealRecording::Announce(engine::Happening happening) {
  if (happening != engine::Happening::Dealt) return;
  // Finish runs on every deal, before the settings are checked, so turning recording off still
  // writes the previous deal.
  Finish();  // a deal left without its end still keeps its file
  if (!RecordsDeals(store_.Get())) return;
  // The frame delay is read once, when the deal begins.
  recorder_ = std::make_unique<capture::DealRecorder>(folder_, store_.Get().gifFrameDelayMs);
  recorder_->Capture(Picture());
  timerGif_.start();
}

void DealRecording::CaptureFinishedTable() {
  if (!recorder_) return;
  recorder_->Capture(Picture());
  Finish();
}

void DealRecording::Finish() {
  timerGif_.stop();
  if (!recorder_) return;
  {
    // The banner lives only for this block, so it is gone before the recorder is reset.
    const WaitBanner writing(window_, ui::WordText(words::MessageId::CreatingGif), kGifBanner,
                             store_.Get().decorativeFont);
    recorder_->Finish(QDateTime::currentDateTime());
  }
  recorder_.reset();
}

void DealRecording::TimerGifTimer() {
  // The settings may have changed under a dialog opened during the deal.
  if (recorder_ && RecordsDeals(store_.Get())) recorder_->Capture(Picture());
}

QImage DealRecording::Picture() {
  if (store_.Get().gifCaptureArea == settings::GifCaptureArea::kWholeScreen) {
    if (ScreenIsReadable(QGuiApplication::platformName())) {
      const QRect frame = window_.frameGeometry();
      if (QScreen* screen = window_.screen()) {
        // Window 0 grabs the screen itself, at the frame geometry, so the picture includes the
        // window's frame and whatever covers it.
        const QImage shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        if (!shot.isNull()) return shot;
      }
    }
    // The notice is given at most once for the life of this object; the picture then falls back to
    // the window's grab.
    if (!toldScreenUnreadable_) {
      toldScreenUnreadable_ = true;
      // Told once the engine's operation that took the picture is over.
      QMetaObject::invokeMethod(
          this, [this] { notify_(ui::WordText(words::MessageId::ScreenNotReadable)); }, Qt::QueuedConnection);
    }
  }
  // Also the picture for every capture area other than the whole screen.
  return window_.grab().toImage();
}

}  // namespace brisknot::shell
