/*
 * Builds the lookup name of one button picture from its look, height set and piece; every picture
 * source is asked by this key.
 */
#include "ui/button/button_picture_source.h"

namespace brisknot::button {

QString ButtonPictureName(ButtonLook look, THeightSB set, ButtonPiece piece) {
  const QChar lookLetter = look == ButtonLook::Classic ? u'R' : u'Q';
  const int height = set == THeightSB::D30 ? 29 : set == THeightSB::D45 ? 44 : 59;
  const QChar pieceLetter = piece == ButtonPiece::LeftCap ? u'L' : piece == ButtonPiece::RightCap ? u'R' : u'2';
  return QStringLiteral("%1%2_%3").arg(lookLetter).arg(height).arg(pieceLetter);
}

}  // namespace brisknot::button
