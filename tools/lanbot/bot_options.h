#pragma once

#include <QString>
#include <QStringList>

#include <variant>

#include "engine/deal_table.h"

namespace brisknot::lanbot {

struct BotOptions {
  bool help = false;  // print the usage and nothing else
  bool host = false;
  QString address;  // client only
  quint16 port = 0;
  QString name = "LanBot";
  int matches = 1;
  engine::RulesVariant variant = engine::RulesVariant::Classic;  // the host's deals
};

// brisknot-lanbot --host PORT [--name NAME] [--matches N] [--variant 1|2|3]
// brisknot-lanbot --join HOST:PORT [--name NAME] [--matches N]
// brisknot-lanbot --help
// The arguments without the program name; a one-line reason when they are wrong.
std::variant<BotOptions, QString> ParseBotOptions(const QStringList& arguments);

inline constexpr const char* kUsage =
    "usage: brisknot-lanbot --host PORT [--name NAME] [--matches N] [--variant 1|2|3]\n"
    "       brisknot-lanbot --join HOST:PORT [--name NAME] [--matches N]\n"
    "       brisknot-lanbot --help";

}  // namespace brisknot::lanbot
