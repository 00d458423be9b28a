#include "media/audio_library.h"

#include <QFile>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "media/game_sounds.h"

namespace brisknot::media {
namespace {

// Every warning Qt reports while the test runs.
class QtWarnings {
 public:
  QtWarnings() { previous_ = qInstallMessageHandler(&Collect); }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  static QStringList& Seen() {
    static QStringList seen;
    return seen;
  }

 private:
  static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) Seen() << text;
  }
  QtMessageHandler previous_;
};

// The fixture's built-in set, with the effects WOpenFo and WHodsDo.
resources::ResourceContainer FixtureBuiltIn() {
  QFile file(QStringLiteral(FIXTURE_LIBRARIES "/builtin.dll"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return *resources::ResourceContainer::FromBytes(file.readAll());
}

TEST(AudioLibrary, PreparingTheBackendChoosesGStreamer) {
  PrepareAudioBackend();
  EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), "gstreamer");
}

TEST(AudioLibrary, WithoutADeviceEverythingIsSilentAndQuiet) {
  AudioLibrary library;  // Qt's own device probe may log that no sound server answered
  if (library.HasOutputDevice()) GTEST_SKIP() << "this machine has an audio device";
  QtWarnings warnings;

  const std::unique_ptr<AudioStream> stream = library.OpenStream(StreamAddress("http://127.0.0.1:9/none.mp3"));
  stream->SetVolume(50);
  stream->Play();
  EXPECT_FALSE(stream->HasEnded());  // or the music player would skip tracks forever
  EXPECT_EQ(stream->Position(), 0);
  stream->Stop();

  const resources::ResourceContainer builtIn = FixtureBuiltIn();
  GameSounds sounds(library, {&builtIn, {FIXTURE_LIBRARIES}}, [] { return true; });
  sounds.PlayEffect("WOpenFo");
  sounds.SpeakCard(*engine::FromAscii("QS"));
  bool ended = false;
  sounds.PlayEffectToEnd("WHodsDo", [&ended] { ended = true; });
  EXPECT_TRUE(ended) << "a sound nobody hears holds nothing up";
  EXPECT_TRUE(QtWarnings::Seen().isEmpty()) << QtWarnings::Seen().join('\n').toStdString();
}

// Qt Multimedia loads when its device list is read: not at start, and once,
// whichever sound comes first.
TEST(AudioLibrary, LooksForADeviceWhenASoundFirstPlaysAndOnlyThen) {
  const std::pair<const char*, std::function<void(GameSounds&)>> firstSounds[] = {
      {"effect", [](GameSounds& sounds) { sounds.PlayEffect("WOpenFo"); }},
      {"effect heard to its end", [](GameSounds& sounds) { sounds.PlayEffectToEnd("WHodsDo", [] {}); }},
      {"card name", [](GameSounds& sounds) { sounds.SpeakCard(*engine::FromAscii("QS")); }},
  };
  const resources::ResourceContainer builtIn = FixtureBuiltIn();
  for (const auto& [first, play] : firstSounds) {
    int looks = 0;
    AudioLibrary library([&looks] {
      ++looks;
      return false;
    });
    GameSounds sounds(library, {&builtIn, {FIXTURE_LIBRARIES}}, [] { return true; });
    EXPECT_EQ(looks, 0) << "looked before any sound";
    play(sounds);
    EXPECT_EQ(looks, 1) << first;

    sounds.PlayEffect("WOpenFo");
    bool ended = false;
    sounds.PlayEffectToEnd("WHodsDo", [&ended] { ended = true; });
    EXPECT_TRUE(ended) << "the device found missing holds nothing up";
    sounds.SpeakCard(*engine::FromAscii("AH"));
    library.OpenStream(StreamAddress("http://127.0.0.1:9/none.mp3"))->Play();
    EXPECT_EQ(looks, 1) << first;
  }
}

TEST(AudioLibrary, StreamAddressesKeepTheirSchemeAndPathsBecomeFiles) {
  EXPECT_EQ(StreamAddress("http://example.org/musik/a.mp3"), QUrl("http://example.org/musik/a.mp3"));
  EXPECT_EQ(StreamAddress("/home/p/song.mp3"), QUrl::fromLocalFile("/home/p/song.mp3"));
}

}  // namespace
}  // namespace brisknot::media
