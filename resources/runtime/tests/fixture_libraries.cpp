/*
 * Gives the tests the packed fixture containers read from FIXTURE_LIBRARIES, plus a temporary
 * parent folder holding a Brisknot program folder that a test fills with library files. Sources
 * searches the program folder, then the parent, with the fixture built-in set as the program's own
 * resources.
 */
#include "resources/runtime/tests/fixture_libraries.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace brisknot::resources::testing {
namespace fs = std::filesystem;

QByteArray FixtureBytes(const std::string& container) {
  QFile file(QString::fromStdString(std::string(FIXTURE_LIBRARIES) + "/" + container + ".dll"));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "the fixture library " << container << " was not built";
    return {};
  }
  return file.readAll();
}

const ResourceContainer& FixtureBuiltInSet() {
  // Built on the first call and shared by every later test; it aborts instead of failing, because
  // the function must return a reference to a real container.
  static const ResourceContainer builtIn = [] {
    std::optional<ResourceContainer> container = ResourceContainer::FromBytes(FixtureBytes("builtin"));
    if (!container) std::abort();  // the build packs it; nothing can be tested without it
    return *std::move(container);
  }();
  return builtIn;
}

ScratchFolders::ScratchFolders() { fs::create_directories(ProgramFolder()); }

fs::path ScratchFolders::ProgramFolder() const { return ParentFolder() / "Brisknot"; }

fs::path ScratchFolders::ParentFolder() const { return root_.path().toStdString(); }

ResourceSources ScratchFolders::Sources() const {
  return ResourceSources{&FixtureBuiltInSet(), {ProgramFolder(), ParentFolder()}};
}

void ScratchFolders::Put(AddOnLibrary library, const fs::path& folder) const {
  const std::string_view name = LibraryFileName(library);
  // The fixture name is the library file name minus its last four characters, so a file named
  // QelBackG03.dll selects the fixture QelBackG03.
  PutBytes(library, folder, FixtureBytes(std::string(name.substr(0, name.size() - 4))));
}

void ScratchFolders::PutBytes(AddOnLibrary library, const fs::path& folder, const QByteArray& bytes) const {
  QFile file(QString::fromStdString((folder / LibraryFileName(library)).string()));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace brisknot::resources::testing
