#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The generators' arguments: "--name value" pairs, "--out" always among them.
namespace brisknot::cards_art {

using Options = std::map<std::string, std::string>;

// Nothing when an argument has no value or does not start with "--", or "--out" is missing.
std::optional<Options> ParseOptions(int argc, char** argv);

// Runs `generate` with the options and reports the outcome; the generators' main.
int RunGenerator(int argc, char** argv, const char* what, bool (*generate)(const Options&));

}  // namespace brisknot::cards_art
