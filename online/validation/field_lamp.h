#pragma once

#include <QLabel>

#include "online/validation/field_check.h"
#include "resources/runtime/resource_container.h"

namespace brisknot::online {

// The lamp beside a field: red for invalid, yellow for valid with Cyrillic
// letters, green for valid.
class FieldLamp : public QLabel {
 public:
  FieldLamp(const resources::ResourceContainer& builtIn, QWidget* parent);

  void Show(FieldCheck check);
  FieldCheck shown() const { return shown_; }

 private:
  const resources::ResourceContainer& builtIn_;
  FieldCheck shown_ = FieldCheck::kInvalid;
};

// The lamp picture's name for a verdict, shared with the account state's lamp.
QString LampPictureName(FieldCheck check);

}  // namespace brisknot::online
