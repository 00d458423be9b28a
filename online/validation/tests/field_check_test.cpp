#include <gtest/gtest.h>

#include "online/validation/field_check.h"

namespace brisknot::online {
namespace {

struct Case {
  const char16_t* text;
  FieldKind kind;
  FieldCheck passport;
  FieldCheck account;
};

constexpr FieldCheck kBad = FieldCheck::kInvalid;
constexpr FieldCheck kCyr = FieldCheck::kCyrillic;
constexpr FieldCheck kOk = FieldCheck::kLatin;

const Case kCases[] = {
    {u"", FieldKind::kNick, kBad, kBad},
    {u"Ab", FieldKind::kNick, kOk, kOk},
    {u"A", FieldKind::kNick, kBad, kBad},
    {u"Иван", FieldKind::kNick, kCyr, kBad},
    {u"Ёлка", FieldKind::kNick, kCyr, kBad},
    {u"ABCDEFGHIJKL", FieldKind::kNick, kOk, kOk},
    {u"ABCDEFGHIJKLM", FieldKind::kNick, kBad, kBad},
    {u"Mr. X", FieldKind::kNick, kBad, kBad},
    {u"Bob#1", FieldKind::kNick, kBad, kBad},
    {u"a$b", FieldKind::kNick, kBad, kBad},
    {u"R2-D2_(x),!.", FieldKind::kNick, kOk, kOk},
    {u"Zoë", FieldKind::kNick, kBad, kBad},
    {u"Москва", FieldKind::kCity, kCyr, kCyr},
    {u"Moscow", FieldKind::kCity, kOk, kOk},
    {u"Rio-de-Janeiro1", FieldKind::kCity, kOk, kOk},
    {u"Rio-de-Janeiro12", FieldKind::kCity, kBad, kBad},
    {u"abc", FieldKind::kPassword, kBad, kBad},
    {u"abcd", FieldKind::kPassword, kOk, kOk},
    {u"abcdefghijkl", FieldKind::kPassword, kOk, kOk},
    {u"abcdefghijklm", FieldKind::kPassword, kBad, kBad},
    {u"парольчик", FieldKind::kPassword, kCyr, kBad},
    {u"pass=word", FieldKind::kPassword, kBad, kBad},
    {u"a@b", FieldKind::kEMail, kOk, kOk},
    {u"@ab", FieldKind::kEMail, kBad, kBad},
    {u"ab@", FieldKind::kEMail, kBad, kBad},
    {u"ab", FieldKind::kEMail, kBad, kBad},
    {u"@a@", FieldKind::kEMail, kBad, kBad},
    {u"a@@", FieldKind::kEMail, kOk, kOk},
    {u"ann@mail.example.org", FieldKind::kEMail, kOk, kOk},
    {u"я@b", FieldKind::kEMail, kCyr, kBad},
    {u"a@b.c~", FieldKind::kEMail, kBad, kBad},
    {u"abcdefghijklmnopqrstuvwx@b.com", FieldKind::kEMail, kOk, kOk},
    {u"abcdefghijklmnopqrstuvwxy@b.com", FieldKind::kEMail, kBad, kBad},
    {u"x", FieldKind::kCharacter, kOk, kOk},
    {u"ж", FieldKind::kCharacter, kCyr, kBad},
    {u"&", FieldKind::kCharacter, kBad, kBad},
};

TEST(FieldCheckTest, PassportAndAccountVerdicts) {
  for (const Case& c : kCases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(ValidateField(text, c.kind), c.passport) << text.toStdString();
    EXPECT_EQ(ValidateAccountField(text, c.kind), c.account) << text.toStdString();
  }
}

TEST(FieldCheckTest, TypingFilterDropsForbiddenAndLatinOnlyFieldsDropCyrillic) {
  struct Typed {
    char16_t typed;
    bool nickOrCity;
    bool passwordOrEMail;
  };
  const Typed cases[] = {{u'a', true, true},  {u'Z', true, true},   {u'7', true, true},  {u'@', true, true},
                         {u'д', true, false}, {u'Ё', true, false},  {u' ', false, false}, {u'#', false, false},
                         {u'$', false, false}, {u'~', false, false}, {u'=', false, false}, {u'&', false, false},
                         {u'*', false, false}, {u'é', false, false}};
  for (const Typed& c : cases) {
    EXPECT_EQ(PassesTypingFilter(QChar(c.typed), FieldKind::kNick), c.nickOrCity) << int(c.typed);
    EXPECT_EQ(PassesTypingFilter(QChar(c.typed), FieldKind::kCity), c.nickOrCity) << int(c.typed);
    EXPECT_EQ(PassesTypingFilter(QChar(c.typed), FieldKind::kPassword), c.passwordOrEMail) << int(c.typed);
    EXPECT_EQ(PassesTypingFilter(QChar(c.typed), FieldKind::kEMail), c.passwordOrEMail) << int(c.typed);
  }
}

}  // namespace
}  // namespace brisknot::online
