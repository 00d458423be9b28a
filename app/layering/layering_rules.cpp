#include "app/layering/layering_rules.h"

#include <fstream>
#include <algorithm>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace brisknot::layering {

namespace fs = std::filesystem;

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool IsSource(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".h" || extension == ".cpp" || extension == ".in";
}

// Build folders and the version control's own files are not sources.
bool IsSkipped(const fs::path& relative) {
  const std::string top = relative.begin()->string();
  return top.rfind("build", 0) == 0 || top.front() == '.';
}

std::string TopFolder(const std::string& module) { return module.substr(0, module.find('/')); }

bool IsTestModule(const std::string& module) {
  return module == "tests" || module.rfind("tests/", 0) == 0 || module.find("/tests") != std::string::npos;
}

}  // namespace

LayeringRules ReadLayeringRules(const fs::path& table) {
  std::ifstream in(table);
  if (!in) throw std::runtime_error("cannot read " + table.string());
  LayeringRules rules;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos || Trimmed(line.substr(0, colon)).empty())
      throw std::runtime_error("line " + std::to_string(number) + " has no \"module:\"");
    std::set<std::string>& allowed = rules[Trimmed(line.substr(0, colon))];
    std::istringstream names(line.substr(colon + 1));
    for (std::string name; names >> name;) allowed.insert(name);
  }
  return rules;
}

std::string ModuleOf(const LayeringRules& rules, const std::string& path) {
  std::string best;
  for (const auto& [module, allowed] : rules) {
    const bool prefixes = path == module || path.rfind(module + "/", 0) == 0;
    if (prefixes && module.size() > best.size()) best = module;
  }
  return best;
}

namespace {

// Each source file of the tree, skipped folders aside: its path from the root
// and on disk.
template <typename Visit>
void EachSource(const fs::path& root, Visit visit) {
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    if (IsSkipped(relative)) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && IsSource(relative)) visit(relative.generic_string(), it->path());
  }
}

struct Include {
  int line;
  std::string target;
};

// The quoted includes with a folder that a file makes.
std::vector<Include> IncludesOf(const fs::path& file) {
  static const std::regex kInclude(R"(^\s*#\s*include\s+"([^"/]+/[^"]+)\")");
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    if (std::regex_search(line, match, kInclude)) includes.push_back({number, match[1].str()});
  }
  return includes;
}

std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

}  // namespace

std::vector<std::string> FindMutualIncludes(const fs::path& root) {
  std::map<std::string, std::set<std::string>> needs;
  EachSource(root, [&](const std::string& file, const fs::path& path) {
    for (const Include& include : IncludesOf(path)) {
      const std::string from = WithoutExtension(file), to = WithoutExtension(include.target);
      if (from != to) needs[from].insert(to);
    }
  });
  std::vector<std::string> pairs;
  for (const auto& [from, targets] : needs)
    for (const std::string& to : targets)
      if (from < to && needs.count(to) && needs.at(to).count(from)) pairs.push_back(from + " <-> " + to);
  return pairs;
}

std::vector<std::string> FindLayeringViolations(const fs::path& root, const LayeringRules& rules) {
  std::set<std::string> top_folders;
  for (const auto& entry : fs::directory_iterator(root))
    if (entry.is_directory()) top_folders.insert(entry.path().filename().string());

  std::vector<std::string> violations;
  EachSource(root, [&](const std::string& file, const fs::path& path) {
    const std::string module = ModuleOf(rules, file);
    if (module.empty()) {
      violations.push_back(file + " belongs to no module of the table");
      return;
    }
    for (const Include& include : IncludesOf(path)) {
      const std::string& target = include.target;
      if (top_folders.count(target.substr(0, target.find('/'))) == 0) continue;  // not the project's own
      const std::string target_module = ModuleOf(rules, target);
      if (target_module == module || rules.at(module).count(target_module) > 0) continue;
      violations.push_back(file + ":" + std::to_string(include.line) + ": " + module + " may not include " + target +
                           (target_module.empty() ? " (no module)" : " (" + target_module + ")"));
    }
  });
  return violations;
}

std::string FindCycle(const LayeringRules& rules) {
  enum class Mark { kNew, kOnPath, kDone };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::string cycle;
  const std::function<bool(const std::string&)> visit = [&](const std::string& module) {
    Mark& mark = marks[module];
    if (mark == Mark::kDone) return false;
    if (mark == Mark::kOnPath) {
      for (auto it = std::find(path.begin(), path.end(), module); it != path.end(); ++it) cycle += *it + " -> ";
      cycle += module;
      return true;
    }
    mark = Mark::kOnPath;
    path.push_back(module);
    if (const auto found = rules.find(module); found != rules.end())
      for (const std::string& next : found->second)
        if (visit(next)) return true;
    path.pop_back();
    marks[module] = Mark::kDone;
    return false;
  };
  for (const auto& [module, allowed] : rules)
    if (visit(module)) return cycle;
  return {};
}

LayeringRules FloorRules(const LayeringRules& rules) {
  LayeringRules floors;
  for (const auto& [module, allowed] : rules) {
    if (IsTestModule(module)) continue;
    std::set<std::string>& below = floors[TopFolder(module)];
    for (const std::string& target : allowed)
      if (!IsTestModule(target) && TopFolder(target) != TopFolder(module)) below.insert(TopFolder(target));
  }
  return floors;
}

}  // namespace brisknot::layering
