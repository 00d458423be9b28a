#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/http/served_file.h"

namespace brisknot::server {

// One request as the routes see it: the path percent-decoded and without
// its query, the body read in full.
struct HttpRequest {
  std::string method;
  std::string path;
  std::string body;
  std::string peer;
  std::string range;             // the Range header, or ""
  std::vector<std::string> matches;  // [0] the whole path, then the route pattern's captures
};

// A stretch of a file sent as a reply's body, read from disk a piece at a
// time as the client takes it.
struct FileBody {
  std::shared_ptr<const ServedFile> file;  // none: the reply's body is its text
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

// A reply without a content type carries no Content-Type header.
struct HttpReply {
  int status = 200;
  std::string content_type;
  std::string body;
  std::string content_range;  // set for a partial reply
  FileBody file;              // when it names a file, the body comes from there

  static HttpReply Status(int status) { return HttpReply{status, {}, {}, {}, {}}; }
  std::uint64_t BodySize() const { return file.file ? file.length : body.size(); }
};

}  // namespace brisknot::server
