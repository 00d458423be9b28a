#pragma once

#include <QValidator>

#include "online/validation/field_check.h"

namespace brisknot::online {

// Drops the characters a field of the kind must not hold, whether typed or
// pasted; deleting always passes.
class FieldFilter : public QValidator {
 public:
  FieldFilter(FieldKind kind, QObject* parent);

  State validate(QString& input, int& position) const override;

 private:
  FieldKind kind_;
};

}  // namespace brisknot::online
