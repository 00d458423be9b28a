#pragma once

#include <QString>
#include <QStringList>

#include <variant>

#include "engine/deal_table.h"

namespace brisknot::lanbot {

struct BotOptions {
  bool help = false;  // print the usage and nothing else
  bool host = false;
  bool tournament = false;
  QString club_url;  // tournament: the club's base address
  QString nick;
  QString password;
  int table = 0;  // tournament: 0 any
  int seat = 0;   // tournament: 0 any
  QString address;  // client only
  quint16 port = 0;
  QString name = "LanBot";
  int matches = 1;
  engine::RulesVariant variant = engine::RulesVariant::Classic;  // the host's deals
};

// brisknot-lanbot --host PORT [--name NAME] [--matches N] [--variant 1|2|3]
// brisknot-lanbot --join HOST:PORT [--name NAME] [--matches N]
// brisknot-lanbot --tournament BASE_URL --nick NICK --password PW [--table N] [--seat S] [--matches M]
// brisknot-lanbot --help
// The arguments without the program name; a one-line reason when they are wrong.
std::variant<BotOptions, QString> ParseBotOptions(const QStringList& arguments);

inline constexpr const char* kUsage =
    "usage: brisknot-lanbot --host PORT [--name NAME] [--matches N] [--variant 1|2|3]\n"
    "       brisknot-lanbot --join HOST:PORT [--name NAME] [--matches N]\n"
    "       brisknot-lanbot --tournament BASE_URL --nick NICK --password PW [--table N] [--seat S] [--matches M]\n"
    "       brisknot-lanbot --help";

}  // namespace brisknot::lanbot
