/*
 * Tests the help lookup on a temporary folder tree: English and Russian pages in a first root,
 * English and German in a second. It covers which root and language win and when the English pages
 * stand in. A second test checks that the built program finds its shipped English and Russian help
 * from its own folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "resources/help/help_pages.h"

namespace brisknot::help {
namespace {

namespace fs = std::filesystem;
using words::Language;

class HelpRootsOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // A random suffix keeps separate runs from sharing the same temporary folder.
    root_ = fs::temp_directory_path() / ("brisknot-help-" + std::to_string(random()));
    for (const char* page : {"first/eng", "first/rus", "second/eng", "second/deu"}) {
      fs::create_directories(root_ / page);
      std::ofstream(root_ / page / "index.html") << "<html></html>";
    }
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

struct Case {
  Language language;
  const char* file;  // under the test's root
  bool inLanguage;
};

TEST_F(HelpRootsOnDisk, TheLanguageFirstThenEnglishAlongTheRoots) {
  const std::vector<fs::path> roots{root_ / "first", root_ / "second"};
  // Chinese has pages in neither root, so the first root's English page is returned with
  // inLanguage false.
  for (const Case& c : {Case{Language::English, "first/eng/index.html", true},
                        Case{Language::Russian, "first/rus/index.html", true},
                        Case{Language::German, "second/deu/index.html", true},
                        Case{Language::Chinese, "first/eng/index.html", false}}) {
    SCOPED_TRACE(c.file);
    const auto index = FindHelpIndex(c.language, roots);
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(index->file, root_ / c.file);
    EXPECT_EQ(index->inLanguage, c.inLanguage);
  }
  // A root with no help at all yields nothing, not even English.
  EXPECT_FALSE(FindHelpIndex(Language::Russian, {root_ / "nowhere"}).has_value());
}

// The build lays the pages out as an installed game has them beside bin/.
TEST(ShippedHelp, EnglishAndRussianAreFoundFromTheProgramsFolder) {
  // Reading /proc/self/exe ties this test to Linux; it gives the folder of the running test
  // binary.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const Language language : {Language::English, Language::Russian}) {
    const auto index = FindHelpIndex(language, HelpRoots(programFolder));
    ASSERT_TRUE(index.has_value());
    EXPECT_TRUE(index->inLanguage);
  }
}

}  // namespace
}  // namespace brisknot::help
