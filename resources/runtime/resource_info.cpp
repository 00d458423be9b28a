/*
 * Works out what a stored resource is from its file extension, then checks that its bytes read as
 * that kind. Pictures and animations are decoded with Qt's image reader, sounds by walking the
 * RIFF chunks of a PCM WAV file, and the tune by its MIDI chunk tags. DescribeResource fills a
 * ResourceInfo, which DescribeForPeople turns into one short line of text.
 */
#include "resources/runtime/resource_info.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace brisknot::resources {
namespace {

constexpr quint16 kPcmFormat = 1;

quint32 U32At(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 U16At(const QByteArray& bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

// The kind comes from the text after the last dot, lower-cased, so "Ch02.PNG" is a picture. A name
// with no dot is compared whole, and anything unmatched is kData.
ResourceKind KindOfFile(const QString& fileName) {
  const QString extension = fileName.section(u'.', -1).toLower();
  if (extension == u"png" || extension == u"jpg" || extension == u"jpeg" || extension == u"bmp") return ResourceKind::kPicture;
  if (extension == u"gif") return ResourceKind::kAnimation;
  if (extension == u"wav") return ResourceKind::kSound;
  if (extension == u"mid") return ResourceKind::kTune;
  return ResourceKind::kData;
}

}  // namespace

// A frame is one sample for each channel. Two channels of 16 bits give 4 bytes, so 176400 data
// bytes at 44100 Hz give 176400 / 4 / 44100 = 1.0 s. A zero frame size or rate gives 0 instead of
// dividing by zero.
double WavFormat::Seconds() const {
  const int frameBytes = channels * bitsPerSample / 8;
  return frameBytes > 0 && sampleRate > 0 ? double(dataBytes) / frameBytes / sampleRate : 0.0;
}

std::optional<WavFormat> ReadWavFormat(const QByteArray& bytes) {
  // A RIFF file starts with "RIFF", a 4-byte length and the form type, so the chunks begin at byte
  // 12.
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
  std::optional<WavFormat> format;
  // Each chunk is a 4-byte id and a 4-byte little-endian length before its body, so all 8 header
  // bytes must lie inside the array.
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const qint64 length = U32At(bytes, at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt " && length >= 16 && body + 16 <= bytes.size()) {
      // The fmt body holds the format tag, channels, sample rate, byte rate, block align and bits
      // per sample. Any tag other than PCM ends the search with nothing.
      if (U16At(bytes, body) != kPcmFormat) return std::nullopt;
      format = WavFormat{U16At(bytes, body + 2), int(U32At(bytes, body + 4)), U16At(bytes, body + 14), 0};
    } else if (id == "data" && format) {
      // A declared length running past the end is cut to the bytes actually present, so a
      // truncated file still gets a duration.
      format->dataBytes = qMin<qint64>(length, bytes.size() - body);
      return format;
    }
    // For example, a chunk of length 5 whose body starts at 20 puts the next chunk at 26.
    at = body + length + (length & 1);  // chunks are padded to even lengths
  }
  return std::nullopt;
}

ResourceInfo DescribeResource(const QString& fileName, const QByteArray& bytes) {
  ResourceInfo info{KindOfFile(fileName), false, {}, 0, 0.0, bytes.size()};
  switch (info.kind) {
    case ResourceKind::kPicture:
    case ResourceKind::kAnimation: {
      // QBuffer takes a pointer to a modifiable array, so the const input is copied first.
      QByteArray copy = bytes;
      QBuffer buffer(&copy);
      QImageReader reader(&buffer);
      const QImage first = reader.read();
      info.readable = !first.isNull();
      info.pixelSize = first.size();
      // The reader may report no count for a single picture; the floor of 1 keeps frames
      // meaningful.
      info.frames = qMax(1, reader.imageCount());
      break;
    }
    case ResourceKind::kSound:
      if (const std::optional<WavFormat> format = ReadWavFormat(bytes)) {
        info.readable = format->dataBytes > 0 && format->Seconds() > 0;
        info.seconds = format->Seconds();
      }
      break;
    case ResourceKind::kTune:
      // A MIDI file starts with its header chunk tag, and at least one track tag must follow
      // somewhere.
      info.readable = bytes.startsWith("MThd") && bytes.contains("MTrk");
      break;
    case ResourceKind::kData:
      info.readable = true;
      break;
  }
  return info;
}

QString DescribeForPeople(const ResourceInfo& info) {
  const QString size = QStringLiteral("%1x%2").arg(info.pixelSize.width()).arg(info.pixelSize.height());
  const QString unreadable = info.readable ? QString() : QStringLiteral(" (unreadable)");
  switch (info.kind) {
    case ResourceKind::kPicture: return QStringLiteral("picture ") + size + unreadable;
    case ResourceKind::kAnimation: return QStringLiteral("animation %1, %2 frames").arg(size).arg(info.frames) + unreadable;
    case ResourceKind::kSound: return QStringLiteral("sound %1 s").arg(info.seconds, 0, 'f', 2) + unreadable;
    case ResourceKind::kTune: return QStringLiteral("tune %1 bytes").arg(info.bytes) + unreadable;
    // No "(unreadable)" suffix here, because DescribeResource always marks data as readable.
    case ResourceKind::kData: return QStringLiteral("data %1 bytes").arg(info.bytes);
  }
  return {};
}

}  // namespace brisknot::resources
