#include "net/password_dialog/welcome_design.h"

#include <optional>

#include "resources/runtime/library_search.h"

namespace brisknot::net {
namespace {

std::optional<QImage> FromLibrary(const char* name, const ui::DesignHost& host) {
  return resources::LoadLibraryPicture(name, resources::AddOnLibrary::kCGraph1, host.sources);
}

void FallBack(const ui::DesignHost& host) {
  host.store.Change([](settings::Settings& s) { ui::StoreLook(s, ui::WindowLook::kAristocratic); });
}

}  // namespace

WelcomeDesign LoadWelcomeDesign(const ui::DesignHost& host) {
  WelcomeDesign design;
  design.look = ui::LookOf(host.store.Get());
  design.animated = host.store.Get().animatedPictures;
  design.clickEffectFirst = ui::GiveClickEffectOver(host.store, host.sources);
  if (design.look == ui::WindowLook::kPurple) {
    if (auto background = FromLibrary("GFormPw", host)) {
      design.background = std::move(*background);
      return design;
    }
    FallBack(host);
    design.look = ui::WindowLook::kAristocratic;
  } else if (design.look != ui::WindowLook::kAristocratic) {
    const char* header = design.look == ui::WindowLook::kConcise ? "Pw" : "GFormPwL";
    if (auto picture = FromLibrary(header, host)) {
      design.header = std::move(*picture);
    } else {
      FallBack(host);
      design.look = ui::WindowLook::kAristocratic;
      if (host.notify)
        host.notify(QString::fromStdString(resources::MissingLibraryMessage(resources::AddOnLibrary::kCGraph1)));
    }
  }
  const char* ribbon = design.look == ui::WindowLook::kRibbons ? "GLenta280x090" : "GCap300";
  if (design.look != ui::WindowLook::kConcise) design.ribbon = resources::DecodePicture(*host.sources.builtIn, ribbon);
  return design;
}

QImage LoadWaitingBackground(const ui::DesignHost& host) {
  if (ui::LookOf(host.store.Get()) != ui::WindowLook::kPurple) return {};
  if (auto background = FromLibrary("GFormWait", host)) return *background;
  FallBack(host);
  return {};
}

}  // namespace brisknot::net
