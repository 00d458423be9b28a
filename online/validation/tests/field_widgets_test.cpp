#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "online/validation/field_filter.h"
#include "online/validation/field_lamp.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"
#include "online/validation/tests/type_text.h"

namespace brisknot::online {
namespace {

TEST(FieldFilterTest, TypedAndPastedTextKeepsOnlyAllowedCharacters) {
  QLineEdit password;
  password.setValidator(new FieldFilter(FieldKind::kPassword, &password));
  testing::TypeText(&password, QString::fromUtf16(u"ab c#dж1"));
  EXPECT_EQ(password.text(), "abcd1");
  QTest::keyClick(&password, Qt::Key_Backspace);
  EXPECT_EQ(password.text(), "abcd");
  password.insert(QString::fromUtf16(u"$x~y"));
  EXPECT_EQ(password.text(), "abcdxy");

  QLineEdit city;
  city.setValidator(new FieldFilter(FieldKind::kCity, &city));
  testing::TypeText(&city, QString::fromUtf16(u"Сан Паулу"));
  EXPECT_EQ(city.text(), QString::fromUtf16(u"СанПаулу"));
}

TEST(FieldLampTest, ShowsTheLampOfTheVerdict) {
  const resources::ResourceContainer& builtIn = resources::BuiltInSet();
  FieldLamp lamp(builtIn, nullptr);
  for (const FieldCheck check : {FieldCheck::kLatin, FieldCheck::kCyrillic, FieldCheck::kInvalid}) {
    lamp.Show(check);
    const QImage expected = resources::DecodePicture(builtIn, LampPictureName(check));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(lamp.pixmap().toImage().convertToFormat(expected.format()), expected);
    EXPECT_EQ(lamp.shown(), check);
  }
}

}  // namespace
}  // namespace brisknot::online
