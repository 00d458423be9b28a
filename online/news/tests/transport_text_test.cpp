#include <gtest/gtest.h>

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
                      FormCase{"李小龍", "___", "   "}, FormCase{"café 100%", "caf__100_", "caf  100 "},
                      FormCase{"tab\there\r\n", "tab_here__", "tab here  "}, FormCase{"", "", ""},
                      FormCase{"\xff\xfe bad", "___bad", "   bad"}));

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
