#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace brisknot::server {

// Database connections for the worker threads: a thread borrows one per
// call and gives it back when the lease ends; a new one is opened when none
// is idle.
template <class Connection>
class LeasePool {
 public:
  using Open = std::function<std::unique_ptr<Connection>()>;
  using Reusable = std::function<bool(const Connection&)>;
  explicit LeasePool(Open open, Reusable reusable = [](const Connection&) { return true; })
      : open_(std::move(open)), reusable_(std::move(reusable)) {}

  class Lease {
   public:
    Lease(LeasePool& pool, std::unique_ptr<Connection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    Lease(const Lease&) = delete;
    ~Lease() { pool_.Return(std::move(connection_)); }
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }

   private:
    LeasePool& pool_;
    std::unique_ptr<Connection> connection_;
  };

  Lease Borrow() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
      }
    }
    return Lease(*this, open_());
  }

 private:
  void Return(std::unique_ptr<Connection> connection) {
    if (!connection || !reusable_(*connection)) return;
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
  }

  Open open_;
  Reusable reusable_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace brisknot::server
