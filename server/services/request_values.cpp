#include "server/services/request_values.h"

#include "server/services/tour_rules.h"
#include "server/text/field_rules.h"
#include "server/text/marker_letters.h"

namespace brisknot::server {

std::optional<Account> Authenticate(ServiceContext& context, std::string_view nick, std::string_view password,
                                    std::string_view peer) {
  if (!IsAccountNick(nick) || !IsPassword(password)) return std::nullopt;
  auto account = context.storage.FindAccount(nick);
  if (!account ||
      !context.passwords.Check(account->nick, password, {account->password_salt, account->password_hash}, peer)) {
    return std::nullopt;
  }
  return account;
}

std::string TextField(const protocol::FormBody& form, std::string_view name) {
  return WithMarkerLettersRestored(form.Value(name));
}

TourPlayer TourStandingOf(ServiceContext& context, std::string_view nick) {
  return context.storage.ReadTourPlayer(nick).value_or(TourPlayer{std::string(nick), "", "", "", 0, 0,
                                                                   kInitialTourRating});
}

}  // namespace brisknot::server
