#pragma once

#include <string>
#include <utility>
#include <vector>

// Request bodies as the game sends them: "name=value" elements joined by "&",
// values given as Windows-1251 bytes.
namespace brisknot::protocol {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The direct form: values as raw bytes, unescaped, so a value holding "&" or
// "=" breaks the field list.
std::string DirectBody(const Fields& fields);
// The direct form with every value percent-encoded over its bytes.
std::string EncodedDirectBody(const Fields& fields);
// The list form: values as UTF-8, percent-encoded, with an empty element
// between fields ("nick=Ann&&labelqelread=0").
std::string ListBody(const Fields& fields);

}  // namespace brisknot::protocol
