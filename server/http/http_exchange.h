#pragma once

#include <string>
#include <vector>

namespace brisknot::server {

// One request as the routes see it: the path percent-decoded and without
// its query, the body read in full.
struct HttpRequest {
  std::string method;
  std::string path;
  std::string body;
  std::string peer;
  std::string range;             // the Range header, or ""
  std::vector<std::string> matches;  // the route pattern's groups, [0] the whole path
};

// A reply without a content type carries no Content-Type header.
struct HttpReply {
  int status = 200;
  std::string content_type;
  std::string body;
  std::string content_range;  // set for a partial reply

  static HttpReply Status(int status) { return HttpReply{status, {}, {}, {}}; }
};

}  // namespace brisknot::server
