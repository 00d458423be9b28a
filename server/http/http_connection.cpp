#include "server/http/http_connection.h"

#include <algorithm>
#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <optional>

#include "server/http/byte_range.h"
#include "server/http/proxy_header.h"
#include "server/http/reply_head.h"
#include "server/http/url_path.h"

namespace brisknot::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

constexpr std::uint32_t kMaxHeaderBytes = 16 * 1024;
constexpr std::uint64_t kPieceBytes = 16 * 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

// The player's address: the socket's peer, or the one a trusted proxy names.
std::string CallerAddress(const http::request<http::string_body>& message, const std::string& peer,
                          bool proxy_names_player) {
  if (!proxy_names_player) return peer;
  boost::system::error_code error;
  const auto named = asio::ip::make_address(View(message["X-Real-IP"]), error);
  return error ? peer : named.to_string();
}

bool IsMalformed(const beast::error_code& error) {
  return error.category() == http::make_error_code(http::error::bad_method).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(asio::ip::tcp::socket socket, std::string peer, std::unique_ptr<AddressCap::Ticket> ticket,
                 const ConnectionServices& services)
      : stream_(std::move(socket)),
        peer_(std::move(peer)),
        ticket_(std::move(ticket)),
        services_(services),
        from_proxy_(peer_ == services.settings.trusted_proxy) {}

  void Start() {
    if (!from_proxy_ || !services_.settings.proxy_protocol) return ReadRequest();
    stream_.expires_after(services_.settings.request_deadline);
    ReadProxyHeader();
  }

 private:
  // Within the request deadline, and never more than a header's worth of
  // bytes: a malformed, endless or slow header closes the connection.
  void ReadProxyHeader() {
    const std::size_t room = kMaxProxyHeaderBytes - std::min(buffer_.size(), kMaxProxyHeaderBytes);
    stream_.async_read_some(buffer_.prepare(room),
                            [self = shared_from_this()](beast::error_code error, std::size_t got) {
                              if (error) return;
                              self->buffer_.commit(got);
                              self->OnProxyBytes();
                            });
  }

  void OnProxyBytes() {
    const ProxyHeader header =
        server::ReadProxyHeader({static_cast<const char*>(buffer_.data().data()), buffer_.size()});
    if (header.state == ProxyHeader::State::kMalformed) return;
    if (header.state == ProxyHeader::State::kIncomplete) return ReadProxyHeader();
    // What followed the header is the first request's beginning.
    buffer_.consume(header.length);
    if (!header.caller.empty()) peer_ = header.caller;
    ReadRequest();
  }

  void ReadRequest() {
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(services_.settings.max_body_bytes);
    stream_.expires_after(services_.settings.request_deadline);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                              error ? self->Refuse(error) : self->OnHeader();
                            });
  }

  // A proxy that names the player in a PROXY header passes on the request
  // as the player sent it, X-Real-IP and all.
  bool TrustsRealIp() const { return from_proxy_ && !services_.settings.proxy_protocol; }

  void OnHeader() {
    if (!beast::iequals(parser_->get()[http::field::expect], "100-continue")) return ReadBody();
    asio::async_write(stream_, asio::buffer(kContinue.data(), kContinue.size()),
                      [self = shared_from_this()](beast::error_code error, std::size_t) {
                        if (!error) self->ReadBody();
                      });
  }

  void ReadBody() {
    if (parser_->is_done()) return Dispatch();
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
      error ? self->Refuse(error) : self->Dispatch();
    });
  }

  // How a reply goes out: `close` announces the end in its headers, `leave`
  // ends the connection after it, `head` leaves the body out.
  struct Manner {
    bool close;
    bool leave;
    bool head;
  };
  static constexpr Manner kClosing{true, true, false};

  // Timeouts, resets and a peer that left get no reply.
  void Refuse(const beast::error_code& error) {
    if (error == http::error::body_limit) return Send(HttpReply::Status(413), kClosing);
    if (IsMalformed(error)) return Send(HttpReply::Status(400), kClosing);
  }

  void Dispatch() {
    auto message = parser_->release();
    const bool close = message[http::field::connection] == "close" || ++served_ >= services_.settings.max_requests;
    // An HTTP/1.0 peer that did not ask to keep the connection is left
    // after the reply, though the reply's headers are those of any other.
    const Manner manner{close, close || !message.keep_alive(), message.method() == http::verb::head};
    request_ = HttpRequest{std::string(View(message.method_string())), UrlPath(View(message.target())),
                           std::move(message.body()), CallerAddress(message, peer_, TrustsRealIp()),
                           std::string(View(message[http::field::range])), {}};
    const auto answered = [self = shared_from_this(), manner](std::optional<HttpReply> reply) {
      asio::dispatch(self->stream_.get_executor(), [self, manner, reply = std::move(reply)]() mutable {
        reply ? self->SendAnswer(std::move(*reply), manner) : self->ToWorker(manner);
      });
    };
    if (!services_.shortcut || !services_.shortcut(request_, answered)) ToWorker(manner);
  }

  void ToWorker(Manner manner) {
    asio::post(services_.workers, [self = shared_from_this(), manner] { self->Answer(manner); });
  }

  // On a worker thread; the reply goes back to the connection's own.
  void Answer(Manner manner) {
    HttpReply reply = services_.router.Answer(request_);
    asio::post(stream_.get_executor(), [self = shared_from_this(), reply = std::move(reply), manner]() mutable {
      self->SendAnswer(std::move(reply), manner);
    });
  }

  void SendAnswer(HttpReply reply, Manner manner) {
    ApplyRange(reply, request_.range);
    Send(std::move(reply), manner);
  }

  // One deadline for the whole reply, however many pieces its file takes.
  void Send(HttpReply reply, Manner manner) {
    head_ = ReplyHead(reply, manner.head, manner.close, services_.settings.keep_alive);
    body_ = manner.head ? std::string() : std::move(reply.body);
    file_ = manner.head ? FileBody() : std::move(reply.file);
    stream_.expires_after(services_.settings.reply_deadline);
    const std::array<asio::const_buffer, 2> buffers{asio::buffer(head_), asio::buffer(body_)};
    asio::async_write(stream_, buffers, [self = shared_from_this(), manner](beast::error_code error, std::size_t) {
      if (!error) self->SendFilePiece(manner);
    });
  }

  // A file goes out a piece at a time, each read on a worker (the disk may
  // be slow) and written whole before the next is read: a client that stops
  // reading holds one piece, never the file.
  void SendFilePiece(Manner manner) {
    if (file_.length == 0) return Finish(manner);
    asio::post(services_.workers, [self = shared_from_this(), manner] {
      self->piece_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, self->file_.length)));
      const bool read = self->file_.file->ReadAt(self->file_.offset, self->piece_) == self->piece_.size();
      asio::post(self->stream_.get_executor(), [self, manner, read] { self->WritePiece(read, manner); });
    });
  }

  // A file cut short on disk cannot fill the length already announced: the
  // connection ends, so the client sees the reply is incomplete.
  void WritePiece(bool read, Manner manner) {
    if (!read) return stream_.close();
    asio::async_write(stream_, asio::buffer(piece_),
                      [self = shared_from_this(), manner](beast::error_code error, std::size_t written) {
                        if (error) return;
                        self->file_.offset += written;
                        self->file_.length -= written;
                        self->SendFilePiece(manner);
                      });
  }

  void Finish(Manner manner) {
    file_ = FileBody();
    std::string().swap(piece_);
    if (!manner.leave) return ReadRequest();
    beast::error_code ignored;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream stream_;
  std::string peer_;
  std::unique_ptr<AddressCap::Ticket> ticket_;
  const ConnectionServices& services_;
  const bool from_proxy_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::size_t served_ = 0;
  HttpRequest request_;  // the one being answered
  std::string head_;
  std::string body_;
  FileBody file_;       // what is left of the reply's file
  std::string piece_;  // the piece of it being written
};

}  // namespace

void ServeConnection(asio::ip::tcp::socket socket, std::string peer, std::unique_ptr<AddressCap::Ticket> ticket,
                     const ConnectionServices& services) {
  std::make_shared<HttpConnection>(std::move(socket), std::move(peer), std::move(ticket), services)->Start();
}

}  // namespace brisknot::server
