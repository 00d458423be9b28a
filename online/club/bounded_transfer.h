#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "online/club/connect_probe.h"
#include "online/club/transfer_bounds.h"

// The one place where a libcurl transfer of the game gets its bounds: the
// service exchanges, the pages and photos, the add-on downloads and the
// radio's station list all run through RunBounded.
namespace brisknot::club {

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

// A fresh handle (libcurl is set up once for the process); null when libcurl
// cannot be had.
CurlHandle NewCurl();

// Takes each piece of the reply's body as it comes; false ends the transfer.
using BodySink = std::function<bool(std::string_view piece)>;
// Body bytes so far and the size announced (0 when none); false ends the transfer.
using TransferProgress = std::function<bool(std::int64_t received, std::int64_t announced)>;

struct TransferEnd {
  bool done = false;    // the whole reply came within the bounds and the sink took it
  long status = 0;      // the reply's status (HTTP), 0 when none came
  std::string problem;  // why not done
};

// Runs the transfer `curl` is set up for (method, headers, upload) on `url`,
// within `bounds`: a reply that announces more than the cap is refused, one
// that grows past it is cut at the cap (the sink never sees more), and one
// that stalls or runs past the total deadline is ended. Only http, https and
// ftp addresses are followed. A `connection` made already to the club
// (ReachBeforeCurl) is the transfer's first.
TransferEnd RunBounded(CURL* curl, const std::string& url, const TransferBounds& bounds, const BodySink& sink,
                       const TransferProgress& progress = {}, FirstConnection connection = {});

}  // namespace brisknot::club
