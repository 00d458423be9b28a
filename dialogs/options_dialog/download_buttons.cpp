#include "dialogs/options_dialog/download_buttons.h"

#include "addons/addon_files.h"
#include "ui/button/qel_cards_button.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/text/word_text.h"

namespace brisknot::options {
namespace {

constexpr int kCaptionPixels = 14;
constexpr int kDisabledLightening = 50;  // per cent towards white

// A title in red over the file's name, both in the decorative font.
QString Hint(const QString& addon) {
  const auto known = addons::AddonForCaption(addon.toStdString());
  const std::string_view file = known ? addons::AddonFileName(*known) : std::string_view();
  return QStringLiteral("<div style=\"font-family:'%1'\"><b style=\"color:#c00000\">%2</b><br>%3</div>")
      .arg(ui::DecorativeRoleFont(12).family(), ui::WordText(words::MessageId::Download).toHtmlEscaped(),
           QString::fromUtf8(file.data(), qsizetype(file.size())));
}

}  // namespace

button::TQelCardsButton* DownloadButtons::Add(QWidget* page, const QString& addon, const QRect& geometry) {
  // Add-on names are the same in every language.
  auto* button = new button::TQelCardsButton(addon, page);
  button->setObjectName("download" + addon);
  button->setFont(ui::DecorativeRoleFont(kCaptionPixels));
  button->SetColorSB(button::TColorSB::DRed);
  button->SetFontColor(Qt::white);
  button->SetLightFont(true);
  button->SetColorMouse(Qt::yellow);
  button->SetGrayDis(true);
  button->setGeometry(geometry);
  button->setToolTip(Hint(addon));
  connect(button, &QPushButton::clicked, this, [this, addon] { Q_EMIT DownloadRequested(addon); });
  buttons_.push_back(button);
  Show(*button);
  return button;
}

void DownloadButtons::Show(button::TQelCardsButton& button) const {
  const bool missing = installed_ && !installed_(button.text());
  button.setEnabled(missing);
  button.SetKLightSB(missing ? 0 : kDisabledLightening);
}

void DownloadButtons::SetHandled(std::function<bool(const QString& addon)> installed) {
  installed_ = std::move(installed);
  Update();
}

void DownloadButtons::Update() {
  for (button::TQelCardsButton* button : buttons_) Show(*button);
}

void DownloadButtons::Relabel() {
  for (button::TQelCardsButton* button : buttons_) button->setToolTip(Hint(button->text()));
}

}  // namespace brisknot::options
