#include "resources/runtime/resource_container.h"

#include <QtEndian>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace brisknot::resources {
namespace {

// The binary resource format of Qt's rcc: a header, then the data, names and
// tree areas, all offsets relative to the start of their area.
constexpr int kFormatVersion1NodeSize = 14;
constexpr int kLaterFormatNodeSize = 22;  // adds the file's date
constexpr int kFormatVersion1HeaderSize = 20;
constexpr int kFormatVersion3HeaderSize = 24;  // adds the feature flags

constexpr quint16 kCompressedZlib = 0x01;
constexpr quint16 kDirectory = 0x02;

// Deflate cannot shrink data more than about 1032 to 1; a larger claimed size is
// damage, and refusing it keeps a damaged length from reserving gigabytes.
constexpr qint64 kMaxDeflateRatio = 1032;

// Reads big-endian numbers and tells when a read would leave the file.
class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

  bool Fits(qint64 position, qint64 length) const {
    return position >= 0 && length >= 0 && position <= bytes_.size() && length <= bytes_.size() - position;
  }
  std::optional<quint16> U16(qint64 position) const {
    if (!Fits(position, 2)) return std::nullopt;
    return qFromBigEndian<quint16>(bytes_.constData() + position);
  }
  std::optional<quint32> U32(qint64 position) const {
    if (!Fits(position, 4)) return std::nullopt;
    return qFromBigEndian<quint32>(bytes_.constData() + position);
  }
  std::optional<QString> Name(qint64 position) const {
    const std::optional<quint16> length = U16(position);
    const qint64 textStart = position + 6;  // after the length and the name's hash
    if (!length || !Fits(textStart, 2 * qint64(*length))) return std::nullopt;
    QString name(*length, Qt::Uninitialized);
    for (int i = 0; i < *length; ++i) name[i] = QChar(qFromBigEndian<quint16>(bytes_.constData() + textStart + 2 * i));
    return name;
  }

 private:
  const QByteArray& bytes_;
};

// Where an entry's stored bytes lie, after their length; nothing when they
// leave the file or a compressed entry claims more than deflate can give.
struct Stored {
  qint64 at;
  quint32 length;
};
std::optional<Stored> StoredData(const Reader& reader, qint64 dataAt, bool compressed) {
  const std::optional<quint32> length = reader.U32(dataAt);
  if (!length || !reader.Fits(dataAt + 4, *length)) return std::nullopt;
  if (compressed) {
    const std::optional<quint32> expected = reader.U32(dataAt + 4);
    if (*length < 4 || !expected || *expected > (qint64(*length) - 4) * kMaxDeflateRatio + 64) return std::nullopt;
  }
  return Stored{dataAt + 4, *length};
}

// Gives back the pages wholly inside the range. Only for a read-only mapping
// of a file, which gives them again when they are read.
void ReleaseFilePages(const char* begin, qsizetype length) {
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = (std::uintptr_t(begin) + page - 1) / page * page;
  const std::uintptr_t end = (std::uintptr_t(begin) + std::uintptr_t(length)) / page * page;
  if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

struct Areas {
  qint64 tree;
  qint64 data;
  qint64 names;
  int nodeSize;
};

std::optional<Areas> ReadHeader(const Reader& reader, const QByteArray& bytes) {
  if (!bytes.startsWith("qres")) return std::nullopt;
  const std::optional<quint32> version = reader.U32(4);
  if (!version || *version < 1 || *version > 3) return std::nullopt;
  const qint64 headerSize = *version >= 3 ? kFormatVersion3HeaderSize : kFormatVersion1HeaderSize;
  const std::optional<quint32> tree = reader.U32(8);
  const std::optional<quint32> data = reader.U32(12);
  const std::optional<quint32> names = reader.U32(16);
  if (!tree || !data || !names || !reader.Fits(0, headerSize)) return std::nullopt;
  if (*version >= 3) {
    // Feature flags: only zlib (bit 0) is readable here; zstd (bit 1) is not.
    const std::optional<quint32> features = reader.U32(20);
    if (!features || (*features & ~1u) != 0) return std::nullopt;
  }
  return Areas{*tree, *data, *names, *version == 1 ? kFormatVersion1NodeSize : kLaterFormatNodeSize};
}

}  // namespace

QString ResourceKey(const QString& name) {
  const qsizetype dot = name.lastIndexOf(u'.');
  const qsizetype slash = name.lastIndexOf(u'/');
  return (dot > slash ? name.left(dot) : name).toLower();
}

