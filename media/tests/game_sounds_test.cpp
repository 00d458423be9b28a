#include "media/game_sounds.h"

#include <QFile>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "settings/words/words.h"

namespace brisknot::media {
namespace {

using Played = std::vector<std::pair<QString, QByteArray>>;

class RecordingPlayer final : public ClipPlayer {
 public:
  explicit RecordingPlayer(Played& played) : played_(played) {}
  void Play(const QString& name, const QByteArray& wav) override { played_.emplace_back(name, wav); }

 private:
  Played& played_;
};

resources::ResourceContainer FixtureBuiltIn() {
  QFile file(QStringLiteral(FIXTURE_LIBRARIES "/builtin.dll"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return *resources::ResourceContainer::FromBytes(file.readAll());
}

class GameSoundsTest : public ::testing::Test {
 protected:
  void TearDown() override { words::SetCurrentLanguage(words::Language::English); }

  GameSounds Sounds(std::vector<std::filesystem::path> libraryFolders = {FIXTURE_LIBRARIES}) {
    return GameSounds(std::make_unique<RecordingPlayer>(played), {&builtIn, std::move(libraryFolders)},
                      [this] { return soundOn; });
  }

  const resources::ResourceContainer builtIn = FixtureBuiltIn();
  bool soundOn = true;
  Played played;
};

TEST_F(GameSoundsTest, PlaysTheNamedEffectWhileTheSwitchIsOn) {
  GameSounds sounds = Sounds();
  sounds.PlayEffect("WHodsDo");
  sounds.PlayEffect("WOpenFo");
  sounds.PlayEffect("WHodsDo");  // the second time from the cache
  EXPECT_EQ(played, (Played{{"WHodsDo", "effect WHodsDo"}, {"WOpenFo", "effect WOpenFo"}, {"WHodsDo", "effect WHodsDo"}}));
}

TEST_F(GameSoundsTest, AsksTheSwitchAtEveryEffect) {
  GameSounds sounds = Sounds();
  soundOn = false;
  sounds.PlayEffect("WOpenFo");
  EXPECT_TRUE(played.empty());
  soundOn = true;
  sounds.PlayEffect("WOpenFo");
  EXPECT_EQ(played.size(), 1u);
}

TEST_F(GameSoundsTest, AnEffectMissingFromTheSetIsNotHeard) {
  GameSounds sounds = Sounds();
  sounds.PlayEffect("WKoGood");
  EXPECT_TRUE(played.empty());
}

TEST_F(GameSoundsTest, SpeaksTheCardInTheCurrentLanguageEvenWithTheSwitchOff) {
  GameSounds sounds = Sounds();
  soundOn = false;
  words::SetCurrentLanguage(words::Language::German);
  sounds.SpeakCard(*engine::FromAscii("QS"));
  words::SetCurrentLanguage(words::Language::English);
  sounds.SpeakCard(*engine::FromAscii("AH"));
  EXPECT_EQ(played, (Played{{"Pi3QVoiceDeu", "clip Pi3QVoiceDeu"}, {"Ch5AVoiceEng", "clip Ch5AVoiceEng"}}));
}

TEST_F(GameSoundsTest, ALanguageWithoutClipsInTheLibraryStaysSilent) {
  GameSounds sounds = Sounds();
  words::SetCurrentLanguage(words::Language::French);
  sounds.SpeakCard(*engine::FromAscii("QS"));
  EXPECT_TRUE(played.empty());
}

TEST_F(GameSoundsTest, WithoutTheVoiceLibraryNothingIsSpokenAndEffectsStillPlay) {
  GameSounds sounds = Sounds({});
  sounds.SpeakCard(*engine::FromAscii("QS"));
  sounds.PlayEffect("WOpenFo");
  EXPECT_EQ(played, (Played{{"WOpenFo", "effect WOpenFo"}}));
}

TEST_F(GameSoundsTest, EmptyAndFaceDownSlotsAreNotSpoken) {
  GameSounds sounds = Sounds();
  sounds.SpeakCard(engine::CardCode::Empty());
  sounds.SpeakCard(engine::CardCode::FaceDown());
  EXPECT_TRUE(played.empty());
}

}  // namespace
}  // namespace brisknot::media
