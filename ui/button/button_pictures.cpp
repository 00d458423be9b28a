#include "ui/button/button_pictures.h"

#include "ui/button/button_art.h"

namespace brisknot::button {
namespace {

std::shared_ptr<const ButtonPictureSource>& InstalledSource() {
  static std::shared_ptr<const ButtonPictureSource> source;
  return source;
}

}  // namespace

QString ButtonPictureName(ButtonLook look, THeightSB set, ButtonPiece piece) {
  const QChar lookLetter = look == ButtonLook::Classic ? u'R' : u'Q';
  const int height = set == THeightSB::D30 ? 29 : set == THeightSB::D45 ? 44 : 59;
  const QChar pieceLetter = piece == ButtonPiece::LeftCap ? u'L' : piece == ButtonPiece::RightCap ? u'R' : u'2';
  return QStringLiteral("%1%2_%3").arg(lookLetter).arg(height).arg(pieceLetter);
}

const ButtonPictureSource& CurrentButtonPictureSource() {
  static const DrawnButtonPictures drawn;
  const std::shared_ptr<const ButtonPictureSource>& installed = InstalledSource();
  return installed ? *installed : drawn;
}

void SetButtonPictureSource(std::shared_ptr<const ButtonPictureSource> source) {
  InstalledSource() = std::move(source);
}

}  // namespace brisknot::button