std::optional<ResourceContainer> ResourceContainer::FromBytes(QByteArray bytes) { return Open(std::move(bytes), true); }

std::optional<ResourceContainer> ResourceContainer::FromProgramBytes(QByteArray bytes) {
  return Open(std::move(bytes), false);
}

std::optional<ResourceContainer> ResourceContainer::FromLinkedBytes(std::span<const std::byte> bytes) {
  std::optional<ResourceContainer> container =
      Open(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), false);
  if (container) container->releaseRead_ = true;
  return container;
}

std::optional<ResourceContainer> ResourceContainer::Open(QByteArray bytes, bool checkData) {
  ResourceContainer container(std::move(bytes));
  const QByteArray& file = container.bytes_;
  const Reader reader(file);
  const std::optional<Areas> areas = ReadHeader(reader, file);
  if (!areas || !reader.Fits(areas->tree, areas->nodeSize)) return std::nullopt;
  const qint64 nodeCount = (file.size() - areas->tree) / areas->nodeSize;

  // Children always follow their folder in the tree, so walking only forward
  // and visiting each node once ends on any input.
  struct Pending {
    qint64 node;
    QString folder;
  };
  std::vector<Pending> pending{{0, QString()}};
  std::vector<bool> visited(nodeCount, false);
  bool isRoot = true;
  while (!pending.empty()) {
    const Pending current = pending.back();
    pending.pop_back();
    if (visited[current.node]) return std::nullopt;
    visited[current.node] = true;
    const qint64 at = areas->tree + current.node * areas->nodeSize;
    const std::optional<quint32> nameOffset = reader.U32(at);
    const std::optional<quint16> flags = reader.U16(at + 4);
    const std::optional<quint32> first = reader.U32(at + 6);   // child count or locale
    const std::optional<quint32> second = reader.U32(at + 10);  // first child or data offset
    if (!nameOffset || !flags || !first || !second) return std::nullopt;
    if (isRoot != bool(*flags & kDirectory)) return std::nullopt;  // the root, and only it here, must be a folder
    QString path;
    if (!isRoot) {
      const std::optional<QString> name = reader.Name(areas->names + *nameOffset);
      if (!name || name->isEmpty()) return std::nullopt;
      path = current.folder + *name;
    }
    isRoot = false;
    if (*flags & kDirectory) {
      if (*flags != kDirectory || *second <= current.node || qint64(*second) + *first > nodeCount) return std::nullopt;
      for (quint32 i = 0; i < *first; ++i) pending.push_back({qint64(*second) + i, path.isEmpty() ? path : path + u'/'});
      continue;
    }
    if ((*flags & ~kCompressedZlib) != 0) return std::nullopt;
    const qint64 dataAt = areas->data + *second;
    const bool compressed = *flags & kCompressedZlib;
    if (checkData && !StoredData(reader, dataAt, compressed)) return std::nullopt;
    container.entries_.insert(ResourceKey(path), Entry{path, dataAt, compressed});
  }
  return container;
}

QStringList ResourceContainer::FileNames() const {
  QStringList names;
  for (const Entry& entry : entries_) names.append(entry.fileName);
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return names;
}

std::optional<QString> ResourceContainer::FileNameOf(const QString& resourceName) const {
  const auto found = entries_.constFind(ResourceKey(resourceName));
  if (found == entries_.constEnd()) return std::nullopt;
  return found->fileName;
}

std::optional<QByteArray> ResourceContainer::Data(const QString& resourceName) const {
  const auto found = entries_.constFind(ResourceKey(resourceName));
  if (found == entries_.constEnd()) return std::nullopt;
  const std::optional<Stored> where = StoredData(Reader(bytes_), found->dataOffset, found->compressed);
  if (!where) return std::nullopt;
  // A copy, whatever bytes_ holds: its pages may go back below.
  const QByteArray stored(bytes_.constData() + where->at, where->length);
  // The whole set, not the entry alone: a read maps the pages around it too.
  if (releaseRead_) ReleaseFilePages(bytes_.constData(), bytes_.size());
  if (!found->compressed) return stored;
  const quint32 expected = qFromBigEndian<quint32>(stored.constData());
  QByteArray data = qUncompress(stored);
  if (quint32(data.size()) != expected) return std::nullopt;
  return data;
}

}  // namespace brisknot::resources
