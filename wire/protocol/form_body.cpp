#include "wire/protocol/form_body.h"

#include <algorithm>

#include "wire/protocol/percent_encoding.h"
#include "platform/codepage.h"

namespace brisknot::protocol {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// List bodies carry UTF-8; a value that is not valid UTF-8 of the code page
// is kept as bytes and fails the field checks later.
std::string FromListEncoding(std::string bytes) {
  if (IsAscii(bytes)) return bytes;
  auto converted = platform::Utf8ToCp1251(bytes);
  return converted ? std::move(*converted) : std::move(bytes);
}

}  // namespace

std::optional<FormBody> FormBody::Parse(std::string_view body) {
  if (body.size() > kMaxBodyBytes) return std::nullopt;
  FormBody form;
  bool list_form = false;
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view element = body.substr(start, end - start);
    start = end + 1;
    // Trailing line breaks come with hand-written bodies; an empty element
    // marks the list form.
    if (element.empty() || element == "\r\n" || element == "\n") {
      list_form = list_form || end < body.size();
      continue;
    }
    if (form.fields_.size() == kMaxFields) return std::nullopt;
    const std::size_t equals = element.find('=');
    const std::string_view name = element.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : element.substr(equals + 1);
    // A value without a name cannot be asked for.
    if (name.empty()) continue;
    form.fields_.push_back({PercentDecode(name), PercentDecode(value)});
  }
  if (list_form) {
    for (Field& field : form.fields_) field.value = FromListEncoding(std::move(field.value));
  }
  return form;
}

const FormBody::Field* FormBody::Find(std::string_view name) const {
  for (const Field& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::optional<std::string_view> FormBody::Get(std::string_view name) const {
  const Field* field = Find(name);
  if (!field) return std::nullopt;
  return std::string_view(field->value);
}

const FormBody::Field* FormBody::FindPrefixed(std::string_view prefix) const {
  for (const Field& field : fields_) {
    if (field.name.starts_with(prefix)) return &field;
  }
  return nullptr;
}

}  // namespace brisknot::protocol
