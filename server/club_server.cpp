/*
 * Builds and runs the club server. Start creates the data folders, opens storage, optionally binds
 * the relay, and then builds the known-address store, password checker, service context and HTTP
 * server, in that order, because each takes a reference to the one before it and Impl's
 * unique_ptrs keep all of them alive. Only after both binds succeed does it start the server
 * threads and the radio. Stop shuts the radio and servers down and then joins the threads, and the
 * destructor always runs it.
 */
#include "server/club_server.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "server/auth/password_hash.h"
#include "server/auth/stored_known_addresses.h"
#include "server/http/http_server.h"
#include "server/radio/club_radio.h"
#include "server/relay/relay_server.h"
#include "server/storage/open_storage.h"

namespace brisknot::server {
namespace {

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

relay::RelayServer::Limits RelayLimits(const ServerConfig& config) {
  relay::RelayServer::Limits limits;
  limits.seat_connect_timeout = std::chrono::milliseconds(config.seat_connect_timeout_ms);
  return limits;
}

}  // namespace

class ClubServer::Impl {
 public:
  explicit Impl(const ServerConfig& config) : config_(config) {}

  bool Start() {
    std::error_code error;
    // The error_code overload does not throw, so a folder that cannot be made does not stop Start;
    // later steps report their own failures.
    for (const auto& folder : {config_.data_dir, config_.PhotoDir(), config_.DownloadDir(), config_.MusicDir()}) {
      std::filesystem::create_directories(folder, error);
    }
    try {
      storage_ = OpenStorage(config_);
    } catch (const std::exception& failure) {
      std::cerr << "brisknot-server: " << StorageName(config_) << ": " << failure.what() << "\n";
      return false;
    }
    if (config_.relay && !StartRelay()) return false;
    // StartRelay has already written the bound port into config_, so this reports the port
    // actually in use. Without a relay it is the configured value.
    relay_port_ = config_.relay_port;
    known_addresses_ = std::make_unique<StoredKnownAddresses>(*storage_);
    passwords_ = std::make_unique<PasswordChecker>(*known_addresses_);
    // Built after StartRelay, so the config_ handed to services already holds the bound relay
    // port. NowMs supplies wall-clock milliseconds.
    context_ = std::make_unique<ServiceContext>(ServiceContext{*storage_, *passwords_, config_, NowMs});
    http_ = std::make_unique<HttpServer>(*context_);
    http_port_ = http_->Bind(config_.HttpBindAddress(), config_.http_port);
    if (http_port_ < 0) {
      std::cerr << "brisknot-server: cannot bind the HTTP port on " << config_.HttpBindAddress() << "\n";
      return false;
    }
    // The lambdas capture this, so the threads must be joined before Impl is destroyed; Stop does
    // that.
    if (relay_) relay_thread_ = std::thread([this] { relay_->Run(); });
    http_thread_ = std::thread([this] { http_->Run(); });
    // The radio gets the port HTTP actually bound, not the configured one.
    radio_.Start(config_, http_port_);
    return true;
  }

  void Stop() {
    radio_.Stop();
    if (http_) http_->Stop();
    if (relay_) relay_->Stop();
    // Servers are told to stop before any join, and the joinable checks let a second Stop, such as
    // the destructor's after an explicit call, skip joins already done.
    if (http_thread_.joinable()) http_thread_.join();
    if (relay_thread_.joinable()) relay_thread_.join();
  }

  int http_port_ = -1;
  int relay_port_ = -1;

 private:
  bool StartRelay() {
    // No relay connection outlives the process, so no seat does either.
    storage_->FreeAllSeats();
    relay_ = std::make_unique<relay::RelayServer>(*storage_, RelayLimits(config_));
    const int port = relay_->Bind(config_.bind_address, config_.relay_port);
    if (port < 0) {
      std::cerr << "brisknot-server: cannot bind the relay ports on " << config_.bind_address << "\n";
      return false;
    }
    // Bind may return a port other than the configured one; storing it lets the rest of Start and
    // the services see the real port.
    config_.relay_port = port;
    return true;
  }

  ServerConfig config_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<StoredKnownAddresses> known_addresses_;
  std::unique_ptr<PasswordChecker> passwords_;
  std::unique_ptr<ServiceContext> context_;
  std::unique_ptr<HttpServer> http_;
  std::unique_ptr<relay::RelayServer> relay_;
  std::thread http_thread_;
  std::thread relay_thread_;
  radio::ClubRadio radio_;
};

ClubServer::ClubServer(const ServerConfig& config) : impl_(std::make_unique<Impl>(config)) {}
// Stopping here joins both threads before the members they use are destroyed.
ClubServer::~ClubServer() { impl_->Stop(); }
bool ClubServer::Start() { return impl_->Start(); }
int ClubServer::http_port() const { return impl_->http_port_; }
int ClubServer::relay_port() const { return impl_->relay_port_; }
void ClubServer::Stop() { impl_->Stop(); }

}  // namespace brisknot::server
