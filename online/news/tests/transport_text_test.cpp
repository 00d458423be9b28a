#include <gtest/gtest.h>

#include <optional>

#include "online/news/chat_stamp.h"
#include "online/news/transport_text.h"
#include "platform/codepage.h"

namespace brisknot::news {
namespace {

struct FormCase {
  const char* typed;
  const char* sent;  // UTF-8 of the Windows-1251 bytes
  const char* shown;
};

class TransportFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(TransportFormTest, SendsAndShows) {
  const FormCase& c = GetParam();
  const std::string sent = TransportForm(c.typed);
  EXPECT_EQ(platform::Cp1251ToUtf8(sent), c.sent);
  EXPECT_EQ(ShownForm(sent), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransportFormTest,
    ::testing::Values(FormCase{"a&b=c", "a_b_c", "a b c"}, FormCase{"Hello world!", "Hello_world!", "Hello world!"},
                      FormCase{"Привет, Ёжик ёлка!", "Привет,_Ёжик_ёлка!", "Привет, Ёжик ёлка!"},
                      FormCase{"(ok) x-y.z@q_1", "(ok)_x-y.z@q_1", "(ok) x-y.z@q 1"},
                      FormCase{"李小龍", "Ъ0WFkTXuKD", "李小龍"}, FormCase{"café 100%", "cafЪ03l_100_", "café 100 "},
                      FormCase{"李Bo 山田太郎", "Ъ6sYЪBo_Ъ7w4WR8ddTtG", "李Bo 山田太郎"},
                      FormCase{"ok😀!", "okЪ3xWR9M!", "ok😀!"}, FormCase{"ОБЪЕКТ Ъ", "ОБЪЕКТ_Ъ", "ОБЪЕКТ Ъ"},
                      FormCase{"Ъ1", "Ъ0HCЪ1", "Ъ1"},
                      FormCase{"tab\there\r\n", "tab_here__", "tab here  "}, FormCase{"", "", ""},
                      FormCase{"\xff\xfe bad", "___bad", "   bad"}));

// A name or a text cut to what the club keeps loses whole characters only.
TEST(TransportFormTest, StopsBeforeTheCharacterThatWouldPassTheLimit) {
  const std::pair<const char*, const char*> cases[] = {{"山田太郎次", "山田太郎"},
                                                       {"Борис Годунов", "Борис Годуно"},
                                                       {"ab李李李李", "ab李李李"},
                                                       {"李abcdefghij", "李abcdefg"}};
  for (const auto& [typed, shown] : cases) {
    const std::string sent = TransportForm(typed, 12);
    EXPECT_LE(sent.size(), 12u) << typed;
    EXPECT_EQ(ShownForm(sent), shown) << typed;
  }
}

// A marker that does not start a run well formed, as an older program
// could have sent it, reads as the letter it is.
TEST(TransportFormTest, AMalformedRunShowsAsText) {
  for (const char* text : {"ЪAB", "Ъ", "ЪABCD", "Ъzzz"}) {
    const std::optional<std::string> sent = platform::Utf8ToCp1251(text);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ShownForm(*sent), text);
  }
}

TEST(ChatStampTest, FixedFormatsWhateverTheLocale) {
  std::tm afternoon{};
  afternoon.tm_hour = 14;
  afternoon.tm_min = 3;
  afternoon.tm_sec = 59;
  afternoon.tm_mday = 7;
  afternoon.tm_mon = 2;
  afternoon.tm_year = 126;
  EXPECT_EQ(ChatStamp(afternoon, TransportForm("Gin Rummy")), "14:03:59_07.03.2026_Gin_Rummy");
}

}  // namespace
}  // namespace brisknot::news
