#include "tools/lanbot/tour_bot_run.h"

#include <QTimer>

#include <csignal>
#include <cstdio>

#include "tools/lanbot/tour_bot.h"

namespace brisknot::lanbot {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) { interrupted = 1; }

void PrintLine(const QString& line) {
  std::printf("%s\n", qUtf8Printable(line));
  std::fflush(stdout);
}

}  // namespace

int RunTourBot(QCoreApplication& app, const BotOptions& options) {
  TourBot::Settings settings;
  settings.base_url = options.club_url.toStdString();
  settings.nick = options.nick.toStdString();
  settings.password = options.password.toStdString();
  settings.table = options.table;
  settings.seat = options.seat;
  settings.matches = options.matches;
  TourBot bot(settings);
  QObject::connect(&bot, &TourBot::MatchFinished, [](const MatchResult& result) { PrintLine(result.Line()); });
  QObject::connect(&bot, &TourBot::MatchBrokenOff, [&bot](relay::Ending ending) {
    PrintLine(QString("match=%1 ended=%2").arg(bot.results().size() + bot.endings().size()).arg(EndingName(ending)));
  });
  int exit_code = 0;
  QObject::connect(&bot, &TourBot::Finished, [&](int code, const QString& reason) {
    if (code != 0) std::fprintf(stderr, "%s\n", qUtf8Printable(reason));
    exit_code = code;
    app.exit(code);
  });
  // Interrupted, the bot still frees its seat.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&bot] {
    if (interrupted) bot.Stop();
  });
  watch.start(100);
  QTimer::singleShot(0, &bot, &TourBot::Start);
  app.exec();
  return exit_code;
}

}  // namespace brisknot::lanbot
