#pragma once

#include <string>

#include "server/config/server_config.h"

namespace brisknot::server {

// The operator's news: "news.txt" in the data folder, read at every request
// so an edit shows at once. Its first line is the newest item's number (0 to
// 99999), the lines after it the text (HTML). Without a readable file, or
// with a first line that is not such a number, the configuration's
// news_number and news_text stand.
inline constexpr const char* kNewsFileName = "news.txt";

struct ClubNews {
  int number = 0;
  std::string text;
};
ClubNews CurrentNews(const ServerConfig& config);

}  // namespace brisknot::server
