#pragma once

#include <QChar>
#include <QString>

namespace brisknot::online {

// What an account or Passport field holds.
enum class FieldKind { kCharacter = 0, kNick = 1, kCity = 2, kPassword = 3, kEMail = 4 };

// The verdict on a field, shown by its lamp.
enum class FieldCheck { kInvalid = 1, kCyrillic = 2, kLatin = 3 };

// The Passport's check: empty texts, lengths, the allowed characters and the
// shape of an e-mail address. Cyrillic letters are welcome.
FieldCheck ValidateField(const QString& text, FieldKind kind);

// The account window's check: as above, but only a city may be Cyrillic.
FieldCheck ValidateAccountField(const QString& text, FieldKind kind);

bool IsValid(FieldCheck check);

// Whether a typed character may enter a field of the kind; the rest is
// dropped before it reaches the field.
bool PassesTypingFilter(QChar typed, FieldKind kind);

}  // namespace brisknot::online
