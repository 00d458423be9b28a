#include "online/club/exchange.h"

#include <algorithm>

#include "online/club/bounded_transfer.h"

namespace brisknot::club {
namespace {

struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

Exchange Perform(CURL* curl, const std::string& url, const TransferBounds& bounds) {
  Exchange exchange;
  if (!curl) {
    exchange.problem = "no HTTP client";
    return exchange;
  }
  const TransferEnd end = RunBounded(curl, url, bounds, [&exchange](std::string_view piece) {
    exchange.body.append(piece);
    return true;
  });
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

}  // namespace

struct HttpSession::Handle {
  CurlHandle curl = NewCurl();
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
}

HttpSession::~HttpSession() = default;

Exchange HttpSession::Post(const std::string& url, const std::string& body) {
  CURL* curl = handle_->curl.get();
  if (curl) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }
  return Perform(curl, url, kServiceReplyBounds);
}

Exchange Get(const std::string& url, const TransferBounds& bounds) {
  const CurlHandle curl = NewCurl();
  return Perform(curl.get(), url, bounds);
}

Exchange FtpUpload(const std::string& url, const std::string& user, const std::string& password,
                   const std::string& bytes) {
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
  return Perform(curl.get(), url, kPhotoBounds);
}

}  // namespace brisknot::club
