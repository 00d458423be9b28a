#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace brisknot::resources {

// The format of a PCM WAV sound.
struct WavFormat {
  int channels;
  int sampleRate;
  int bitsPerSample;
  qint64 dataBytes;
  double Seconds() const;
};

// Nothing when the bytes are not a PCM WAV file with a data chunk.
std::optional<WavFormat> ReadWavFormat(const QByteArray& bytes);

enum class ResourceKind { kPicture, kAnimation, kSound, kTune, kData };

// What a stored resource is and whether it reads as that kind: pictures and
// animations decode, sounds are PCM WAV, the tune is a standard MIDI file.
struct ResourceInfo {
  ResourceKind kind;
  bool readable;
  QSize pixelSize;  // pictures and animations: one frame
  int frames;       // animations
  double seconds;   // sounds
  qint64 bytes;
};

ResourceInfo DescribeResource(const QString& fileName, const QByteArray& bytes);

// "picture 69x94", "animation 160x200, 26 frames", "sound 0.42 s", "tune 1234 bytes".
QString DescribeForPeople(const ResourceInfo& info);

}  // namespace brisknot::resources
