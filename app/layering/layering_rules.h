#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace brisknot::layering {

// Which modules (folder paths) each module may include.
using LayeringRules = std::map<std::string, std::set<std::string>>;

// Reads "module: allowed modules" lines; '#' starts a comment. Throws
// std::runtime_error naming the line that cannot be read.
LayeringRules ReadLayeringRules(const std::filesystem::path& table);

// The module a path belongs to: the longest module that prefixes it, or ""
// when none does.
std::string ModuleOf(const LayeringRules& rules, const std::string& path);

// Every reason the tree breaks the rules, one line each: a source file in no
// module, or an include of a module its own may not include. Only the
// project's own quoted includes with a folder are read.
std::vector<std::string> FindLayeringViolations(const std::filesystem::path& root, const LayeringRules& rules);

// A cycle among the allowed directions ("a -> b -> a"), or "" when there is none.
std::string FindCycle(const LayeringRules& rules);

// Every pair of files (a header with its source count as one) that include
// each other, as "a <-> b": such a pair cannot be understood, tested or
// changed apart, whatever the folders allow.
std::vector<std::string> FindMutualIncludes(const std::filesystem::path& root);

// The same rules between top-level folders: every module but the tests'
// stands for its top folder. A folder whose modules sit on different floors
// of another's (one below it, one above) shows as a cycle here.
LayeringRules FloorRules(const LayeringRules& rules);

}  // namespace brisknot::layering
