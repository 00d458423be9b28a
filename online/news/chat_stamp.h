#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace brisknot::news {

// A chat message's stamp: "HH:mm:ss_dd.MM.yyyy_" and the game's title in
// transport form. Fixed formats, whatever the locale: a locale time such as
// "2:03:59 PM" would carry a space, which the transport form cannot hold.
std::string ChatStamp(const std::tm& local_time, std::string_view title_transport);

// The stamp of this moment in local time.
std::string ChatStampNow(std::string_view title_transport);

}  // namespace brisknot::news
