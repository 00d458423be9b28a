#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace brisknot::resources {

struct ContainerFile;

// One container of named resources: the built-in set or an add-on library.
// Both are binary Qt resource files (rcc --binary). We read them ourselves
// instead of registering them with QResource, because Qt trusts the offsets
// inside such a file: a damaged library could make it read out of bounds.
// Here every offset is checked when the container is opened, and an entry's
// data once more when it is read.
//
// Resources are found by name, case-insensitively and without their file
// extension ("ch02" finds "Ch02.png"): the game spells some names in more than
// one way.
class ResourceContainer {
 public:
  // Nothing when the bytes are not a well-formed resource file.
  static std::optional<ResourceContainer> FromBytes(QByteArray bytes);
  // The program's own set, built with it: its tree is checked, its entries'
  // data only when they are read, so that opening it touches none of them
  // and the pictures not shown stay out of memory.
  static std::optional<ResourceContainer> FromProgramBytes(QByteArray bytes);
  // The program's own set as linked into its read-only file: read as above,
  // and its pages go back to the system once an entry's bytes are copied out,
  // so that a picture read once does not stay in memory twice. The program
  // file gives them again should an entry be read once more.
  static std::optional<ResourceContainer> FromLinkedBytes(std::span<const std::byte> bytes);
  // An add-on library on disk, checked as FromBytes checks one, but only its
  // names and tree are read now and an entry's bytes when they are asked for,
  // so that an open library costs memory for what is read from it. The file
  // stays open while the container or a copy lives: a file replaced meanwhile
  // is read as it was opened, one cut short reads as damaged.
  static std::optional<ResourceContainer> FromFile(const std::filesystem::path& path);

  // Stored file names ("Ch02.png"), sorted case-insensitively.
  QStringList FileNames() const;

  // The stored file name of a resource, or nothing.
  std::optional<QString> FileNameOf(const QString& resourceName) const;

  // The resource's bytes, uncompressed; nothing when it is absent or its
  // compressed data is damaged.
  std::optional<QByteArray> Data(const QString& resourceName) const;

 private:
  // Reads the tree; with `checkData` every entry's stored length is checked too.
  static std::optional<ResourceContainer> Index(ResourceContainer container, bool checkData);

  struct Entry {
    QString fileName;
    qsizetype dataOffset;  // of the entry's size field
    bool compressed;
  };

  explicit ResourceContainer(QByteArray bytes) : bytes_(std::move(bytes)) {}

  QByteArray bytes_;  // the whole container, or from a file the part from bytesAt_ on
  qint64 bytesAt_ = 0;
  std::shared_ptr<const ContainerFile> file_;  // reads what bytes_ does not hold
  bool releaseRead_ = false;  // bytes_ lies in the program's read-only file
  QHash<QString, Entry> entries_;  // by lower-case name without extension
};

// The look-up key of a resource name or stored file name.
QString ResourceKey(const QString& name);

}  // namespace brisknot::resources
