// The tournament service: tables, seats, the server state and the standings.

#include "wire/protocol/integer_text.h"
#include "wire/protocol/reply_forms.h"
#include "platform/codepage.h"
#include "server/services/request_values.h"
#include "server/services/service_context.h"
#include "server/text/field_rules.h"

namespace brisknot::server {

namespace reply = protocol::reply;
namespace {

using reply::kOk;
using reply::kRefused;
using reply::kTaken;

constexpr int kTopTen = 10;
constexpr long long kMaxValue = 1'000'000'000;
// How an empty seat reads in a table record.
constexpr const char* kEmpty = "X";

std::string FromUtf8(const std::string& text) { return platform::Utf8ToCp1251(text).value_or(text); }

std::optional<int> TableNumber(const protocol::FormBody& form) {
  const auto table = protocol::ParseInteger(form.Value("num"), 1, kTables);
  return table ? std::optional<int>(static_cast<int>(*table)) : std::nullopt;
}

// The seat digit that follows a field name's prefix ("clienton2", "readclient1").
std::optional<int> SeatAfter(const std::string& name, std::size_t prefix_length) {
  const auto seat = protocol::ParseInteger(std::string_view(name).substr(prefix_length), 1, 2);
  return seat ? std::optional<int>(static_cast<int>(*seat)) : std::nullopt;
}

std::vector<std::string> SeatTokens(const std::optional<SeatHolder>& h) {
  if (!h) return {kEmpty, "0", "0", "0", kEmpty, kEmpty, kEmpty, kEmpty};
  return {ToToken(h->nick),    std::to_string(h->score), std::to_string(h->kon), std::to_string(h->rating),
          ToToken(h->country), ToToken(h->city),         ToToken(h->sex),        ToToken(h->ip)};
}

// Table 10 first: the game fills its tables from the last one down.
std::string ReadTables(ServiceContext& context) {
  const Storage::TakenSeats seats = context.storage.ReadSeats();
  const auto holder = [&](int table, int seat) -> std::optional<SeatHolder> {
    const auto found = seats.find({table, seat});
    if (found == seats.end()) return std::nullopt;
    return found->second;
  };
  reply::List list;
  for (int table = kTables; table >= 1; --table) {
    const auto first = holder(table, 1);
    const auto second = holder(table, 2);
    const int free_seats = !first + !second;
    std::vector<std::string> tokens = {std::to_string(table), ToToken(context.config.public_host),
                                       std::to_string(context.config.relay_port + table - 1),
                                       std::to_string(free_seats), "0", "#"};
    for (const auto& seat : {first, second}) {
      const auto seat_tokens = SeatTokens(seat);
      tokens.insert(tokens.end(), seat_tokens.begin(), seat_tokens.end());
    }
    list.Add(tokens);
  }
  return list.Text();
}

std::string FreeSeat(ServiceContext& context, int table, int seat, const std::string& peer) {
  const auto holder = context.storage.ReadSeat(table, seat);
  if (!holder) return std::string(kOk);
  // A free request names no player, only comes from an address: the one
  // that took the seat is the one that may free it.
  if (holder->taker_address != peer) return std::string(kRefused);
  context.storage.FreeSeat(table, seat);
  return std::string(kOk);
}

// The seat holder proves who he is with "pw" + seat; his score, games and
// rating are the club's own standings, whatever the request says.
std::string TakeSeat(ServiceContext& context, const protocol::FormBody& form, int seat, const std::string& peer) {
  const auto table = TableNumber(form);
  const auto can = protocol::ParseInteger(form.Value("can"), 0, 2);
  if (!table || !can || form.Value("gid") != "90") return std::string(kRefused);
  if (*can != 1) return FreeSeat(context, *table, seat, peer);
  const std::string digit = std::to_string(seat);
  SeatHolder h;
  h.country = TextField(form, "country" + digit);
  h.city = TextField(form, "city" + digit);
  h.sex = form.Value("sex" + digit);
  h.ip = form.Value("ip" + digit);
  h.taker_address = peer;
  const bool valid = (h.country.empty() || IsCountryShortName(h.country)) && IsCity(h.city) && IsSex(h.sex) &&
                     h.ip.size() <= 64;
  const auto account = valid ? Authenticate(context, form.Value("nick" + digit), form.Value("pw" + digit), peer)
                             : std::nullopt;
  if (!account) return std::string(kRefused);
  h.nick = account->nick;
  // The operator may sit down while the tournament is closed, to try a table.
  const bool open = context.config.tournament_open || h.nick == context.config.operator_nick;
  if (!open) return std::string(kRefused);
  h.ip = ToToken(h.ip, 64);
  const TourPlayer standing = TourStandingOf(context, h.nick);
  h.score = standing.score;
  h.kon = standing.kon;
  h.rating = standing.rating;
  switch (context.storage.TakeSeat(*table, seat, h, context.now_ms())) {
    case Storage::SeatTaken::Ok:
      return std::string(kOk);
    case Storage::SeatTaken::Occupied:
      return std::string(kTaken);
    case Storage::SeatTaken::Refused:
      break;
  }
  return std::string(kRefused);
}

std::string ReadSeat(ServiceContext& context, const protocol::FormBody& form, int seat) {
  const auto table = TableNumber(form);
  if (!table) return std::string(kRefused);
  return reply::Record(SeatTokens(context.storage.ReadSeat(*table, seat)));
}

std::string ReadServerState(ServiceContext& context) {
  return reply::Record({context.config.tournament_open ? "Y" : "N", ToToken(FromUtf8(context.config.welcome_text))});
}

std::string ReadTourRating(ServiceContext& context, const protocol::FormBody& form) {
  const auto nick = form.Value("nick");
  if (!IsAccountNick(nick)) return std::string(kRefused);
  const TourPlayer standing = TourStandingOf(context, nick);
  return reply::Record({std::to_string(standing.score), std::to_string(standing.kon), std::to_string(standing.rating)});
}

std::optional<TourKind> KindOf(char letter) {
  switch (letter) {
    case 's':
      return TourKind::Score;
    case 'r':
      return TourKind::Rating;
    case 'k':
      return TourKind::Games;
    default:
      return std::nullopt;
  }
}

long long ValueOf(const TourPlayer& player, TourKind kind) {
  return kind == TourKind::Rating ? player.rating : kind == TourKind::Games ? player.kon : player.score;
}

std::string ReadTourTopTen(ServiceContext& context, const std::string& name) {
  const auto kind = KindOf(name.size() > 5 ? name[5] : '\0');
  if (!kind) return std::string(kRefused);
  reply::List list;
  int place = 0;
  for (const TourPlayer& p : context.storage.TourTop(*kind, kTopTen)) {
    list.Add({std::to_string(++place), ToToken(p.nick), ToToken(p.city), ToToken(p.country), ToToken(p.sex),
              std::to_string(ValueOf(p, *kind))});
  }
  return list.Text();
}

std::string ReadTourPlace(ServiceContext& context, const protocol::FormBody& form, const std::string& name) {
  const auto kind = KindOf(name.size() > 5 ? name[5] : '\0');
  if (!kind) return std::string(kRefused);
  const char* field = *kind == TourKind::Rating ? "rating1" : *kind == TourKind::Games ? "kon1" : "score1";
  const auto value = protocol::ParseInteger(form.Value(field), -kMaxValue, kMaxValue);
  if (!value) return std::string(kRefused);
  return reply::Number(context.storage.CountTourAbove(*kind, *value) + 1);
}

}  // namespace

std::string HandleTournamentRequest(ServiceContext& context, const protocol::FormBody& form, const std::string& peer) {
  if (form.FindPrefixed("readtable")) return ReadTables(context);
  if (const auto* take = form.FindPrefixed("clienton")) {
    const auto seat = SeatAfter(take->name, 8);
    return seat ? TakeSeat(context, form, *seat, peer) : std::string(kRefused);
  }
  if (const auto* read = form.FindPrefixed("readclient")) {
    const auto seat = SeatAfter(read->name, 10);
    return seat ? ReadSeat(context, form, *seat) : std::string(kRefused);
  }
  if (form.Has("serverinforead")) return ReadServerState(context);
  if (form.FindPrefixed("readrating")) return ReadTourRating(context, form);
  if (const auto* top = form.FindPrefixed("top10")) return ReadTourTopTen(context, top->name);
  if (const auto* place = form.FindPrefixed("place")) return ReadTourPlace(context, form, place->name);
  return std::string(kRefused);
}

}  // namespace brisknot::server
