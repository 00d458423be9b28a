#include "resources/runtime/resource_container.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "resources/runtime/tests/fixture_libraries.h"
#include "resources/runtime/tests/fixture_pictures.h"

namespace brisknot::resources {
namespace {

using testing::FixtureBytes;
using testing::ShowsFixture;

// Writes the bytes to a new file in the folder.
std::filesystem::path WrittenFile(const QTemporaryDir& folder, const QByteArray& bytes) {
  static int count = 0;
  const QString path = folder.filePath(QStringLiteral("library%1.dll").arg(++count));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return path.toStdString();
}

TEST(ResourceContainer, FindsNamesWhateverTheirCaseAndExtension) {
  const std::optional<ResourceContainer> library = ResourceContainer::FromBytes(FixtureBytes("QelCards06A"));
  ASSERT_TRUE(library);
  EXPECT_EQ(library->FileNames().size(), 2 * 52);
  for (const char* spelling : {"Ch02SeaB", "ch02seab", "CH02SEAB.png", "Ch02SeaB.jpg"}) {
    ASSERT_TRUE(library->Data(spelling)) << spelling;
    EXPECT_TRUE(ShowsFixture(QImage::fromData(*library->Data(spelling)), "Ch02SeaB")) << spelling;
    EXPECT_EQ(library->FileNameOf(spelling), QString("Ch02SeaB.png"));
  }
  EXPECT_FALSE(library->Data("Ch02Sea2"));
  EXPECT_FALSE(library->Data("Ch02"));
}

// A resource file written by hand, to show the reader what rcc never writes.
struct Node {
  quint32 name;
  quint16 flags;
  quint32 first;   // child count, or the locale of a file
  quint32 second;  // first child, or the data offset of a file
};

void AppendU16(QByteArray& bytes, quint16 value) {
  bytes.append(char(value >> 8)).append(char(value));
}
void AppendU32(QByteArray& bytes, quint32 value) {
  AppendU16(bytes, quint16(value >> 16));
  AppendU16(bytes, quint16(value));
}

QByteArray NameEntry(const QString& name) {
  QByteArray entry;
  AppendU16(entry, quint16(name.size()));
  AppendU32(entry, 0);  // hash: unused when reading
  for (QChar character : name) AppendU16(entry, character.unicode());
  return entry;
}

QByteArray HandMade(const QByteArray& data, const QByteArray& names, const std::vector<Node>& tree) {
  QByteArray bytes("qres");
  AppendU32(bytes, 1);
  AppendU32(bytes, quint32(20 + data.size() + names.size()));  // tree
  AppendU32(bytes, 20);                                         // data
  AppendU32(bytes, quint32(20 + data.size()));                  // names
  bytes += data + names;
  for (const Node& node : tree) {
    AppendU32(bytes, node.name);
    AppendU16(bytes, node.flags);
    AppendU32(bytes, node.first);
    AppendU32(bytes, node.second);
  }
  return bytes;
}

QByteArray Stored(const QByteArray& content) {
  QByteArray entry;
  AppendU32(entry, quint32(content.size()));
  return entry + content;
}

TEST(ResourceContainer, ReadsAHandMadeFileWithACompressedEntry) {
  const QByteArray text(300, 'x');
  const QByteArray bytes = HandMade(Stored(qCompress(text)), NameEntry("Text.txt"), {{0, 2, 1, 1}, {0, 1, 0, 0}});
  const std::optional<ResourceContainer> container = ResourceContainer::FromBytes(bytes);
  ASSERT_TRUE(container);
  EXPECT_EQ(container->Data("text"), text);
}

TEST(ResourceContainer, RefusesStructuresThatWouldLeadOutsideTheFile) {
  const QByteArray data = Stored("hello");
  const QByteArray name = NameEntry("A.txt");
  QByteArray hugeClaim;
  AppendU32(hugeClaim, 0xFFFFFFF0u);
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"a folder that contains itself", HandMade(data, name, {{0, 2, 1, 0}})},
      {"a child beyond the tree", HandMade(data, name, {{0, 2, 2, 1}, {0, 0, 0, 0}})},
      {"a data offset beyond the end", HandMade(data, name, {{0, 2, 1, 1}, {0, 0, 0, 4000}})},
      {"a name offset beyond the end", HandMade(data, name, {{0, 2, 1, 1}, {4000, 0, 0, 0}})},
      {"a length beyond the end", HandMade(Stored("hello").replace(3, 1, "\x7F"), name, {{0, 2, 1, 1}, {0, 0, 0, 0}})},
      {"zstd compression", HandMade(data, name, {{0, 2, 1, 1}, {0, 4, 0, 0}})},
      {"a file as the root", HandMade(data, name, {{0, 0, 0, 0}})},
      {"a claimed size far beyond deflate", HandMade(Stored(hugeClaim + "zz"), name, {{0, 2, 1, 1}, {0, 1, 0, 0}})},
      {"a version we do not know", HandMade(data, name, {{0, 2, 1, 1}, {0, 0, 0, 0}}).replace(7, 1, "\x09")},
      {"no magic", HandMade(data, name, {{0, 2, 1, 1}, {0, 0, 0, 0}}).replace(0, 4, "qrez")},
      {"nothing", QByteArray()},
  };
  for (const auto& bad : cases) EXPECT_FALSE(ResourceContainer::FromBytes(bad.bytes)) << bad.what;
}

