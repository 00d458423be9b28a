#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/services/service_context.h"

namespace brisknot::server {

// The account named by `nick` when `password` is its password. Checks are
// throttled per account and per client address `peer`.
std::optional<Account> Authenticate(ServiceContext& context, std::string_view nick, std::string_view password,
                                    std::string_view peer);

// A text field of the request with any marker look-alikes of our own
// replies turned back into the letters they stand for.
std::string TextField(const protocol::FormBody& form, std::string_view name);

// A player's tournament standing as the club keeps it; a newcomer's when he
// has played no game yet.
TourPlayer TourStandingOf(ServiceContext& context, std::string_view nick);

}  // namespace brisknot::server
