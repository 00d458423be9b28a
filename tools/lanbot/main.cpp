// brisknot-lanbot: plays LAN matches against a player or another bot, or
// tournament matches at a club's table, and prints one line per finished match.

#include <QCoreApplication>

#include <cstdio>

#include "tools/lanbot/bot_options.h"
#include "tools/lanbot/lan_bot.h"
#include "tools/lanbot/tour_bot_run.h"

using brisknot::lanbot::BotOptions;
using brisknot::lanbot::LanBot;
using brisknot::lanbot::MatchResult;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto parsed = brisknot::lanbot::ParseBotOptions(app.arguments().mid(1));
  if (const QString* error = std::get_if<QString>(&parsed)) {
    std::fprintf(stderr, "%s\n%s\n", qUtf8Printable(*error), brisknot::lanbot::kUsage);
    return 2;
  }
  const BotOptions& options = std::get<BotOptions>(parsed);
  if (options.help) {
    std::printf("%s\n", brisknot::lanbot::kUsage);
    return 0;
  }
  if (options.tournament) return brisknot::lanbot::RunTourBot(app, options);

  LanBot::Settings settings;
  settings.name = options.name;
  settings.matches = options.matches;
  settings.variant = options.variant;
  LanBot bot(settings);
  QObject::connect(&bot, &LanBot::MatchFinished, [](const MatchResult& result) {
    std::printf("%s\n", qUtf8Printable(result.Line()));
    std::fflush(stdout);
  });
  QObject::connect(&bot, &LanBot::Finished, [&app](int exit_code, const QString& reason) {
    if (exit_code != 0) std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
    app.exit(exit_code);
  });

  if (options.host) {
    if (!bot.Host(options.port)) {
      std::fprintf(stderr, "cannot listen on port %u\n", options.port);
      return 1;
    }
  } else {
    bot.Join(options.address, options.port);
  }
  return app.exec();
}
