#include "server/text/marker_letters.h"

#include <gtest/gtest.h>

namespace brisknot::server {
namespace {

bool HasAnyMarker(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const std::string pair = text.substr(i, 2);
    if (pair == "no" || pair == "ok" || pair == "is") return true;
  }
  return false;
}

struct Case {
  const char* name;
  std::string text;
};

class MarkerLettersTest : public ::testing::TestWithParam<Case> {};

TEST_P(MarkerLettersTest, RepliesCarryNoMarkerAndRequestsGetTheTextBack) {
  const std::string& text = GetParam().text;
  const std::string safe = WithoutMarkers(text);
  EXPECT_FALSE(HasAnyMarker(safe)) << safe;
  EXPECT_EQ(safe.size(), text.size());
  EXPECT_EQ(WithMarkerLettersRestored(safe), text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkerLettersTest,
    ::testing::Values(Case{"Unknown", "Unknown"}, Case{"Hannover", "Hannover"}, Case{"Overlapping", "nook nokia"},
                      Case{"Sentence", "no, ok, it is"}, Case{"Doubled", "Kiskis ooks"},
                      // "Москва" and the Cyrillic letters "іок"
                      Case{"Cyrillic", "\xCC\xEE\xF1\xEA\xE2\xE0 \xB3\xEE\xEA"},
                      Case{"Capitals", "NO OK IS No"}, Case{"Empty", ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(MarkerLetters, CyrillicWordsKeepTheirLetters) {
  const std::string moscow = "\xCC\xEE\xF1\xEA\xE2\xE0";
  EXPECT_EQ(WithoutMarkers(moscow), moscow);
  EXPECT_EQ(WithMarkerLettersRestored(moscow), moscow);
}

}  // namespace
}  // namespace brisknot::server
