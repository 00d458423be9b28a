#include "media/voice_clip.h"

#include <gtest/gtest.h>

namespace brisknot::media {
namespace {

using words::Language;

struct ClipCase {
  const char* card;  // ASCII notation
  Language language;
  const char* clip;
};

class VoiceClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(VoiceClipTest, NamesSuitRankAndLanguage) {
  const ClipCase& c = GetParam();
  EXPECT_EQ(VoiceClipFor(*engine::FromAscii(c.card), c.language), QString::fromLatin1(c.clip));
}

INSTANTIATE_TEST_SUITE_P(Cards, VoiceClipTest,
                         ::testing::Values(ClipCase{"QS", Language::German, "Pi3QVoiceDeu"},
                                           ClipCase{"AH", Language::English, "Ch5AVoiceEng"},
                                           ClipCase{"TD", Language::Japanese, "Bu10VoiceJap"},
                                           ClipCase{"2C", Language::Korean, "Kr02VoiceKor"},
                                           ClipCase{"JH", Language::Russian, "Ch2JVoiceRus"},
                                           ClipCase{"KD", Language::Chinese, "Bu4KVoiceChi"},
                                           ClipCase{"9S", Language::Czech, "Pi09VoiceCze"}),
                         [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.clip); });

TEST(VoiceClip, NoClipForEmptyOrFaceDownOrForeignBytes) {
  EXPECT_FALSE(VoiceClipFor(engine::CardCode::Empty(), Language::English));
  EXPECT_FALSE(VoiceClipFor(engine::CardCode::FaceDown(), Language::English));
  EXPECT_FALSE(VoiceClipFor({'Q', 'S'}, Language::English));  // ASCII, not the code page's letters
}

}  // namespace
}  // namespace brisknot::media
