#include "online/news/escaped_run.h"

#include <cstdint>

namespace brisknot::news {
namespace {

constexpr std::string_view kSymbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::uint64_t kBase = 62;
constexpr std::size_t kGroupUnits = 4;
constexpr std::size_t kGroupSymbols = 11;  // 62^11 > 2^64
constexpr std::size_t kSymbolsPerTailUnit = 3;  // 62^3 > 2^16, 62^6 > 2^32, 62^9 > 2^48

int ValueOf(char c) {
  const std::size_t at = kSymbols.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::size_t GroupSymbols(std::size_t units) { return units == kGroupUnits ? kGroupSymbols : units * kSymbolsPerTailUnit; }

void EncodeGroup(std::u16string_view units, std::string& out) {
  std::uint64_t value = 0;
  for (char16_t unit : units) value = (value << 16) | unit;
  std::string digits(GroupSymbols(units.size()), '0');
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    *digit = kSymbols[value % kBase];
    value /= kBase;
  }
  out += digits;
}

bool DecodeGroup(std::string_view symbols, std::size_t units, std::u16string& out) {
  unsigned __int128 value = 0;
  for (char c : symbols) {
    const int digit = ValueOf(c);
    if (digit < 0) return false;
    value = value * kBase + static_cast<unsigned>(digit);
  }
  if (value >> (16 * units) != 0) return false;  // more than the units can hold
  for (std::size_t unit = units; unit-- > 0;) out += static_cast<char16_t>((value >> (16 * unit)) & 0xFFFF);
  return true;
}

}  // namespace

bool IsRunSymbol(char c) { return ValueOf(c) >= 0; }

std::size_t RunSymbols(std::size_t units) {
  return units / kGroupUnits * kGroupSymbols + (units % kGroupUnits) * kSymbolsPerTailUnit;
}

std::string EncodeRun(std::u16string_view units) {
  std::string symbols;
  for (std::size_t at = 0; at < units.size(); at += kGroupUnits) EncodeGroup(units.substr(at, kGroupUnits), symbols);
  return symbols;
}

std::optional<std::u16string> DecodeRun(std::string_view symbols) {
  const std::size_t tail = symbols.size() % kGroupSymbols;
  if (symbols.empty() || tail % kSymbolsPerTailUnit != 0) return std::nullopt;
  std::u16string units;
  for (std::size_t at = 0; at < symbols.size(); at += kGroupSymbols) {
    const std::string_view group = symbols.substr(at, kGroupSymbols);
    const std::size_t count = group.size() == kGroupSymbols ? kGroupUnits : group.size() / kSymbolsPerTailUnit;
    if (!DecodeGroup(group, count, units)) return std::nullopt;
  }
  return units;
}

}  // namespace brisknot::news
