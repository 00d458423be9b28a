#pragma once

#include <atomic>
#include <mutex>
#include <string>

namespace brisknot::platform {

// A Debian library opened the first time one of its functions is asked for
// rather than at start, so that a feature the player does not use costs no
// memory. Safe to use from several threads.
class SharedLibrary {
 public:
  // `soname` as the package installs it ("libcurl.so.4"); `package` names
  // the Debian package that brings it, for the message when it is missing.
  SharedLibrary(std::string soname, std::string package);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The function `name` of the library, opening it at the first call; null
  // when the library or the function is missing (Problem() then says why,
  // once on stderr too).
  template <typename Function>
  Function* Find(const char* name) {
    return reinterpret_cast<Function*>(Symbol(name));
  }

  // Whether it has been opened (not whether it could be).
  bool IsOpen() const { return handle_.load() != nullptr; }
  // Why the library cannot be used; empty while nothing failed.
  std::string Problem() const;

 private:
  void* Symbol(const char* name);
  void Open();

  const std::string soname_;
  const std::string package_;
  std::once_flag opened_;
  std::atomic<void*> handle_{nullptr};
  mutable std::mutex problem_mutex_;
  std::string problem_;
};

}  // namespace brisknot::platform
