#include "server/http/http_server.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <condition_variable>
#include <map>
#include <mutex>

#include "server/http/address_cap.h"
#include "server/http/http_connection.h"
#include "server/http/http_router.h"
#include "server/http/static_pages.h"

namespace brisknot::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr int kListenBacklog = 512;
constexpr std::size_t kKeepAliveRequests = 1000;
constexpr const char* kReplyType = "text/plain; charset=windows-1251";
// After a failed accept (out of descriptors, most likely) before the next.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

ConnectionSettings SettingsOf(const ServerConfig& config) {
  const long long idle_seconds = std::max(1, config.http_request_deadline_ms / 1000);
  return {std::chrono::milliseconds(config.http_request_deadline_ms),
          std::chrono::milliseconds(config.http_reply_deadline_ms), protocol::FormBody::kMaxBodyBytes, kKeepAliveRequests,
          "timeout=" + std::to_string(idle_seconds) + ", max=" + std::to_string(kKeepAliveRequests),
          config.trusted_proxy,
          config.proxy_protocol};
}

// Counts what runs on other threads and refers to the server, so that the
// server outlives it.
class ReadsUnderWay {
 public:
  ~ReadsUnderWay() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [&] { return count_ == 0; });
  }
  void Begin() {
    std::lock_guard lock(mutex_);
    ++count_;
  }
  void End() {
    std::lock_guard lock(mutex_);
    if (--count_ == 0) ended_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  int count_ = 0;
};

}  // namespace

// One thread reads and writes every connection; the routes run on a few
// worker threads, so a request waiting on the database holds no socket's
// I/O and a slow socket holds no thread.
class HttpServer::Impl {
 public:
  explicit Impl(ServiceContext& context)
      : context_(context),
        settings_(SettingsOf(context.config)),
        cap_(static_cast<std::size_t>(context.config.http_connections_per_address)),
        workers_(static_cast<std::size_t>(context.config.http_threads)) {
    AddService(paths::kAccount, [this](const protocol::FormBody& form, const std::string& peer) {
      return HandleAccountRequest(context_, form, peer);
    });
    AddService(paths::kGames, [this](const protocol::FormBody& form, const std::string& peer) {
      return HandleGamesRequest(context_, form, peer);
    });
    AddService(paths::kStatistics, [this](const protocol::FormBody& form, const std::string&) {
      return HandleStatisticsRequest(context_, form);
    });
    AddService(paths::kTournament, [this](const protocol::FormBody& form, const std::string& peer) {
      return HandleTournamentRequest(context_, form, peer);
    });
  }

  int Bind(const std::string& address, int port) {
    boost::system::error_code error;
    const auto found = tcp::resolver(io_).resolve(address, std::to_string(port), error);
    if (error || found.empty()) return -1;
    const tcp::endpoint endpoint = *found.begin();
    acceptor_.open(endpoint.protocol(), error);
    if (!error) acceptor_.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(kListenBacklog, error);
    if (error) return -1;
    const int bound = acceptor_.local_endpoint().port();
    AddStaticRoutes(router_, context_.config, bound);
    return bound;
  }

  void Run() {
    Accept();
    io_.run();
  }

  void Stop() { io_.stop(); }

 private:
  // None for a store without copies: every request goes to the workers.
  Shortcut MemoryShortcut() {
    if (!context_.storage.KeepsCopies()) return {};
    return [this](const HttpRequest& request, auto done) { return AnswerFromMemory(request, std::move(done)); };
  }

  // Reads of copies the store keeps in memory are answered once it has
  // caught up, on whatever thread that happens, and go to a worker only
  // when no copy is kept.
  bool AnswerFromMemory(const HttpRequest& request, std::function<void(std::optional<HttpReply>)> done) {
    if (request.method != "POST") return false;
    const auto reader = memory_reads_.find(request.path);
    if (reader == memory_reads_.end()) return false;
    const auto form = protocol::FormBody::Parse(request.body);
    MemoryRead read = form ? reader->second(context_, *form, request.peer) : MemoryRead();
    if (!read) return false;
    reads_.Begin();
    context_.storage.WhenCurrent([this, read = std::move(read), done = std::move(done)](bool current) mutable {
      std::optional<HttpReply> reply;
      try {
        if (const auto text = current ? read() : std::nullopt) reply = HttpReply{200, kReplyType, *text, {}, {}};
      } catch (const std::exception&) {
        // The worker's answer tells what went wrong.
      }
      // The connection `done` holds goes before the server may.
      std::exchange(done, {})(std::move(reply));
      reads_.End();
    });
    return true;
  }

  void AddService(const char* path, ServiceHandler handler) {
    router_.Post(path, [handler = std::move(handler)](const HttpRequest& request) {
      const auto form = protocol::FormBody::Parse(request.body);
      return HttpReply{200, kReplyType, form ? handler(*form, request.peer) : std::string("no"), {}, {}};
    });
  }

  void Accept() {
    // One thread runs io_, so a connection's handlers never overlap and
    // need no strand of their own.
    acceptor_.async_accept(io_, [this](boost::system::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (error) return PauseAccepting();
      Admit(std::move(socket));
      Accept();
    });
  }

  void PauseAccepting() {
    accept_pause_.expires_after(kAcceptPause);
    accept_pause_.async_wait([this](boost::system::error_code error) {
      if (!error) Accept();
    });
  }

  // A socket refused by the cap closes as it goes out of scope.
  void Admit(tcp::socket socket) {
    boost::system::error_code error;
    const auto peer = socket.remote_endpoint(error);
    if (error) return;
    std::string address = peer.address().to_string();
    auto ticket = cap_.Admit(address);
    if (!ticket) return;
    socket.set_option(tcp::no_delay(true), error);
    ServeConnection(std::move(socket), std::move(address), std::move(ticket), services_);
  }

  ServiceContext& context_;
  const ConnectionSettings settings_;
  HttpRouter router_;
  AddressCap cap_;
  // Connections pending in the I/O context refer to everything above.
  asio::io_context io_{1};
  tcp::acceptor acceptor_{io_};
  asio::steady_timer accept_pause_{io_};
  // Joined first on destruction: its jobs post their replies to io_.
  asio::thread_pool workers_;
  using MemoryReadOf = MemoryRead (*)(ServiceContext&, const protocol::FormBody&, std::string_view peer);
  const std::map<std::string, MemoryReadOf, std::less<>> memory_reads_{
      {paths::kAccount, AccountMemoryRead}, {paths::kGames, GamesMemoryRead}, {paths::kStatistics, StatisticsMemoryRead}};
  const Shortcut shortcut_ = MemoryShortcut();
  // Waited for before the rest goes: the reads hold connections of io_.
  ReadsUnderWay reads_;
  const ConnectionServices services_{router_, workers_, shortcut_, settings_};
};

HttpServer::HttpServer(ServiceContext& context) : impl_(std::make_unique<Impl>(context)) {}
HttpServer::~HttpServer() = default;
int HttpServer::Bind(const std::string& address, int port) { return impl_->Bind(address, port); }
void HttpServer::Run() { impl_->Run(); }
void HttpServer::Stop() { impl_->Stop(); }

}  // namespace brisknot::server
