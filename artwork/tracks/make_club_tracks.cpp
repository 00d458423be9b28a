// Renders the club server's own music: each tune through FluidSynth, then to
// MP3 with lame, into the folder the server fills its music folder from.
//   brisknot_make_club_tracks --out FOLDER --soundfont FILE.sf2
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "artwork/tracks/club_tunes.h"
#include "artwork/tracks/fluid_render.h"

namespace {

// 22 050 Hz mono at a constant 64 kbit/s: small files, and a constant rate
// lets the server pace its radio streams from the first frame's header.
constexpr int kSampleRate = 22050;

bool EncodeMp3(const QString& wav, const QString& mp3) {
  QProcess lame;
  lame.start("lame", {"--silent", "-t", "--cbr", "-b", "64", "-m", "m", "--noreplaygain", wav, mp3});
  return lame.waitForFinished(60000) && lame.exitStatus() == QProcess::NormalExit && lame.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brisknot::tracks;
  if (argc != 5 || std::strcmp(argv[1], "--out") != 0 || std::strcmp(argv[3], "--soundfont") != 0) {
    std::fprintf(stderr, "usage: %s --out FOLDER --soundfont FILE.sf2\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  QTemporaryDir work;
  if (!work.isValid()) return 1;
  for (const ClubTune& tune : ComposeClubTunes()) {
    const QString wav = work.filePath("tune.wav");
    const std::string problem = RenderMidiToWav(tune.midi, argv[4], wav.toStdString(), kSampleRate);
    if (!problem.empty()) {
      std::fprintf(stderr, "%s: %s\n", tune.title.c_str(), problem.c_str());
      return 1;
    }
    // Encoded beside its place and renamed, so the folder never holds half a track.
    const std::filesystem::path target = out / TrackFileName(tune);
    const QString part = QString::fromStdString(target.string() + ".part");
    if (!EncodeMp3(wav, part)) {
      std::fprintf(stderr, "%s: lame failed\n", tune.title.c_str());
      return 1;
    }
    std::filesystem::rename(part.toStdString(), target);
  }
  return 0;
}
