#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/auth/creation_gate.h"
#include "server/auth/password_hash.h"
#include "server/config/server_config.h"
#include "server/services/chat_flood_gate.h"
#include "wire/protocol/form_body.h"
#include "server/storage/storage.h"

namespace brisknot::server {

// What every request handler reaches: the store, the password checks, the
// configuration and the clock.
struct ServiceContext {
  Storage& storage;
  PasswordChecker& passwords;
  const ServerConfig& config;
  std::function<long long()> now_ms;
  std::shared_ptr<ChatFloodGate> chat_flood = std::make_shared<ChatFloodGate>(config.chat_lines_per_minute);
  std::shared_ptr<CreationGate> creations =
      std::make_shared<CreationGate>(CreationGate::Rules{.hashes_at_once = HashesAtOnce(config.http_threads)});
};

// One request of a service: its form and the caller's address. The reply
// is the text the game reads.
using ServiceHandler = std::function<std::string(const protocol::FormBody& form, const std::string& peer)>;

// A read the store may answer from its copies in memory (see
// Storage::WhenCurrent): the reply from them, or nothing when none is kept.
using MemoryRead = std::function<std::optional<std::string>()>;

// The game ids the games and statistics services keep.
inline constexpr int kChatGid = 100;
inline constexpr int kWindowsGid = 810;
inline constexpr int kMobileGid = 910;
inline constexpr int kAccountGid = 1110;
inline constexpr int kTournamentGid = 90;
bool IsKnownGid(int gid);

// `peer`: the client's address, for the password throttle.
std::string HandleAccountRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer);
std::string HandleGamesRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer);
std::string HandleStatisticsRequest(ServiceContext& context, const protocol::FormBody& form);
std::string HandleTournamentRequest(ServiceContext& context, const protocol::FormBody& form, const std::string& peer);

// The request's memory read, or none when it is not such a read.
MemoryRead AccountMemoryRead(ServiceContext& context, const protocol::FormBody& form, std::string_view peer);
MemoryRead GamesMemoryRead(ServiceContext& context, const protocol::FormBody& form, std::string_view peer);
MemoryRead StatisticsMemoryRead(ServiceContext& context, const protocol::FormBody& form, std::string_view peer);

}  // namespace brisknot::server
