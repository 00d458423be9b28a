// The libcurl functions the game uses, each handing over to the library
// opened at its first call. Without libcurl they fail as libcurl itself does
// when it cannot start: no handle, CURLE_FAILED_INIT.

#define CURL_DISABLE_TYPECHECK
#include "online/club/curl_library.h"

#include <curl/curl.h>

#include <cstdarg>

namespace brisknot::club {

platform::SharedLibrary& CurlLibrary() {
  static platform::SharedLibrary library("libcurl.so.4", "libcurl4");
  return library;
}

}  // namespace brisknot::club

namespace {

template <typename Function>
Function* Real(const char* name) {
  return brisknot::club::CurlLibrary().Find<Function>(name);
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  static auto* const real = Real<decltype(curl_global_init)>("curl_global_init");
  return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
  static auto* const real = Real<decltype(curl_easy_init)>("curl_easy_init");
  return real ? real() : nullptr;
}

void curl_easy_cleanup(CURL* curl) {
  static auto* const real = Real<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
  if (real) real(curl);
}

// libcurl reads the value by the option's type, which its number tells.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  static auto* const real = Real<decltype(curl_easy_setopt)>("curl_easy_setopt");
  if (!real) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, option);
  CURLcode code;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    code = real(curl, option, va_arg(values, long));
  } else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB) {
    code = real(curl, option, va_arg(values, curl_off_t));
  } else {
    code = real(curl, option, va_arg(values, void*));  // data and function pointers alike
  }
  va_end(values);
  return code;
}

CURLcode curl_easy_perform(CURL* curl) {
  static auto* const real = Real<decltype(curl_easy_perform)>("curl_easy_perform");
  return real ? real(curl) : CURLE_FAILED_INIT;
}

// Every piece of information is written through the one pointer given.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  static auto* const real = Real<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
  if (!real) return CURLE_FAILED_INIT;
  va_list values;
  va_start(values, info);
  const CURLcode code = real(curl, info, va_arg(values, void*));
  va_end(values);
  return code;
}

const char* curl_easy_strerror(CURLcode code) {
  static auto* const real = Real<decltype(curl_easy_strerror)>("curl_easy_strerror");
  return real ? real(code) : "libcurl is missing";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  static auto* const real = Real<decltype(curl_slist_append)>("curl_slist_append");
  return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  static auto* const real = Real<decltype(curl_slist_free_all)>("curl_slist_free_all");
  if (real) real(list);
}

}  // extern "C"
