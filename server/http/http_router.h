#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/http/http_exchange.h"
#include "server/http/path_pattern.h"

namespace brisknot::server {

// Routes by method and a pattern (see PathPattern) the whole path must
// match; the first route added wins. HEAD is answered as GET.
class HttpRouter {
 public:
  using Handler = std::function<HttpReply(const HttpRequest& request)>;

  void Get(const std::string& pattern, Handler handler);
  void Post(const std::string& pattern, Handler handler);

  // 404 when no route matches; 500 when the handler throws.
  HttpReply Answer(HttpRequest& request) const;

 private:
  struct Route {
    std::string method;
    PathPattern pattern;
    Handler handler;
  };

  std::vector<Route> routes_;
};

}  // namespace brisknot::server
