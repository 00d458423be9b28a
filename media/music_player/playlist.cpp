#include "media/music_player/playlist.h"

#include <QStringList>

namespace brisknot::music {

std::vector<Track> ReadPlaylist(std::string_view page, const QString& musicFolder) {
  std::vector<Track> tracks;
  for (QString line : QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())).split('\n')) {
    line.remove('\r');
    if (line.isEmpty() || tracks.size() == kMaxTracks) continue;
    const qsizetype tilde = line.indexOf('~');
    QString artist = line.left(tilde < 0 ? 0 : tilde);
    QString title = line.mid(tilde + 1);
    title.truncate(title.indexOf(".mp3") < 0 ? title.size() : title.indexOf(".mp3"));
    tracks.push_back({musicFolder + line, artist.replace('_', ' '), title.replace('_', ' ')});
  }
  return tracks;
}

}  // namespace brisknot::music
