#pragma once

// TimerGIF: while the settings ask for it, each deal is recorded as an
// animated GIF in the folder "GIFGame", from the main window or the screen.

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/table_view.h"
#include "history/capture/deal_recorder.h"
#include "settings/store/settings_store.h"

class QWidget;

namespace brisknot::shell {

inline constexpr int kCaptureInterval = 100;
inline constexpr const char* kAnimationFolderName = "GIFGame";

// Recording is possible in the small window only; the table is then drawn on
// its plain colour, which keeps the frames small.
bool RecordsDeals(const settings::Settings& settings);

// Whether a program may read the screen on the windowing platform so named.
bool ScreenIsReadable(const QString& platformName);

class DealRecording : public QObject, public engine::TableView {
 public:
  // `window` is the main window; `notify` shows a notice over it.
  DealRecording(QWidget& window, std::filesystem::path programFolder, const settings::SettingsStore& store,
                std::function<void(const QString&)> notify);
  ~DealRecording() override;

  // A deal begins: a new recording when the settings ask for one.
  void Announce(engine::Happening happening) override;
  // The deal's last picture, and its file.
  void CaptureFinishedTable() override;
  // Writes what was captured: the deal is left early or the program closes.
  void Finish();

  bool recording() const { return recorder_ != nullptr; }
  const QTimer& timer() const { return timerGif_; }

 private:
  void TimerGifTimer();
  QImage Picture();

  QWidget& window_;
  std::filesystem::path folder_;
  const settings::SettingsStore& store_;
  std::function<void(const QString&)> notify_;
  QTimer timerGif_;
  std::unique_ptr<capture::DealRecorder> recorder_;
  bool toldScreenUnreadable_ = false;
};

}  // namespace brisknot::shell
