#include "ui/window_design/design_art.h"

#include "resources/runtime/library_search.h"
#include "settings/words/words.h"

namespace brisknot::ui {
namespace {

QImage Localised(const resources::ResourceContainer& library, const QString& stem) {
  const std::string name = words::LocalisedPictureName(stem.toStdString(), words::CurrentLanguage());
  return resources::DecodePicture(library, QString::fromStdString(name));
}

QImage PlainRibbon(WindowLook look, const resources::ResourceSources& sources) {
  if (look == WindowLook::kAristocratic) return resources::DecodePicture(*sources.builtIn, "GCap300");
  if (look == WindowLook::kRibbons) return resources::DecodePicture(*sources.builtIn, "GLenta280x090");
  return {};
}

}  // namespace

LoadedArt LoadDesignArt(WindowLook look, const DesignPictures& pictures, const resources::ResourceSources& sources) {
  LoadedArt loaded;
  loaded.art.ribbon = PlainRibbon(look, sources);
  const auto library = resources::OpenLibrary(resources::AddOnLibrary::kCGraph1, sources.libraryFolders);
  if (!library) {
    loaded.fault = DesignFault::kLibraryMissing;
    return loaded;
  }
  if (!NeedsGraphicsLibrary(look)) return loaded;
  const bool decorated = look == WindowLook::kPurple;
  loaded.art.header = Localised(*library, look == WindowLook::kConcise ? pictures.titlePicture : pictures.headerPicture);
  if (decorated) {
    loaded.art.background = resources::DecodePicture(*library, pictures.background);
    loaded.art.icon = resources::DecodePicture(*library, pictures.icon);
    loaded.art.iconAt = pictures.iconAt;
    if (loaded.art.background.isNull()) {
      loaded.fault = DesignFault::kBackgroundMissing;
      return loaded;
    }
  }
  if (loaded.art.header.isNull() || (decorated && loaded.art.icon.isNull())) loaded.fault = DesignFault::kPictureMissing;
  return loaded;
}

}  // namespace brisknot::ui
