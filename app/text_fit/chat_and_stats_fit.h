#pragma once

#include <QTemporaryDir>

#include "online/chat_window/chat_window.h"
#include "online/club/club_addresses.h"
#include "online/news/club_bulletins.h"
#include "online/stat_window/stat_window.h"

namespace brisknot::text_fit {

// A club nobody answers for: the windows show "No Connect" at once.
struct FitClub {
  FitClub() : link(*club::AddressesOf("http://127.0.0.1:1")), bulletins(link, family.path().toStdString()) {}
  QTemporaryDir family;
  club::ClubLink link;
  news::ClubBulletins bulletins;
};

class ChatWindowForFit : private FitClub, public chat::TFormChat {
 public:
  explicit ChatWindowForFit(const ui::DesignHost& host)
      : FitClub(), TFormChat(chat::ChatWindowHost{host, bulletins, [](std::string_view) {}, [](QWidget*) {}}) {}
};

class StatWindowForFit : private FitClub, public statistics::TFStat {
 public:
  explicit StatWindowForFit(const ui::DesignHost& host)
      : FitClub(),
        TFStat(statistics::StatWindowHost{host, link, [](QWidget*, const QString&) { return std::nullopt; }, [] {}}) {}
};

}  // namespace brisknot::text_fit
