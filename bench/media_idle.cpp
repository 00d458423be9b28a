// What the menu's music costs: the CPU of an event loop ticking like the
// menu's main loop (every 20 ms), silent, then with the menu tune synthesised
// at the pace of a sound card, then with the club's radio station decoded by
// GStreamer (into its stand-in sink: this machine may have no sound), each as
// a ratio to the silent loop; and the time from switching the radio on to
// its first sound.
//   media_idle [SECONDS]
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>

#include "media/audio_library.h"
#include "media/midi/fluid_tune_player.h"
#include "media/midi/menu_tune.h"
#include "platform/atomic_file.h"
#include "server/club_server.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds per wall second while the loop idles for `seconds`.
double IdleLoad(int seconds) {
  QTimer tick;
  tick.start(20);
  const double before = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  while (wall.elapsed() < seconds * 1000) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return (CpuSeconds() - before) / (wall.elapsed() / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brisknot;
  media::PrepareAudioBackend();
  QApplication application(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;

  const std::filesystem::path data = std::filesystem::temp_directory_path() / "media_idle_club";
  std::filesystem::remove_all(data);
  server::ServerConfig config;
  config.data_dir = data;
  config.http_port = 0;
  config.relay_port = 0;
  server::ClubServer club(config);
  if (!club.Start()) return 1;

  const double silent = IdleLoad(seconds);

  const std::filesystem::path tune = data / "tune.mid";
  std::filesystem::copy_file(std::filesystem::path(BRISKNOT_ART_DIR) / "builtin" / "MidiSong.mid", tune);
  midi::FluidTunePlayer synth(midi::DefaultSoundfont(), midi::FluidTunePlayer::Output::kDiscarded);
  if (!synth.Play(tune)) std::fprintf(stderr, "the tune did not start\n");
  const double withTune = IdleLoad(seconds);
  synth.Stop();

  const media::AudioLibrary audio{media::AudioLibrary::WithoutDevice{}};
  const std::string list = *platform::ReadWholeFile(data / "downloads" / "QelRadio.rad");
  const auto start = list.find("#http://") + 1;
  const QString address = QString::fromStdString(list.substr(start, list.find('#', start) - start));
  QElapsedTimer switchedOn;
  switchedOn.start();
  auto stream = audio.OpenStream(media::StreamAddress(address));
  stream->SetVolume(30);
  stream->Play();
  while (stream->Position() <= 0 && switchedOn.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const qint64 toSound = switchedOn.elapsed();
  const double withRadio = IdleLoad(seconds);
  stream->Stop();
  club.Stop();
  std::filesystem::remove_all(data);

  std::printf("silent loop: %.4f CPU\n", silent);
  std::printf("with the menu tune: %.4f CPU, %.1f x silent\n", withTune, withTune / silent);
  std::printf("with the radio stream: %.4f CPU, %.1f x silent\n", withRadio, withRadio / silent);
  std::printf("radio switched on to first sound: %lld ms\n", static_cast<long long>(toSound));
  return 0;
}
