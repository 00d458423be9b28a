#include "platform/shared_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace brisknot::platform {

SharedLibrary::SharedLibrary(std::string soname, std::string package)
    : soname_(std::move(soname)), package_(std::move(package)) {}

void SharedLibrary::Open() {
  void* handle = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) {
    handle_.store(handle);
    return;
  }
  const char* why = dlerror();
  const std::lock_guard lock(problem_mutex_);
  problem_ = soname_ + " cannot be loaded (" + (why ? why : "no reason given") + "); the " + package_ +
             " package brings it";
  std::fprintf(stderr, "brisknot: %s\n", problem_.c_str());
}

void* SharedLibrary::Symbol(const char* name) {
  std::call_once(opened_, [this] { Open(); });
  void* handle = handle_.load();
  if (!handle) return nullptr;
  void* symbol = dlsym(handle, name);
  if (!symbol) {
    const std::lock_guard lock(problem_mutex_);
    problem_ = soname_ + " has no " + name + "; the " + package_ + " package may be too old";
    std::fprintf(stderr, "brisknot: %s\n", problem_.c_str());
  }
  return symbol;
}

std::string SharedLibrary::Problem() const {
  const std::lock_guard lock(problem_mutex_);
  return problem_;
}

}  // namespace brisknot::platform
