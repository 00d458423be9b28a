#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "app/layering/layering_rules.h"

namespace brisknot::layering {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = BRISKNOT_SOURCE_DIR;

LayeringRules ProjectRules() { return ReadLayeringRules(kSourceRoot / "app/layering/allowed_includes.txt"); }

TEST(Layering, EveryIncludeGoesWhereTheTableAllows) {
  const auto violations = FindLayeringViolations(kSourceRoot, ProjectRules());
  for (const std::string& violation : violations) ADD_FAILURE() << violation;
  EXPECT_TRUE(violations.empty());
}

TEST(Layering, NoTwoFilesNeedEachOther) {
  for (const std::string& pair : FindMutualIncludes(kSourceRoot)) ADD_FAILURE() << pair;
}

TEST(Layering, TheAllowedDirectionsAreOneWay) { EXPECT_EQ(FindCycle(ProjectRules()), ""); }

// Every top folder sits on one floor: none holds a module below another
// folder and one above it.
TEST(Layering, TheTopFoldersAreFloorsOneAboveTheOther) { EXPECT_EQ(FindCycle(FloorRules(ProjectRules())), ""); }

TEST(Layering, EveryAllowedModuleIsInTheTable) {
  const LayeringRules rules = ProjectRules();
  for (const auto& [module, allowed] : rules)
    for (const std::string& target : allowed) EXPECT_TRUE(rules.count(target)) << module << " names " << target;
}

// A small tree of its own shows that the check finds each kind of fault.
class LayeringFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path) << text;
  }
  fs::path root_;
};

TEST_F(LayeringFixture, FindsAnUpwardIncludeAFileOutsideTheTableAndACycle) {
  const LayeringRules rules = {{"low", {}}, {"high", {"low"}}, {"high/tests", {"high", "low"}}};
  Write("low/a.h", "#include \"low/b.h\"\n#include <vector>\n#include \"gtest/gtest.h\"\n");
  Write("high/c.cpp", "#include \"low/a.h\"\n");
  Write("high/tests/d.cpp", "#include \"high/c.h\"\n");
  Write("build-x/e.cpp", "#include \"high/c.h\"\n");
  EXPECT_TRUE(FindLayeringViolations(root_, rules).empty());

  Write("low/f.cpp", "// up\n#include \"high/tests/d.h\"\n");
  Write("stray/g.h", "");
  const auto violations = FindLayeringViolations(root_, rules);
  ASSERT_EQ(violations.size(), 2u);
  EXPECT_NE(std::find(violations.begin(), violations.end(), "low/f.cpp:2: low may not include high/tests/d.h (high/tests)"),
            violations.end());
  EXPECT_NE(std::find(violations.begin(), violations.end(), "stray/g.h belongs to no module of the table"),
            violations.end());

  EXPECT_EQ(FindCycle(rules), "");
  EXPECT_EQ(FindCycle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
}

TEST(LayeringFloors, AFolderSpanningTwoFloorsOfAnotherIsACycle) {
  // "wire" lives under "online" but the server below online's windows speaks it.
  const LayeringRules rules = {{"platform", {}},
                               {"online/wire", {"platform"}},
                               {"server", {"online/wire"}},
                               {"online/window", {"server"}},
                               {"online/window/tests", {"online/window", "server"}}};
  EXPECT_EQ(FindCycle(rules), "");
  EXPECT_EQ(FindCycle(FloorRules(rules)), "online -> server -> online");

  const LayeringRules moved = {{"platform", {}},
                               {"wire", {"platform"}},
                               {"server", {"wire"}},
                               {"online/window", {"server"}},
                               {"online/window/tests", {"online/window", "server"}}};
  EXPECT_EQ(FindCycle(FloorRules(moved)), "");
}

TEST_F(LayeringFixture, FindsTwoFilesThatIncludeEachOther) {
  Write("a/window.h", "#include \"a/opening.h\"\n");
  Write("a/window.cpp", "#include \"a/window.h\"\n");
  Write("a/opening.h", "");
  Write("a/opening.cpp", "#include \"a/opening.h\"\n#include \"a/kit.h\"\n");
  Write("a/kit.h", "");
  EXPECT_TRUE(FindMutualIncludes(root_).empty());

  Write("a/opening.cpp", "#include \"a/opening.h\"\n#include \"a/window.h\"\n");
  EXPECT_EQ(FindMutualIncludes(root_), std::vector<std::string>{"a/opening <-> a/window"});
}

TEST_F(LayeringFixture, ATableLineWithoutAModuleIsRefused) {
  Write("table.txt", "# fine\nengine:\n  : platform\n");
  EXPECT_THROW(ReadLayeringRules(root_ / "table.txt"), std::runtime_error);
}

}  // namespace
}  // namespace brisknot::layering
