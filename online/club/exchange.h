#pragma once

#include <memory>
#include <string>

#include "online/club/transfer_bounds.h"

// One HTTP or FTP exchange with the club, blocking the calling thread. Every
// exchange is bounded (transfer_bounds.h): a club that does not answer costs
// at most its deadline, one that answers without end at most its cap.
namespace brisknot::club {

// The marker by which the club recognises the game, and what it accepts.
inline constexpr const char* kUserAgent = "ZevuVuzuZurev";
inline constexpr const char* kAccept = "text/html, */*";

struct Exchange {
  bool ok = false;      // an answer with status 200 (or a finished upload)
  std::string body;     // the whole reply, as sent (Windows-1251 for requests); empty unless ok
  std::string problem;  // why not, for logs and tests
};

// The one client of the services' POST requests: it keeps the club's cookies
// and sends the marker and Accept headers. Used by one thread at a time.
class HttpSession {
 public:
  HttpSession();
  ~HttpSession();
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;

  // A form-encoded POST of `body`; its reply is a service's.
  Exchange Post(const std::string& url, const std::string& body);

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

// A plain GET on a client of its own: no marker, no cookies.
Exchange Get(const std::string& url, const TransferBounds& bounds = kPageBounds);

// Stores `bytes` as the file `url` names (ftp://host:port/folder/name),
// passive mode.
Exchange FtpUpload(const std::string& url, const std::string& user, const std::string& password,
                   const std::string& bytes);

}  // namespace brisknot::club
