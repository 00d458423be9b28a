#include "online/news/chat_stamp.h"

#include <chrono>
#include <cstdio>

namespace brisknot::news {

std::string ChatStamp(const std::tm& t, std::string_view title_transport) {
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d_%02d.%02d.%04d_", t.tm_hour, t.tm_min, t.tm_sec, t.tm_mday,
                t.tm_mon + 1, t.tm_year + 1900);
  return text + std::string(title_transport);
}

std::string ChatStampNow(std::string_view title_transport) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return ChatStamp(local, title_transport);
}

}  // namespace brisknot::news
