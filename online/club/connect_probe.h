#pragma once

#include <curl/curl.h>

#include <string>

#include "online/club/transfer_bounds.h"

namespace brisknot::club {

// A connection to the club made before libcurl is open; libcurl is handed it
// for the transfer (RunBounded), so that the club sees one connection only.
class FirstConnection {
 public:
  FirstConnection() = default;
  explicit FirstConnection(int socket) : socket_(socket) {}
  ~FirstConnection();
  FirstConnection(FirstConnection&& other) noexcept : socket_(other.socket_) { other.socket_ = -1; }
  FirstConnection& operator=(FirstConnection&&) = delete;

  // Makes `curl` use the connection for its first one; `curl` must outlive
  // this object, which takes its hooks back when it goes.
  void HandOver(CURL* curl);

 private:
  static curl_socket_t Open(void* self, curlsocktype purpose, curl_sockaddr* address);
  static int Prepare(void* self, curl_socket_t socket, curlsocktype purpose);

  int socket_ = -1;
  bool taken_ = false;
  CURL* curl_ = nullptr;
};

struct Reach {
  std::string problem;  // why the club is out of reach; empty when it is not known to be
  FirstConnection connection;
};

// Until libcurl is open, a club at a numeric address (the built-in one is on
// this machine) is first connected to here: one that refuses, or does not
// answer within `limit`, is known to be out of reach without opening libcurl
// at all. A host name, or libcurl open already, leaves it all to libcurl.
Reach ReachBeforeCurl(const std::string& url, Milliseconds limit);

}  // namespace brisknot::club
