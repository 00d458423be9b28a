#include "ui/window_design/window_design.h"

#include <QDialog>

#include "resources/runtime/library_search.h"
#include "ui/button/qel_cards_button.h"
#include "ui/notice_box/fixed_dialog.h"
#include "ui/window_design/design_art.h"
#include "ui/window_design/design_backdrop.h"

namespace brisknot::ui {
namespace {

const QColor kGold(0xC8, 0xAF, 0x32);
const QColor kDeepPurple(0x3A, 0x12, 0x4E);
const QColor kDimGold(0x8C, 0x7A, 0x3C);

// Falls back to the look that needs no graphics library, in the settings
// too, and says why when the player should learn of it.
LoadedArt Resolve(WindowLook& look, const DesignPictures& pictures, const DesignHost& host) {
  LoadedArt loaded = LoadDesignArt(look, pictures, host.sources);
  if (loaded.fault == DesignFault::kLibraryMissing) {
    host.store.Change([](settings::Settings& settings) {
      settings.buttonClickEffect = false;
      settings.cardClickEffect = false;
    });
  }
  if (loaded.fault == DesignFault::kNone || !NeedsGraphicsLibrary(look)) return loaded;
  look = WindowLook::kAristocratic;
  host.store.Change([](settings::Settings& settings) { StoreLook(settings, WindowLook::kAristocratic); });
  if (loaded.fault != DesignFault::kBackgroundMissing)
    host.notify(QString::fromStdString(resources::MissingLibraryMessage(resources::AddOnLibrary::kCGraph1)));
  return LoadDesignArt(look, pictures, host.sources);
}

void DressButtons(QDialog& dialog, WindowLook look) {
  const bool decorated = look == WindowLook::kPurple;
  for (auto* button : dialog.findChildren<button::TQelCardsButton*>()) {
    button->SetColorSB(decorated ? button::TColorSB::DCards : button::TColorSB::DRed);
    button->SetFontColor(decorated ? kGold : QColor(Qt::white));
    button->SetColorMouse(Qt::yellow);
  }
}

void Colour(QDialog& dialog, WindowLook look) {
  const QPalette standard;
  QPalette palette = dialog.palette();
  const bool decorated = look == WindowLook::kPurple;
  palette.setColor(QPalette::Window, decorated ? QColor(Qt::black) : standard.color(QPalette::Button));
  palette.setColor(QPalette::WindowText, decorated ? QColor(Qt::yellow) : standard.color(QPalette::WindowText));
  palette.setColor(QPalette::Link, decorated ? kGold : standard.color(QPalette::Link));
  // Tab pages, group frames and standard buttons are drawn in the button
  // colour: deep purple under the yellow texts, which grey to a dim gold.
  palette.setColor(QPalette::Button, decorated ? kDeepPurple : standard.color(QPalette::Button));
  palette.setColor(QPalette::ButtonText, decorated ? QColor(Qt::yellow) : standard.color(QPalette::ButtonText));
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(QPalette::Disabled, role, decorated ? kDimGold : standard.color(QPalette::Disabled, role));
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
}

}  // namespace

WindowLook WearWindowDesign(QDialog& dialog, const QString& title, const DesignPictures& pictures,
                            const DesignHost& host, int extraHeight) {
  WindowLook look = LookOf(host.store.Get());
  LoadedArt loaded = Resolve(look, pictures, host);
  delete dialog.findChild<DesignBackdrop*>("WindowDesign", Qt::FindDirectChildrenOnly);
  dialog.setWindowTitle(title);
  dialog.setFixedSize(dialog.width(), ClientHeight(look) + extraHeight);
  dialogs::WithoutResizeButtons(dialog);
  Colour(dialog, look);
  DressButtons(dialog, look);
  new DesignBackdrop(dialog, look, std::move(loaded.art), title);
  return look;
}

}  // namespace brisknot::ui
