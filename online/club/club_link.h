#pragma once

// The game's side of the club's services.
//
// A window (or a bot, or a test) makes a request in three steps:
//   1. Take the program's ClubLink (the main window owns one; it knows the
//      club's addresses, keeps the one session with its cookies and the
//      configuration page fetched at start).
//   2. Call the request's function from the *_requests.h headers with the
//      link and the values, e.g. `ReadBalance(link, nick, password)`. It
//      blocks until the answer is there, at most kExchangeLimit (6 s).
//   3. Read the result: a flag, a sentinel or a record with its pre-set
//      values; failures never throw. Show "No Connect" where a window must.
// A window's link carries a WindowRunner (window_wait.h): while a request
// waits the window keeps painting with the wait cursor, but takes no input,
// and any second request started meanwhile fails at once instead of running
// inside the first. A timer that would send a request skips its tick while
// RequestRunning() is true. Bodies are built and replies read with
// wire/protocol, which the club server shares.

#include <functional>
#include <memory>
#include <string>

#include "online/club/club_addresses.h"
#include "online/club/exchange.h"
#include "online/club/remote_config.h"
#include "online/club/request_runner.h"

namespace brisknot::club {

class ClubLink {
 public:
  // Without a runner, exchanges run on the calling thread.
  explicit ClubLink(ClubAddresses addresses, RequestRunner* runner = nullptr);
  ~ClubLink();
  ClubLink(const ClubLink&) = delete;
  ClubLink& operator=(const ClubLink&) = delete;

  const ClubAddresses& addresses() const { return addresses_; }
  const RemoteConfig& remote_config() const { return remote_config_; }
  void SetRunner(RequestRunner* runner);

  // Fetches the configuration page and applies its addresses and pauses;
  // the page is fetched once per link, later calls do nothing.
  void FetchRemoteConfig();

  // A service request on the session.
  Exchange Post(const std::string& url, const std::string& body);
  // A GET on a client of its own.
  Exchange Get(const std::string& url, const TransferBounds& bounds = kPageBounds);
  // An FTP upload under the one-time name the club gave (photo_upload.h).
  Exchange UploadPhotoBytes(const std::string& name, const std::string& jpeg);

 private:
  Exchange Run(const std::function<Exchange()>& exchange);

  ClubAddresses addresses_;
  RemoteConfig remote_config_;
  bool config_fetched_ = false;
  DirectRunner direct_;
  RequestRunner* runner_;
  std::unique_ptr<HttpSession> session_;
};

}  // namespace brisknot::club
