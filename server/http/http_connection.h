#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/http/address_cap.h"
#include "server/http/http_router.h"

namespace brisknot::server {

struct ConnectionSettings {
  // From the first byte awaited to the last byte of the body: headers and
  // body together, however slowly they come. Also the keep-alive idle time.
  std::chrono::milliseconds request_deadline;
  // For writing one reply.
  std::chrono::milliseconds reply_deadline;
  std::size_t max_body_bytes;
  std::size_t max_requests;  // on one connection
  std::string keep_alive;    // the Keep-Alive header's value
  // A reverse proxy's address: its requests' X-Real-IP header names the
  // player, for the caller's address the services see. "" trusts none.
  std::string trusted_proxy;
  // The proxy forwards bare TCP and names the player in a PROXY protocol
  // header before the first request instead (X-Real-IP is then the
  // player's own, and ignored).
  bool proxy_protocol = false;
};

// Answers some requests without a worker: takes the request and calls
// `done` later, on any thread, with the reply, or with none when a worker
// must answer it after all. False for a request it does not take.
using Shortcut =
    std::function<bool(const HttpRequest& request, std::function<void(std::optional<HttpReply> reply)> done)>;

// What every connection shares: the routes, the threads that run them, the
// shortcut past them and the settings.
struct ConnectionServices {
  const HttpRouter& router;
  boost::asio::thread_pool& workers;
  const Shortcut& shortcut;
  const ConnectionSettings& settings;
};

// Serves requests on the socket until the peer leaves, a deadline passes or
// a reply closes it. Reading and writing never wait on a thread: only the
// routes run on the workers, in the order their requests arrived whole,
// unless the shortcut answers.
void ServeConnection(boost::asio::ip::tcp::socket socket, std::string peer, std::unique_ptr<AddressCap::Ticket> ticket,
                     const ConnectionServices& services);

}  // namespace brisknot::server
