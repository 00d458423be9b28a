#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace brisknot::server {

// Copies of reads kept in memory, each filed under the topic whose change
// makes it stale. A value read while anything was forgotten is answered
// but not kept, so a copy is never older than the last change it was told
// about. At most `capacity` copies: one more starts the cache afresh.
template <class Key, class Value>
class TopicCache {
 public:
  explicit TopicCache(std::size_t capacity) : capacity_(capacity) {}

  // The kept copy, or `load()`'s value, kept for the next call.
  template <class Load>
  Value Get(const std::string& topic, const Key& key, Load&& load) {
    std::uint64_t epoch;
    {
      std::lock_guard lock(mutex_);
      if (const Value* kept = Kept(topic, key)) return *kept;
      epoch = epoch_;
    }
    Value value = load();
    std::lock_guard lock(mutex_);
    if (epoch != epoch_) return value;
    if (size_ == capacity_) Clear();
    if (topics_[topic].insert_or_assign(key, value).second) ++size_;
    return value;
  }

  // The kept copy, if any, without reading.
  std::optional<Value> Find(std::string_view topic, const Key& key) {
    std::lock_guard lock(mutex_);
    const Value* kept = Kept(topic, key);
    return kept ? std::optional<Value>(*kept) : std::nullopt;
  }

  void Forget(std::string_view topic) {
    ForgetWhere(topic, [](const Key&, const Value&) { return true; });
  }

  // Forgets the topic's copies that `stale(key, value)` finds changed.
  template <class Stale>
  void ForgetWhere(std::string_view topic, Stale&& stale) {
    std::lock_guard lock(mutex_);
    ++epoch_;
    const auto found = topics_.find(topic);
    if (found == topics_.end()) return;
    size_ -= std::erase_if(found->second, [&](const auto& copy) { return stale(copy.first, copy.second); });
  }

  void ForgetAll() {
    std::lock_guard lock(mutex_);
    Clear();
  }

 private:
  const Value* Kept(std::string_view topic, const Key& key) const {
    const auto found = topics_.find(topic);
    if (found == topics_.end()) return nullptr;
    const auto value = found->second.find(key);
    return value == found->second.end() ? nullptr : &value->second;
  }

  void Clear() {
    ++epoch_;
    topics_.clear();
    size_ = 0;
  }

  const std::size_t capacity_;
  std::mutex mutex_;
  std::uint64_t epoch_ = 0;  // raised by every change, so loads under way are not kept
  std::map<std::string, std::map<Key, Value>, std::less<>> topics_;
  std::size_t size_ = 0;
};

}  // namespace brisknot::server
