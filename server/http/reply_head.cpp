/*
 * Builds an HTTP/1.1 status line and its headers as text ending in the blank line, ready to be
 * sent before the body.
 */
#include "server/http/reply_head.h"

namespace brisknot::server {
namespace {

// Any status not listed keeps its own number but is labeled "Internal Server Error".
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    default: return "Internal Server Error";
  }
}

void AddHeader(std::string& head, const char* name, const std::string& value) {
  head.append(name).append(": ").append(value).append("\r\n");
}

}  // namespace

std::string ReplyHead(const HttpReply& reply, bool head_request, bool close, const std::string& keep_alive) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
  if (head_request) AddHeader(head, "Accept-Ranges", "bytes");
  // Headers are appended in name order, so a new one must be placed by its name to keep that
  // order.
  if (close) AddHeader(head, "Connection", "close");
  AddHeader(head, "Content-Length", std::to_string(reply.BodySize()));
  if (!reply.content_range.empty()) AddHeader(head, "Content-Range", reply.content_range);
  if (!reply.content_type.empty()) AddHeader(head, "Content-Type", reply.content_type);
  // Exactly one of "Connection: close" and Keep-Alive is sent, chosen by `close`.
  if (!close) AddHeader(head, "Keep-Alive", keep_alive);
  return head + "\r\n";
}

}  // namespace brisknot::server
