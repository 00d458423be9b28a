/*
 * Serves pictures for tests. FakePictures reads each requested name to get its piece and size,
 * records the name, and has the test's painter draw a picture of that size. InstalledPictures
 * makes one such source the button's picture source for its lifetime and clears it afterwards.
 */
#include "fake_pictures.h"

#include "ui/button/button_geometry.h"

namespace brisknot::button::testing {

QImage FakePictures::Picture(const QString& name) const {
  // Every call is recorded, repeats included. The list is mutable because Picture is const.
  requested.append(name);
  // "R44_L": picture height after the look letter, piece letter after the underscore.
  const int height = name.mid(1, 2).toInt();
  const QChar pieceLetter = name.back();
  // Any last letter other than L or R, such as the "2" of "R44_2", means the middle.
  const ButtonPiece piece = pieceLetter == u'L' ? ButtonPiece::LeftCap
                            : pieceLetter == u'R' ? ButtonPiece::RightCap
                                                  : ButtonPiece::Middle;
  // Adding one turns the picture height back into its set's control height: 44 + 1 = 45 gives D45,
  // with cap width 13. Middles are always 4 wide.
  const int width = piece == ButtonPiece::Middle ? 4 : PictureCapWidth(PictureSetFor(height + 1));
  return painter_(piece, QSize(width, height));
}

QImage SolidPicture(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

FakePictures::Painter SolidPieces() {
  return [](ButtonPiece piece, QSize size) {
    const QRgb colour = piece == ButtonPiece::LeftCap ? kLeftColour
                        : piece == ButtonPiece::RightCap ? kRightColour
                                                         : kMiddleColour;
    return SolidPicture(size, colour);
  };
}

InstalledPictures::InstalledPictures(FakePictures::Painter painter)
    : source_(std::make_shared<FakePictures>(std::move(painter))) {
  SetButtonPictureSource(source_);
}

// Clears the global source, so later tests do not draw from a destroyed fake.
InstalledPictures::~InstalledPictures() { SetButtonPictureSource(nullptr); }

}  // namespace brisknot::button::testing
