#include "bot_options.h"

#include <optional>

namespace brisknot::lanbot {
namespace {

std::optional<int> NumberIn(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<quint16> PortOf(const QString& text) {
  const auto port = NumberIn(text, 1, 65535);
  if (!port) return std::nullopt;
  return static_cast<quint16>(*port);
}

}  // namespace

std::variant<BotOptions, QString> ParseBotOptions(const QStringList& arguments) {
  BotOptions options;
  if (arguments.contains("--help")) {
    options.help = true;
    return options;
  }
  bool role_given = false;
  bool variant_given = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& option = arguments[i];
    if (i + 1 >= arguments.size()) return QString("%1 needs a value").arg(option);
    const QString& value = arguments[++i];
    if (option == "--host" || option == "--join") {
      if (role_given) return QString("give one of --host, --join or --tournament, once");
      role_given = true;
      options.host = option == "--host";
      QString port_text = value;
      if (!options.host) {
        const qsizetype colon = value.lastIndexOf(':');
        if (colon <= 0) return QString("--join needs HOST:PORT");
        options.address = value.left(colon);
        port_text = value.mid(colon + 1);
      }
      const auto port = PortOf(port_text);
      if (!port) return QString("the port must be a number from 1 to 65535");
      options.port = *port;
    } else if (option == "--tournament") {
      if (role_given) return QString("give one of --host, --join or --tournament, once");
      role_given = true;
      options.tournament = true;
      options.club_url = value;
    } else if (option == "--nick" || option == "--password") {
      if (value.isEmpty()) return QString("%1 needs a value").arg(option);
      (option == "--nick" ? options.nick : options.password) = value;
    } else if (option == "--table" || option == "--seat") {
      const bool table = option == "--table";
      const auto number = NumberIn(value, 1, table ? 10 : 2);
      if (!number) return table ? QString("--table needs 1 to 10") : QString("--seat needs 1 or 2");
      (table ? options.table : options.seat) = *number;
    } else if (option == "--name") {
      if (value.trimmed().isEmpty()) return QString("--name needs a name");
      options.name = value;
    } else if (option == "--matches") {
      const auto matches = NumberIn(value, 1, 1000000);
      if (!matches) return QString("--matches needs a positive number");
      options.matches = *matches;
    } else if (option == "--variant") {
      const auto variant = NumberIn(value, 1, 3);
      if (!variant) return QString("--variant needs 1, 2 or 3");
      options.variant = static_cast<engine::RulesVariant>(*variant);
      variant_given = true;
    } else {
      return QString("unknown option %1").arg(option);
    }
  }
  if (!role_given) return QString("give --host PORT, --join HOST:PORT or --tournament BASE_URL");
  const bool seat_given = options.table != 0 || options.seat != 0;
  if (options.tournament && (options.nick.isEmpty() || options.password.isEmpty())) {
    return QString("--tournament needs --nick and --password");
  }
  if (!options.tournament && (seat_given || !options.nick.isEmpty() || !options.password.isEmpty())) {
    return QString("--nick, --password, --table and --seat are for --tournament");
  }
  if (variant_given && !options.host) return QString("--variant is for the host, which deals (a table has its own)");
  return options;
}

}  // namespace brisknot::lanbot
