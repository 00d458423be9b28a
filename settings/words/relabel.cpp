#include "settings/words/relabel.h"

#include <utility>
#include <vector>

#include "settings/words/words.h"

namespace brisknot::words {
namespace {

struct Registration {
  std::uint64_t key;
  RelabelHook hook;
};

std::vector<Registration>& Registrations() {
  static std::vector<Registration> registrations;
  return registrations;
}

std::uint64_t nextKey = 1;

const RelabelHook* FindHook(std::uint64_t key) {
  for (const Registration& registration : Registrations()) {
    if (registration.key == key) return &registration.hook;
  }
  return nullptr;
}

}  // namespace

RelabelSubscription::RelabelSubscription(RelabelSubscription&& other) noexcept
    : key_(std::exchange(other.key_, 0)) {}

RelabelSubscription& RelabelSubscription::operator=(RelabelSubscription&& other) noexcept {
  if (this != &other) {
    Cancel();
    key_ = std::exchange(other.key_, 0);
  }
  return *this;
}

RelabelSubscription::~RelabelSubscription() { Cancel(); }

void RelabelSubscription::Cancel() {
  if (key_ == 0) return;
  std::erase_if(Registrations(), [this](const Registration& r) { return r.key == key_; });
  key_ = 0;
}

RelabelSubscription SubscribeToRelabel(RelabelHook hook) {
  const std::uint64_t key = nextKey++;
  Registrations().push_back({key, std::move(hook)});
  return RelabelSubscription(key);
}

void Relabel(RelabelScope scope) {
  // Hooks may change the registrations, so walk a snapshot of the keys and copy
  // each hook before calling it.
  std::vector<std::uint64_t> keys;
  keys.reserve(Registrations().size());
  for (const Registration& registration : Registrations()) keys.push_back(registration.key);
  for (std::uint64_t key : keys) {
    if (const RelabelHook* hook = FindHook(key)) {
      RelabelHook call = *hook;
      call(scope);
    }
  }
}

bool ChangeLanguage(Language language) {
  if (!LanguageFromIndex(static_cast<int>(language)) || language == CurrentLanguage()) return false;
  SetCurrentLanguage(language);
  Relabel(RelabelScope::MainWindowAndOptionsDialog);
  return true;
}

}  // namespace brisknot::words
