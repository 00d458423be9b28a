#include "dialogs/options_dialog/download_buttons.h"

#include "addons/addon_files.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::options {
namespace {

using words::MessageId;

constexpr int kCaptionPixels = 13;
constexpr int kDisabledLightening = 50;  // per cent towards white
constexpr char kAddonProperty[] = "addon";

const QString kInstalledMark = QStringLiteral("\u2713 ");
const QString kFailedMark = QStringLiteral("\u2717 ");
const QString kRunningMark = QStringLiteral("\u2026");

MessageId Brings(addons::Addon addon) {
  switch (addon) {
    case addons::Addon::kCards06A: return MessageId::AddonDecks1To31;
    case addons::Addon::kCards06B: return MessageId::AddonDecks32To39;
    case addons::Addon::kCards06C: return MessageId::AddonDecks40To47;
    case addons::Addon::kBackG03: return MessageId::AddonBackgrounds;
    case addons::Addon::kCGraph1: return MessageId::AddonDesigns;
    case addons::Addon::kCVoice3: return MessageId::AddonVoices;
    case addons::Addon::kCalendar01: return MessageId::AddonCalendar;
    case addons::Addon::kRadio02: return MessageId::AddonRadio;
    case addons::Addon::kRadioList: return MessageId::AddonStations;
  }
  return MessageId::Download;
}

QString AddonOf(const button::TQelCardsButton& button) { return button.property(kAddonProperty).toString(); }

// What the add-on brings, in the current language; the code for an unknown one.
QString Caption(const QString& addon) {
  const auto known = addons::AddonForCaption(addon.toStdString());
  return known ? ui::WordText(Brings(*known)) : addon;
}

// A title in red over the file's name, both in the decorative font, and the
// reason of a failed download below them.
QString Hint(const QString& addon, const QString& failure) {
  const auto known = addons::AddonForCaption(addon.toStdString());
  const std::string_view file = known ? addons::AddonFileName(*known) : std::string_view();
  QString hint = QStringLiteral("<div style=\"font-family:'%1'\"><b style=\"color:#c00000\">%2</b><br>%3</div>")
                     .arg(ui::DecorativeRoleFont(12).family(), ui::WordText(MessageId::Download).toHtmlEscaped(),
                          QString::fromUtf8(file.data(), qsizetype(file.size())));
  if (!failure.isEmpty())
    hint += QStringLiteral("<div>%1: %2</div>")
                .arg(ui::WordText(MessageId::DownloadFailed).toHtmlEscaped(), failure.toHtmlEscaped());
  return hint;
}

}  // namespace

button::TQelCardsButton* DownloadButtons::Add(QWidget* page, const QString& addon, const QRect& geometry) {
  auto* button = new button::TQelCardsButton(Caption(addon), page);
  button->setObjectName("download" + addon);
  button->setProperty(kAddonProperty, addon);
  button->setFont(ui::DecorativeRoleFont(kCaptionPixels));
  button->SetColorSB(button::TColorSB::DRed);
  button->SetFontColor(Qt::white);
  button->SetLightFont(true);
  button->SetColorMouse(Qt::yellow);
  button->SetGrayDis(true);
  button->setGeometry(geometry);
  connect(button, &QPushButton::clicked, this, [this, addon] { Q_EMIT DownloadRequested(addon); });
  buttons_.push_back(button);
  Show(*button);
  return button;
}

void DownloadButtons::Show(button::TQelCardsButton& button) const {
  const QString addon = AddonOf(button);
  const bool running = addon == running_;
  const bool installed = !running && installed_ && installed_(addon);
  const auto failure = failures_.find(addon);
  const QString reason = failure == failures_.end() ? QString() : failure->second;
  const bool ready = installed_ && !running && !installed;
  button.setEnabled(ready);
  button.SetKLightSB(ready ? 0 : kDisabledLightening);
  QString caption = Caption(addon);
  if (running) caption += kRunningMark;
  else if (installed) caption.prepend(kInstalledMark);
  else if (!reason.isEmpty()) caption.prepend(kFailedMark);
  button.setText(caption);
  button.setToolTip(Hint(addon, installed ? QString() : reason));
}

void DownloadButtons::SetHandled(std::function<bool(const QString& addon)> installed) {
  installed_ = std::move(installed);
  Update();
}

void DownloadButtons::Update() {
  for (button::TQelCardsButton* button : buttons_) Show(*button);
}

void DownloadButtons::MarkRunning(const QString& addon) {
  running_ = addon;
  failures_.erase(addon);
  Update();
}

void DownloadButtons::MarkFinished(const QString& addon, bool ok, const QString& reason) {
  if (running_ == addon) running_.clear();
  if (!ok) failures_[addon] = reason;
  Update();
}

}  // namespace brisknot::options
