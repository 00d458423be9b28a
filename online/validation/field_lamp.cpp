#include "online/validation/field_lamp.h"

#include <QPixmap>

#include "resources/runtime/resource_sources.h"

namespace brisknot::online {

QString LampPictureName(FieldCheck check) {
  switch (check) {
    case FieldCheck::kInvalid: return "LampR24";
    case FieldCheck::kCyrillic: return "LampY24";
    case FieldCheck::kLatin: return "LampG24";
  }
  return "LampR24";
}

FieldLamp::FieldLamp(const resources::ResourceContainer& builtIn, QWidget* parent)
    : QLabel(parent), builtIn_(builtIn) {
  resize(24, 24);
  Show(FieldCheck::kInvalid);
}

void FieldLamp::Show(FieldCheck check) {
  shown_ = check;
  setPixmap(QPixmap::fromImage(resources::DecodePicture(builtIn_, LampPictureName(check))));
}

}  // namespace brisknot::online
