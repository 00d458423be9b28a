#pragma once

#include <string>
#include <string_view>
#include <vector>

// The four reply forms the game reads: a bare marker, a number after "$", one
// record between "$" signs, and up to ten records each from "$" to "*".
namespace brisknot::protocol::reply {

inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kTaken = "is";
inline constexpr std::string_view kRefused = "no";

// "$12$": the closing "$" keeps the last digit readable.
std::string Number(long long value);

// Tokens must already be safe (ToToken); they are joined by single spaces.
std::string Record(const std::vector<std::string>& tokens);

class List {
 public:
  void Add(const std::vector<std::string>& tokens);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace brisknot::protocol::reply
