#include "server/http/http_router.h"

namespace brisknot::server {
namespace {

constexpr const char* kErrorType = "text/plain; charset=windows-1251";

}  // namespace

void HttpRouter::Get(const std::string& pattern, Handler handler) {
  routes_.push_back({"GET", PathPattern(pattern), std::move(handler)});
}

void HttpRouter::Post(const std::string& pattern, Handler handler) {
  routes_.push_back({"POST", PathPattern(pattern), std::move(handler)});
}

HttpReply HttpRouter::Answer(HttpRequest& request) const {
  const std::string_view method = request.method == "HEAD" ? std::string_view("GET") : request.method;
  for (const Route& route : routes_) {
    if (route.method != method) continue;
    auto found = route.pattern.Match(request.path);
    if (!found) continue;
    request.matches = std::move(*found);
    try {
      return route.handler(request);
    } catch (const std::exception&) {
      return HttpReply{500, kErrorType, {}, {}, {}};
    }
  }
  return HttpReply::Status(404);
}

}  // namespace brisknot::server
