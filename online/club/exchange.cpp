#include "online/club/exchange.h"

#include <algorithm>

#include "online/club/bounded_transfer.h"
#include "online/club/connect_probe.h"
#include "online/club/curl_library.h"

namespace brisknot::club {
namespace {

struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

Exchange Perform(CURL* curl, const std::string& url, const TransferBounds& bounds, FirstConnection connection) {
  Exchange exchange;
  if (!curl) {
    const std::string why = CurlLibrary().Problem();
    exchange.problem = why.empty() ? "no HTTP client" : why;
    return exchange;
  }
  const TransferEnd end = RunBounded(
      curl, url, bounds,
      [&exchange](std::string_view piece) {
        exchange.body.append(piece);
        return true;
      },
      {}, std::move(connection));
  exchange.ok = end.done && (url.starts_with("ftp:") || end.status == 200);
  if (!exchange.ok) {
    exchange.problem = end.done ? "status " + std::to_string(end.status) : end.problem;
    exchange.body = std::string();  // nothing of a failed reply is kept
  }
  return exchange;
}

struct Upload {
  const std::string& bytes;
  std::size_t at = 0;
};

std::size_t Feed(char* buffer, std::size_t size, std::size_t count, void* source) {
  auto* upload = static_cast<Upload*>(source);
  const std::size_t n = std::min(size * count, upload->bytes.size() - upload->at);
  std::copy_n(upload->bytes.data() + upload->at, n, buffer);
  upload->at += n;
  return n;
}

Exchange OutOfReach(const std::string& problem) { return Exchange{false, {}, problem}; }

}  // namespace

// Made at the first request that goes out, so that libcurl opens only then.
struct HttpSession::Handle {
  CurlHandle curl;
  HeaderList headers;
  bool made = false;

  CURL* Get() {
    if (made) return curl.get();
    made = true;
    curl = NewCurl();
    if (!curl) return nullptr;
    // An empty cookie file switches the cookie engine on, in memory only.
    curl_easy_setopt(curl.get(), CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, kUserAgent);
    headers.reset(curl_slist_append(nullptr, (std::string("Accept: ") + kAccept).c_str()));
    headers.reset(curl_slist_append(headers.release(), "Content-Type: application/x-www-form-urlencoded"));
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    return curl.get();
  }
};

HttpSession::HttpSession() : handle_(std::make_unique<Handle>()) {}

HttpSession::~HttpSession() = default;

Exchange HttpSession::Post(const std::string& url, const std::string& body) {
  Reach reach = ReachBeforeCurl(url, kServiceReplyBounds.connect);
  if (!reach.problem.empty()) return OutOfReach(reach.problem);
  CURL* curl = handle_->Get();
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }
  return Perform(curl, url, kServiceReplyBounds, std::move(reach.connection));
}

Exchange Get(const std::string& url, const TransferBounds& bounds) {
  Reach reach = ReachBeforeCurl(url, bounds.connect);
  if (!reach.problem.empty()) return OutOfReach(reach.problem);
  const CurlHandle curl = NewCurl();
  return Perform(curl.get(), url, bounds, std::move(reach.connection));
}

Exchange FtpUpload(const std::string& url, const std::string& user, const std::string& password,
                   const std::string& bytes) {
  Reach reach = ReachBeforeCurl(url, kPhotoBounds.connect);
  if (!reach.problem.empty()) return OutOfReach(reach.problem);
  const CurlHandle curl = NewCurl();
  Upload upload{bytes};
  if (curl) {
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, Feed);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
  }
  return Perform(curl.get(), url, kPhotoBounds, std::move(reach.connection));
}

}  // namespace brisknot::club
