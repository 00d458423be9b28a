#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "settings/inifile/settings.h"

namespace brisknot::settings::testing {

inline const ServiceAddresses kBuiltIn{"V29ybGRUb3A", "U3RhdGlzdGljcw"};

// A settings file as the game writes it with every value away from its
// default, and the settings it holds.
std::string SampleFile();
Settings SampleSettings();

// The file the game writes for the default settings.
std::string DefaultFile();

// A file's lines without their CR LF, and back.
std::vector<std::string> LinesOf(const std::string& file);
std::string FileOf(const std::vector<std::string>& lines);

}  // namespace brisknot::settings::testing

namespace brisknot::settings {
// Failed comparisons show the settings as the file would hold them.
void PrintTo(const Settings& settings, std::ostream* out);
}  // namespace brisknot::settings
