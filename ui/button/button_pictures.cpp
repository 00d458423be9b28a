/*
 * Holds the single process-wide picture source, which can be swapped at run time, and falls back
 * to the generated drawn art whenever none is installed.
 */
#include "ui/button/button_pictures.h"

#include "ui/button/button_art.h"

namespace brisknot::button {
namespace {

std::shared_ptr<const ButtonPictureSource>& InstalledSource() {
  static std::shared_ptr<const ButtonPictureSource> source;
  return source;
}

}  // namespace

const ButtonPictureSource& CurrentButtonPictureSource() {
  static const DrawnButtonPictures drawn;
  const std::shared_ptr<const ButtonPictureSource>& installed = InstalledSource();
  // Callers should not keep this reference across SetButtonPictureSource, since replacing the
  // pointer can release the source it refers to.
  return installed ? *installed : drawn;
}

void SetButtonPictureSource(std::shared_ptr<const ButtonPictureSource> source) {
  InstalledSource() = std::move(source);
}

}  // namespace brisknot::button
