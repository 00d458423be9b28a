#include "online/validation/field_check.h"

#include <QStringView>

#include <algorithm>

namespace brisknot::online {
namespace {

bool IsLatin(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool IsCyrillic(QChar c) { return (c >= u'А' && c <= u'я') || c == u'Ё' || c == u'ё'; }

bool IsAllowedSign(QChar c) { return (c >= u'0' && c <= u'9') || QStringView(u"!(),-.@_").contains(c); }

bool IsAllowed(QChar c) { return IsLatin(c) || IsCyrillic(c) || IsAllowedSign(c); }

bool FitsLength(qsizetype length, FieldKind kind) {
  switch (kind) {
    case FieldKind::kCharacter: return true;
    case FieldKind::kNick: return length <= 12;
    case FieldKind::kCity: return length <= 15;
    case FieldKind::kPassword: return length >= 4 && length <= 12;
    case FieldKind::kEMail: return length <= 30;
  }
  return false;
}

// The "@" must have something before it and something after it.
bool HasAddressShape(const QString& text) {
  for (qsizetype at = text.indexOf(u'@', 1); at >= 0; at = text.indexOf(u'@', at + 1)) {
    if (at < text.size() - 1) return true;
  }
  return false;
}

}  // namespace

FieldCheck ValidateField(const QString& text, FieldKind kind) {
  if (text.isEmpty() || !FitsLength(text.size(), kind)) return FieldCheck::kInvalid;
  if (kind != FieldKind::kCharacter && text.size() == 1) return FieldCheck::kInvalid;
  if (!std::all_of(text.begin(), text.end(), IsAllowed)) return FieldCheck::kInvalid;
  if (kind == FieldKind::kEMail && !HasAddressShape(text)) return FieldCheck::kInvalid;
  return std::any_of(text.begin(), text.end(), IsCyrillic) ? FieldCheck::kCyrillic : FieldCheck::kLatin;
}

FieldCheck ValidateAccountField(const QString& text, FieldKind kind) {
  const FieldCheck check = ValidateField(text, kind);
  if (check == FieldCheck::kCyrillic && kind != FieldKind::kCity) return FieldCheck::kInvalid;
  return check;
}

bool IsValid(FieldCheck check) { return check != FieldCheck::kInvalid; }

bool PassesTypingFilter(QChar typed, FieldKind kind) {
  if (!IsAllowed(typed)) return false;
  const bool latinOnly = kind == FieldKind::kPassword || kind == FieldKind::kEMail;
  return !(latinOnly && IsCyrillic(typed));
}

}  // namespace brisknot::online
