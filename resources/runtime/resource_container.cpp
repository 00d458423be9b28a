#include "resources/runtime/resource_container.h"

#include <QtEndian>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace brisknot::resources {

// An open container file; closed when the last container reading it goes.
struct ContainerFile {
  ContainerFile(int descriptor, qint64 size) : descriptor(descriptor), size(size) {}
  ContainerFile(const ContainerFile&) = delete;
  ContainerFile& operator=(const ContainerFile&) = delete;
  ~ContainerFile() { close(descriptor); }

  const int descriptor;
  const qint64 size;  // when it was opened
};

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

// Reads big-endian numbers and tells when a read would leave the file. The
// bytes held in memory are read there; a container opened from a file reads
// the rest from it.
class Reader {
 public:
  Reader(const QByteArray& bytes, qint64 bytesAt, const ContainerFile* file)
      : bytes_(bytes), bytesAt_(bytesAt), file_(file) {}

  qint64 Size() const { return file_ ? file_->size : bytes_.size(); }
  bool Fits(qint64 position, qint64 length) const {
    return position >= 0 && length >= 0 && position <= Size() && length <= Size() - position;
  }
  // The `length` bytes at `position`, valid until the next read; nothing when
  // they leave the file, or the file has shrunk since it was opened.
  const char* At(qint64 position, qint64 length) const {
    if (!Fits(position, length)) return nullptr;
    if (position >= bytesAt_ && position - bytesAt_ <= bytes_.size() - length)
      return bytes_.constData() + (position - bytesAt_);
    if (!file_) return nullptr;
    buffer_.resize(length);
    return pread(file_->descriptor, buffer_.data(), length, position) == length ? buffer_.constData() : nullptr;
  }
  std::optional<quint16> U16(qint64 position) const {
    const char* at = At(position, 2);
    if (!at) return std::nullopt;
    return qFromBigEndian<quint16>(at);
  }
  std::optional<quint32> U32(qint64 position) const {
    const char* at = At(position, 4);
    if (!at) return std::nullopt;
    return qFromBigEndian<quint32>(at);
  }
  std::optional<QString> Name(qint64 position) const {
    const std::optional<quint16> length = U16(position);
    const qint64 textStart = position + 6;  // after the length and the name's hash
    const char* text = length ? At(textStart, 2 * qint64(*length)) : nullptr;
    if (!text) return std::nullopt;
    QString name(*length, Qt::Uninitialized);
    for (int i = 0; i < *length; ++i) name[i] = QChar(qFromBigEndian<quint16>(text + 2 * i));
    return name;
  }

 private:
  const QByteArray& bytes_;
  qint64 bytesAt_;
  const ContainerFile* file_;
  mutable QByteArray buffer_;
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

std::optional<Areas> ReadHeader(const Reader& reader) {
  const char* magic = reader.At(0, 4);
  if (!magic || QByteArrayView(magic, 4) != "qres") return std::nullopt;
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

std::optional<ResourceContainer> ResourceContainer::FromBytes(QByteArray bytes) {
  return Index(ResourceContainer(std::move(bytes)), true);
}

std::optional<ResourceContainer> ResourceContainer::FromProgramBytes(QByteArray bytes) {
  return Index(ResourceContainer(std::move(bytes)), false);
}

std::optional<ResourceContainer> ResourceContainer::FromLinkedBytes(std::span<const std::byte> bytes) {
  std::optional<ResourceContainer> container = Index(
      ResourceContainer(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))),
      false);
  if (container) container->releaseRead_ = true;
  return container;
}

std::optional<ResourceContainer> ResourceContainer::FromFile(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  ResourceContainer container{QByteArray()};
  container.file_ = std::make_shared<const ContainerFile>(descriptor, regular ? qint64(status.st_size) : 0);
  if (!regular) return std::nullopt;
  const Reader reader(container.bytes_, 0, container.file_.get());
  const std::optional<Areas> areas = ReadHeader(reader);
  if (!areas) return std::nullopt;
  // rcc writes the data first, then the names and the tree: those two are
  // read now, in one piece, and an entry's data when it is asked for.
  const qint64 indexAt = std::min(areas->names, areas->tree);
  if (indexAt >= areas->data && reader.Fits(indexAt, reader.Size() - indexAt)) {
    QByteArray index(reader.Size() - indexAt, Qt::Uninitialized);
    if (pread(descriptor, index.data(), index.size(), indexAt) != index.size()) return std::nullopt;
    container.bytes_ = std::move(index);
    container.bytesAt_ = indexAt;
  }
  return Index(std::move(container), true);
}

std::optional<ResourceContainer> ResourceContainer::Index(ResourceContainer container, bool checkData) {
  const Reader reader(container.bytes_, container.bytesAt_, container.file_.get());
  const std::optional<Areas> areas = ReadHeader(reader);
  if (!areas || !reader.Fits(areas->tree, areas->nodeSize)) return std::nullopt;
  const qint64 nodeCount = (reader.Size() - areas->tree) / areas->nodeSize;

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
  const Reader reader(bytes_, bytesAt_, file_.get());
  const std::optional<Stored> where = StoredData(reader, found->dataOffset, found->compressed);
  const char* at = where ? reader.At(where->at, where->length) : nullptr;
  if (!at) return std::nullopt;
  // A copy, whatever bytes_ holds: its pages may go back below.
  const QByteArray stored(at, where->length);
  // The whole set, not the entry alone: a read maps the pages around it too.
  if (releaseRead_) ReleaseFilePages(bytes_.constData(), bytes_.size());
  if (!found->compressed) return stored;
  const quint32 expected = qFromBigEndian<quint32>(stored.constData());
  QByteArray data = qUncompress(stored);
  if (quint32(data.size()) != expected) return std::nullopt;
  return data;
}

}  // namespace brisknot::resources
