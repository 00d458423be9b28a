// The statistics service: start reports, likes and match counters per game id.

#include "wire/protocol/integer_text.h"
#include "wire/protocol/reply_forms.h"
#include "server/services/service_context.h"
#include "server/text/field_rules.h"

namespace brisknot::server {

namespace reply = protocol::reply;
namespace {

using reply::kOk;
using reply::kRefused;

// The largest match difference or agreed game count one report may add.
constexpr long long kMaxMatchValue = 10000;

std::optional<long long> ZeroOrOne(const protocol::FormBody& form, std::string_view name) {
  return protocol::ParseInteger(form.Value(name), 0, 1);
}

std::string StatsReply(const Stats& s) {
  std::vector<std::string> tokens = {std::to_string(s.stat1), std::to_string(s.stat2), std::to_string(s.stat3),
                                     ToToken(s.stat4)};
  for (long long value : s.extra) tokens.push_back(std::to_string(value));
  tokens.push_back(std::to_string(s.stat_y));
  tokens.push_back(ToToken(s.stat_z));
  reply::List list;
  list.Add(tokens);
  return list.Text();
}

std::optional<StatsDelta> ReadReport(const protocol::FormBody& form) {
  StatsDelta delta;
  if (form.Has("stat1")) {
    const auto starts = ZeroOrOne(form, "stat1");
    const auto unique = ZeroOrOne(form, "stat2");
    if (!starts || !unique) return std::nullopt;
    delta.stat1 = *starts;
    delta.stat2 = *unique;
    return delta;
  }
  if (form.Has("stat3")) {
    const auto likes = ZeroOrOne(form, "stat3");
    const auto nick = form.Value("stat4");
    if (!likes || !IsPassportName(nick)) return std::nullopt;
    delta.stat3 = *likes;
    delta.like_nick = nick;
    return delta;
  }
  for (int i = 0; i < kStatExtras; ++i) {
    std::string name(1, 'R');
    name += std::to_string(i + 1);
    const auto value = protocol::ParseInteger(form.Value(name), 0, kMaxMatchValue);
    if (!value) return std::nullopt;
    delta.extra[i] = *value;
  }
  return delta;
}

bool IsReport(const protocol::FormBody& form) { return form.Has("stat1") || form.Has("stat3") || form.Has("R1"); }

}  // namespace

std::string HandleStatisticsRequest(ServiceContext& context, const protocol::FormBody& form) {
  const auto gid = protocol::ParseInteger(form.Value("gid"), 1, 99999);
  if (!gid || !IsKnownGid(static_cast<int>(*gid))) return std::string(kRefused);
  const int id = static_cast<int>(*gid);
  if (!IsReport(form)) return StatsReply(context.storage.ReadStats(id));
  const auto delta = ReadReport(form);
  if (!delta) return std::string(kRefused);
  context.storage.AddStats(id, *delta);
  return std::string(kOk);
}

MemoryRead StatisticsMemoryRead(ServiceContext& context, const protocol::FormBody& form, std::string_view) {
  const auto gid = protocol::ParseInteger(form.Value("gid"), 1, 99999);
  if (IsReport(form) || !gid || !IsKnownGid(static_cast<int>(*gid))) return {};
  const int id = static_cast<int>(*gid);
  return [&context, id]() -> std::optional<std::string> {
    const auto kept = context.storage.KeptStats(id);
    if (!kept) return std::nullopt;
    return StatsReply(*kept);
  };
}

}  // namespace brisknot::server