TEST(ResourceContainer, DamagedCompressedDataIsAbsentNotGarbage) {
  QByteArray compressed = qCompress(QByteArray(300, 'x'));
  compressed[compressed.size() / 2] = char(compressed[compressed.size() / 2] ^ 0x55);
  const std::optional<ResourceContainer> container =
      ResourceContainer::FromBytes(HandMade(Stored(compressed), NameEntry("T"), {{0, 2, 1, 1}, {0, 1, 0, 0}}));
  ASSERT_TRUE(container);
  EXPECT_FALSE(container->Data("T"));
}

// Damaged libraries come in many shapes; whatever the bytes, opening and
// reading either works or says no.
TEST(ResourceContainer, SurvivesThousandsOfDamagedLibraries) {
  const QByteArray original = FixtureBytes("QelBackG03");
  ASSERT_FALSE(original.isEmpty());
  std::mt19937 random(20240601);
  QTemporaryDir files;
  int opened = 0;
  for (int round = 0; round < 3000; ++round) {
    QByteArray bytes = original;
    std::uniform_int_distribution<int> kind(0, 3);
    switch (kind(random)) {
      case 0:  // cut short
        bytes.truncate(std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random));
        break;
      case 1:  // a few stray bytes anywhere
        for (int i = 0; i < 4; ++i) bytes[std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random)] = char(random());
        break;
      case 2: {  // a number of the header, the names or the tree (the end of the file) overwritten
        const qsizetype span = 200;
        qsizetype at = std::uniform_int_distribution<qsizetype>(0, span)(random);
        if (random() % 2) at = bytes.size() - 4 - at;
        const quint32 value = random() % 3 == 0 ? 0xFFFFFFFFu : quint32(random() % 4096);
        qToBigEndian(value, bytes.data() + qMax<qsizetype>(0, at));
        break;
      }
      default:  // single bit flips in the structure at the end
        for (int i = 0; i < 3; ++i) {
          const qsizetype at = bytes.size() - 1 - std::uniform_int_distribution<qsizetype>(0, 120)(random);
          bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
        }
    }
    // Read as a library and as the program's own set, which checks each entry only when it is read.
    for (const auto& open : {ResourceContainer::FromBytes, ResourceContainer::FromProgramBytes}) {
      const std::optional<ResourceContainer> container = open(bytes);
      if (!container) continue;
      ++opened;
      for (const QString& name : container->FileNames())
        if (const std::optional<QByteArray> data = container->Data(name)) (void)QImage::fromData(*data);
    }
    // A library read from its file, a piece at a time, says the same as one read whole.
    const std::optional<ResourceContainer> whole = ResourceContainer::FromBytes(bytes);
    const std::optional<ResourceContainer> fromFile = ResourceContainer::FromFile(WrittenFile(files, bytes));
    ASSERT_EQ(fromFile.has_value(), whole.has_value()) << round;
    if (!whole) continue;
    ASSERT_EQ(fromFile->FileNames(), whole->FileNames()) << round;
    for (const QString& name : whole->FileNames()) ASSERT_EQ(fromFile->Data(name), whole->Data(name)) << round;
  }
  EXPECT_GT(opened, 0);  // some damage (inside a picture) leaves the structure intact
}

// An open library reads as it was opened when a download puts a new file in
// its place, and reads nothing past its end when it is cut short in place.
TEST(ResourceContainer, ALibraryFileChangedWhileOpenReadsAsOpenedOrNotAtAll) {
  QTemporaryDir files;
  const QByteArray original = FixtureBytes("QelCards06A");
  const std::optional<ResourceContainer> whole = ResourceContainer::FromBytes(original);
  ASSERT_TRUE(whole);

  const std::filesystem::path replacedPath = WrittenFile(files, original);
  const std::optional<ResourceContainer> replaced = ResourceContainer::FromFile(replacedPath);
  ASSERT_TRUE(replaced);
  std::filesystem::rename(WrittenFile(files, FixtureBytes("QelBackG03")), replacedPath);
  for (const QString& name : whole->FileNames()) EXPECT_EQ(replaced->Data(name), whole->Data(name)) << name.toStdString();

  const std::filesystem::path cutPath = WrittenFile(files, original);
  const std::optional<ResourceContainer> cut = ResourceContainer::FromFile(cutPath);
  ASSERT_TRUE(cut);
  ASSERT_TRUE(QFile::resize(QString::fromStdString(cutPath.string()), original.size() / 2));
  int lost = 0;
  for (const QString& name : whole->FileNames()) {
    const std::optional<QByteArray> data = cut->Data(name);
    if (data) {
      EXPECT_EQ(data, whole->Data(name)) << name.toStdString();
    }
    lost += !data;
  }
  EXPECT_GT(lost, 0);
  EXPECT_LT(lost, whole->FileNames().size());
}

// A damaged entry keeps a library from opening; in the program's own set it
// reads as absent and the others read as they are.
TEST(ResourceContainer, TheProgramsOwnSetChecksEachEntryWhenItIsRead) {
  QByteArray damaged = Stored("world");
  damaged[3] = '\x7F';  // a length beyond the end
  const QByteArray bytes = HandMade(Stored("hello") + damaged, NameEntry("A.txt") + NameEntry("B.txt"),
                                    {{0, 2, 2, 1}, {0, 0, 0, 0}, {16, 0, 0, 9}});
  EXPECT_FALSE(ResourceContainer::FromBytes(bytes));
  const std::optional<ResourceContainer> program = ResourceContainer::FromProgramBytes(bytes);
  ASSERT_TRUE(program);
  EXPECT_EQ(program->Data("A"), QByteArray("hello"));
  EXPECT_FALSE(program->Data("B"));
}

}  // namespace
}  // namespace brisknot::resources
