#include "online/news/transport_text.h"

#include <optional>
#include <string_view>

#include "online/news/escaped_run.h"
#include "platform/codepage.h"

namespace brisknot::news {
namespace {

constexpr std::string_view kMarks = "!(),-.@_";
constexpr char kReplacement = '_';
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kHardSign = 0x042A;  // Ъ, the run marker

// The next code point of `text` from `at`, moving `at` past it; an invalid
// sequence gives one byte and kInvalid.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + extra > text.size()) return kInvalid;
  char32_t point = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    point = (point << 6) | (next & 0x3F);
  }
  at += extra;
  // Surrogates and points past Unicode's end are no characters.
  if ((point >= 0xD800 && point < 0xE000) || point > 0x10FFFF) return kInvalid;
  return point;
}

bool IsLatinOrDigit(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsKeptAscii(char32_t c) {
  return IsLatinOrDigit(c) || (c < 0x80 && kMarks.find(static_cast<char>(c)) != std::string_view::npos);
}

// The Windows-1251 byte of a Cyrillic letter the form keeps, or 0.
unsigned char CyrillicByte(char32_t c) {
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  if (c == 0x0401) return 0xA8;  // Ё
  if (c == 0x0451) return 0xB8;  // ё
  return 0;
}

void AppendUtf16(char32_t c, std::u16string& units) {
  if (c < 0x10000) {
    units += static_cast<char16_t>(c);
  } else {
    units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

void AppendUtf8(char32_t c, std::string& text) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf16ToUtf8(std::u16string_view units) {
  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    const char16_t unit = units[at];
    const bool pair = unit >= 0xD800 && unit < 0xDC00 && at + 1 < units.size() && units[at + 1] >= 0xDC00 &&
                      units[at + 1] < 0xE000;
    if (pair) {
      AppendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[++at]) - 0xDC00), text);
    } else {
      AppendUtf8(unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit, text);
    }
  }
  return text;
}

// The byte a character stands as, or nothing when it must be escaped.
std::optional<char> KeptByte(char32_t c, std::string_view utf8) {
  if (c == kInvalid) return kReplacement;
  if (IsKeptAscii(c)) return static_cast<char>(c);
  if (const unsigned char byte = CyrillicByte(c)) return static_cast<char>(byte);
  if (platform::IsRepresentableInCp1251(utf8)) return kReplacement;
  return std::nullopt;
}

// The form as it grows: kept bytes, and the run of escaped units not yet written.
class Form {
 public:
  explicit Form(std::size_t limit) : limit_(limit) {}

  bool Escape(char32_t c) {
    std::u16string units = run_;
    AppendUtf16(c, units);
    if (text_.size() + 1 + RunSymbols(units.size()) > limit_) return false;
    run_ = std::move(units);
    return true;
  }
  bool Keep(char byte) {
    if (text_.size() + Closing(byte).size() + 1 > limit_) return false;
    text_ += Closing(byte);
    text_ += byte;
    run_.clear();
    return true;
  }
  bool running() const { return !run_.empty(); }
  std::string Finish() { return text_ + Closing(kReplacement); }

 private:
  // The pending run, and the marker again when `next` would read as part of it.
  std::string Closing(char next) const {
    if (run_.empty()) return {};
    return kRunMarker + EncodeRun(run_) + (IsRunSymbol(next) ? std::string(1, kRunMarker) : std::string());
  }

  std::size_t limit_;
  std::string text_;
  std::u16string run_;
};

}  // namespace

std::string TransportForm(std::string_view utf8, std::size_t limit) {
  Form form(limit);
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    const char32_t c = NextCodePoint(utf8, at);
    std::size_t after = at;
    const bool symbolFollows = after < utf8.size() && IsLatinOrDigit(NextCodePoint(utf8, after));
    // A literal marker that could read as a run's start goes in a run itself.
    const bool markerInDoubt = c == kHardSign && (form.running() || symbolFollows);
    const std::optional<char> byte = markerInDoubt ? std::nullopt : KeptByte(c, utf8.substr(start, at - start));
    if (!(byte ? form.Keep(*byte) : form.Escape(c))) break;
  }
  return form.Finish();
}

std::string ShownForm(std::string_view cp1251) {
  std::string shown;
  for (std::size_t at = 0; at < cp1251.size();) {
    if (cp1251[at] == kRunMarker) {
      std::size_t end = at + 1;
      while (end < cp1251.size() && IsRunSymbol(cp1251[end])) ++end;
      if (const auto units = DecodeRun(cp1251.substr(at + 1, end - at - 1))) {
        shown += Utf16ToUtf8(*units);
        at = end;
        if (at < cp1251.size() && cp1251[at] == kRunMarker) ++at;  // the run's closing marker
        continue;
      }
    }
    const char byte = cp1251[at++];
    shown += byte == kReplacement ? std::string(1, ' ') : platform::Cp1251ToUtf8(std::string_view(&byte, 1));
  }
  return shown;
}

}  // namespace brisknot::news
