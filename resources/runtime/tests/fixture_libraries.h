#pragma once

// The fixture's packed containers and a scratch program folder where a test
// puts, damages or leaves out the libraries it needs.

#include <QByteArray>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "resources/names/library_names.h"
#include "resources/runtime/resource_container.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::resources::testing {

QByteArray FixtureBytes(const std::string& container);  // "builtin", "QelCards06A", ...
const ResourceContainer& FixtureBuiltInSet();

class ScratchFolders {
 public:
  ScratchFolders();
  std::filesystem::path ProgramFolder() const;
  std::filesystem::path ParentFolder() const;
  // Sources searching the program folder, then its parent.
  ResourceSources Sources() const;
  void Put(AddOnLibrary library, const std::filesystem::path& folder) const;
  void PutBytes(AddOnLibrary library, const std::filesystem::path& folder, const QByteArray& bytes) const;

 private:
  QTemporaryDir root_;
};

}  // namespace brisknot::resources::testing
