#pragma once

#include <QCoreApplication>

#include "tools/lanbot/bot_options.h"

namespace brisknot::lanbot {

// Plays the tournament as the options say, printing a line per match, until
// the matches are played or the program is interrupted (the seat is freed).
int RunTourBot(QCoreApplication& app, const BotOptions& options);

}  // namespace brisknot::lanbot
