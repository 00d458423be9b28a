#pragma once

#include <filesystem>
#include <string_view>

// The club's news: the number of the newest item on the news page, and
// "QelNewsQel.ini" in the family folder with the number last seen.
namespace brisknot::news {

inline constexpr const char* kNewsFileName = "QelNewsQel.ini";

// The five characters after the page's first "QelNews" as a number; 0 when
// the marker is missing or they are not one ("QelNews00042" is 42,
// "QelNews42 and more" is 0).
long long NewsNumberOfPage(std::string_view page);

// 0 when the file is missing, unreadable or holds no number.
long long ReadNewsFile(const std::filesystem::path& family_folder);
bool WriteNewsFile(const std::filesystem::path& family_folder, long long number);

}  // namespace brisknot::news
