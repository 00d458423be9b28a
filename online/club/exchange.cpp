#include "online/club/exchange.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace brisknot::club {
namespace {

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

CurlHandle NewHandle() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return CurlHandle(initialised ? curl_easy_init() : nullptr);
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// Ends an exchange after kSilenceLimit without a byte moving either way: a
// club that took the request and never answers costs no more. (Curl's own
// low-speed check averages over seconds, so the request's bytes hide a
// silent reply from it.)
struct SilenceWatch {
  std::chrono::steady_clock::time_point last_move = std::chrono::steady_clock::now();
  curl_off_t moved = 0;
};

int WatchSilence(void* watch_pointer, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto* watch = static_cast<SilenceWatch*>(watch_pointer);
  const auto now = std::chrono::steady_clock::now();
  if (received + sent != watch->moved) {
    watch->moved = received + sent;
    watch->last_move = now;
  }
  return now - watch->last_move > kSilenceLimit ? 1 : 0;
}

// The bounds every exchange keeps: a connect limit and an end to the whole;
// the end after a silence is set per exchange (Perform).
void Bound(CURL* curl) {
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(kConnectLimit.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(kExchangeLimit.count()));
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
}

Exchange Perform(CURL* curl, const std::string& url) {
  Exchange exchange;
  if (!curl) {
    exchange.problem = "no HTTP client";
    return exchange;
  }
  char error[CURL_ERROR_SIZE] = "";
  SilenceWatch watch;
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchSilence);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watch);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange.body);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  if (code != CURLE_OK) {
    exchange.problem = code == CURLE_ABORTED_BY_CALLBACK ? "no answer"
                       : error[0]                        ? error
                                                         : curl_easy_strerror(code);
    exchange.body.clear();
    return exchange;
  }
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  const bool is_ftp = url.starts_with("ftp:");
  exchange.ok = is_ftp || status == 200;
  if (!exchange.ok) {
    exchange.problem = "status " + std::to_string(status);
    exchange.body.clear();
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

}  // namespace

struct HttpSession::Handle {
  CurlHandle curl = NewHandle();
  HeaderList headers;
};

HttpSession::HttpSession() : handle_(std::make_unique<Handle>()) {
  CURL* curl = handle_->curl.get();
  if (!curl) return;
  // An empty cookie file switches the cookie engine on, in memory only.
  curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  handle_->headers.reset(curl_slist_append(nullptr, (std::string("Accept: ") + kAccept).c_str()));
  handle_->headers.reset(curl_slist_append(handle_->headers.release(),
                                           "Content-Type: application/x-www-form-urlencoded"));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, handle_->headers.get());
  Bound(curl);
}

HttpSession::~HttpSession() = default;

Exchange HttpSession::Post(const std::string& url, const std::string& body) {
  CURL* curl = handle_->curl.get();
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }
  return Perform(curl, url);
}

Exchange Get(const std::string& url) {
  const CurlHandle curl = NewHandle();
  if (curl) Bound(curl.get());
  return Perform(curl.get(), url);
}

Exchange FtpUpload(const std::string& url, const std::string& user, const std::string& password,
                   const std::string& bytes) {
  const CurlHandle curl = NewHandle();
  Upload upload{bytes};
  if (curl) {
    Bound(curl.get());
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, Feed);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
  }
  return Perform(curl.get(), url);
}

}  // namespace brisknot::club
