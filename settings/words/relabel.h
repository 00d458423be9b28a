#pragma once

// Re-labelling: windows that show texts register a hook and refill their
// captions from Word() when it runs. It runs once at start-up after the
// settings are read (main window only) and on every language change (the
// options dialog included, since the change is made from it).

#include <cstdint>
#include <functional>

#include "settings/words/language.h"

namespace brisknot::words {

enum class RelabelScope { MainWindow, MainWindowAndOptionsDialog };

using RelabelHook = std::function<void(RelabelScope)>;

// Keeps a hook registered for as long as it lives; windows hold one as a member.
class RelabelSubscription {
 public:
  RelabelSubscription() = default;
  RelabelSubscription(RelabelSubscription&& other) noexcept;
  RelabelSubscription& operator=(RelabelSubscription&& other) noexcept;
  RelabelSubscription(const RelabelSubscription&) = delete;
  RelabelSubscription& operator=(const RelabelSubscription&) = delete;
  ~RelabelSubscription();

  bool active() const { return key_ != 0; }
  void Cancel();

 private:
  friend RelabelSubscription SubscribeToRelabel(RelabelHook hook);
  explicit RelabelSubscription(std::uint64_t key) : key_(key) {}
  std::uint64_t key_ = 0;
};

[[nodiscard]] RelabelSubscription SubscribeToRelabel(RelabelHook hook);

// Runs every registered hook once, in the order they were registered. A hook
// may subscribe or cancel others; a hook cancelled meanwhile is not called.
void Relabel(RelabelScope scope);

// The language list's choice: sets the current language and, when it differs
// from the old one, re-labels with the options dialog included. Returns whether
// the language changed.
bool ChangeLanguage(Language language);

}  // namespace brisknot::words
