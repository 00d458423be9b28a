#include "media/game_sounds.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "media/tests/process_until.h"
#include "settings/words/words.h"

namespace brisknot::media {
namespace {

using Played = std::vector<std::pair<QString, QByteArray>>;

class RecordingPlayer final : public ClipPlayer {
 public:
  RecordingPlayer(Played& played, QStringList& stopped) : played_(played), stopped_(stopped) {}
  void Play(const QString& name, const QByteArray& wav) override { played_.emplace_back(name, wav); }
  void Stop(const QString& name) override { stopped_.push_back(name); }

 private:
  Played& played_;
  QStringList& stopped_;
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
    return GameSounds(std::make_unique<RecordingPlayer>(played, stopped), {&builtIn, std::move(libraryFolders)},
                      [this] { return soundOn; });
  }

  const resources::ResourceContainer builtIn = FixtureBuiltIn();
  bool soundOn = true;
  Played played;
  QStringList stopped;
};

TEST_F(GameSoundsTest, PlaysTheNamedEffectWhileTheSwitchIsOn) {
  GameSounds sounds = Sounds();
  sounds.PlayEffect("WHodsDo");
  sounds.PlayEffect("WOpenFo");
  sounds.PlayEffect("WHodsDo");  // the second time from the cache
  EXPECT_EQ(played, (Played{{"WHodsDo", "effect WHodsDo"}, {"WOpenFo", "effect WOpenFo"}, {"WHodsDo", "effect WHodsDo"}}));
}

TEST_F(GameSoundsTest, ANewEffectCutsOffTheLastOneButNeverASpokenName) {
  GameSounds sounds = Sounds();
  sounds.PlayEffect("WHodsDo");
  sounds.PlayEffect("WHodsDo");  // a repeat restarts itself
  EXPECT_TRUE(stopped.isEmpty());
  sounds.SpeakCard(*engine::FromAscii("AH"));
  sounds.PlayEffect("WOpenFo");
  sounds.SpeakCard(*engine::FromAscii("AH"));
  sounds.PlayEffect("WHodsDo");
  EXPECT_EQ(stopped, (QStringList{"WHodsDo", "WOpenFo"}));
  EXPECT_EQ(played.size(), 6u);
}

// A take's sound is heard out: an effect and the next take's sound asked for
// meanwhile follow it in turn, and nothing cuts it off.
TEST_F(GameSoundsTest, AnEffectHeardToItsEndHoldsBackTheLaterOnes) {
  GameSounds sounds = Sounds();
  QStringList ends;
  sounds.PlayEffectToEnd("WHodsDo", [&ends] { ends.push_back("first"); });
  sounds.PlayEffect("WOpenFo");
  sounds.PlayEffectToEnd("WHodsDo", [&ends] { ends.push_back("second"); });
  EXPECT_EQ(played, (Played{{"WHodsDo", "effect WHodsDo"}}));
  EXPECT_TRUE(ends.isEmpty());

  ASSERT_TRUE(testing::ProcessUntil([&ends] { return ends.size() == 2; }, 5000));
  EXPECT_EQ(ends, (QStringList{"first", "second"}));
  EXPECT_EQ(played,
            (Played{{"WHodsDo", "effect WHodsDo"}, {"WOpenFo", "effect WOpenFo"}, {"WHodsDo", "effect WHodsDo"}}));
  EXPECT_EQ(stopped, QStringList{"WOpenFo"});  // by the second take's sound, never a sound heard out
}

TEST_F(GameSoundsTest, AnEffectNotHeardHoldsNothingUp) {
  struct Case {
    const char* name;
    bool switchOn;
  };
  for (const Case& c : {Case{"WHodsDo", false}, Case{"WKoGood", true}}) {
    GameSounds sounds = Sounds();
    soundOn = c.switchOn;
    bool ended = false;
    sounds.PlayEffectToEnd(c.name, [&ended] { ended = true; });
    EXPECT_TRUE(ended) << c.name;
    soundOn = true;
    sounds.PlayEffect("WOpenFo");
    EXPECT_EQ(played, (Played{{"WOpenFo", "effect WOpenFo"}})) << c.name;
    played.clear();
  }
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
