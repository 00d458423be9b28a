#include "server/http/http_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <thread>

#include "server/http/request_gate.h"
#include "server/http/static_pages.h"

namespace brisknot::server {
namespace {

constexpr int kListenBacklog = 512;
constexpr time_t kReadTimeoutSeconds = 5;
constexpr std::size_t kKeepAliveRequests = 1000;
constexpr const char* kReplyType = "text/plain; charset=windows-1251";

// The library's listen queue is five deep; a burst of new connections
// would wait a second for a retransmitted SYN, so the queue is widened.
class WideServer : public httplib::Server {
 public:
  void WidenBacklog() { ::listen(svr_sock_, kListenBacklog); }
};

}  // namespace

class HttpServer::Impl {
 public:
  explicit Impl(ServiceContext& context) : context_(context) {
    const int threads = context.config.http_threads;
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server_.set_read_timeout(kReadTimeoutSeconds, 0);
    server_.set_write_timeout(kReadTimeoutSeconds, 0);
    server_.set_keep_alive_max_count(kKeepAliveRequests);
    server_.set_keep_alive_timeout(kReadTimeoutSeconds);
    server_.set_payload_max_length(FormBody::kMaxBodyBytes);
    server_.set_tcp_nodelay(true);
    server_.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
      response.status = 500;
      response.set_content("", kReplyType);
    });
    AddService(paths::kAccount, [this](const FormBody& form, const std::string&) {
      return HandleAccountRequest(context_, form);
    });
    AddService(paths::kGames, [this](const FormBody& form, const std::string&) {
      return HandleGamesRequest(context_, form);
    });
    AddService(paths::kStatistics, [this](const FormBody& form, const std::string&) {
      return HandleStatisticsRequest(context_, form);
    });
    AddService(paths::kTournament, [this](const FormBody& form, const std::string& peer) {
      return HandleTournamentRequest(context_, form, peer);
    });
  }

  int Bind(const std::string& address, int port) {
    const int bound = port == 0 ? server_.bind_to_any_port(address) : (server_.bind_to_port(address, port) ? port : -1);
    if (bound < 0) return -1;
    server_.WidenBacklog();
    AddStaticRoutes(server_, context_.config, bound);
    return bound;
  }

  void Run() { server_.listen_after_bind(); }
  void Stop() { server_.stop(); }

 private:
  void AddService(const char* path, ServiceHandler handler) {
    server_.Post(path, [this, handler = std::move(handler)](const httplib::Request& request,
                                                             httplib::Response& response) {
      const auto form = FormBody::Parse(request.body);
      const auto reply = [&] { return handler(*form, request.remote_addr); };
      response.set_content(form ? gate_.Through(reply) : std::string("no"), kReplyType);
    });
  }

  ServiceContext& context_;
  // A few requests at a time for each core.
  RequestGate gate_{std::max(2u, 2 * std::thread::hardware_concurrency())};
  WideServer server_;
};

HttpServer::HttpServer(ServiceContext& context) : impl_(std::make_unique<Impl>(context)) {}
HttpServer::~HttpServer() = default;
int HttpServer::Bind(const std::string& address, int port) { return impl_->Bind(address, port); }
void HttpServer::Run() { impl_->Run(); }
void HttpServer::Stop() { impl_->Stop(); }

}  // namespace brisknot::server
