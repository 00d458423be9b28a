#include "online/validation/field_filter.h"

namespace brisknot::online {

FieldFilter::FieldFilter(FieldKind kind, QObject* parent) : QValidator(parent), kind_(kind) {}

QValidator::State FieldFilter::validate(QString& input, int& position) const {
  QString kept;
  int keptBeforeCursor = 0;
  for (int i = 0; i < input.size(); ++i) {
    if (!PassesTypingFilter(input[i], kind_)) continue;
    kept += input[i];
    if (i < position) ++keptBeforeCursor;
  }
  input = kept;
  position = keptBeforeCursor;
  return Acceptable;
}

}  // namespace brisknot::online
