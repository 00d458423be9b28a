#pragma once

// A picture source for tests: pictures of the right size for their names,
// painted by the test, with every requested name remembered.

#include <QStringList>

#include <functional>
#include <memory>

#include "ui/button/button_pictures.h"

namespace brisknot::button::testing {

class FakePictures final : public ButtonPictureSource {
 public:
  using Painter = std::function<QImage(ButtonPiece piece, QSize size)>;
  explicit FakePictures(Painter painter) : painter_(std::move(painter)) {}
  QImage Picture(const QString& name) const override;

  mutable QStringList requested;

 private:
  Painter painter_;
};

QImage SolidPicture(QSize size, QRgb colour);

// Opaque solid caps and middle in three distinct colours.
inline constexpr QRgb kLeftColour = 0xFF204060, kRightColour = 0xFF608040, kMiddleColour = 0xFF303030;
FakePictures::Painter SolidPieces();

// Installs the source for one test and removes it afterwards.
class InstalledPictures {
 public:
  explicit InstalledPictures(FakePictures::Painter painter);
  ~InstalledPictures();
  InstalledPictures(const InstalledPictures&) = delete;
  InstalledPictures& operator=(const InstalledPictures&) = delete;
  const FakePictures& source() const { return *source_; }

 private:
  std::shared_ptr<FakePictures> source_;
};

}  // namespace brisknot::button::testing
