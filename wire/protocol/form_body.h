#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisknot::protocol {

// A request body of "name=value" elements joined by "&", in either of the two
// forms the game sends: direct (values raw or percent-encoded over their
// Windows-1251 bytes) or list (percent-encoded UTF-8, with an empty element
// between fields). Values come out as Windows-1251 bytes.
class FormBody {
 public:
  struct Field {
    std::string name;
    std::string value;
  };

  static constexpr std::size_t kMaxBodyBytes = 8192;
  static constexpr std::size_t kMaxFields = 48;

  // Nothing when the body is too long or has too many elements.
  static std::optional<FormBody> Parse(std::string_view body);

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The value of the first field of that name.
  std::optional<std::string_view> Get(std::string_view name) const;
  // The value, or "" when the field is absent.
  std::string_view Value(std::string_view name) const { return Get(name).value_or(""); }
  // The first field whose name starts with `prefix`.
  const Field* FindPrefixed(std::string_view prefix) const;
  const std::vector<Field>& fields() const { return fields_; }

 private:
  const Field* Find(std::string_view name) const;

  std::vector<Field> fields_;
};

}  // namespace brisknot::protocol
