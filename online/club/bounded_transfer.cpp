/*
 * Runs one libcurl transfer within byte, time and silence limits. RunBounded sets the handle's
 * options and points the write and progress callbacks at a Watch on its own stack. It then
 * performs the transfer and clears those pointers. TakeBody enforces the byte cap and feeds the
 * sink, and WatchTransfer ends silent transfers and passes progress on. Flags in the Watch record
 * why a transfer stopped, and Problem turns them and curl's code into a message, checking size
 * first.
 */
#include "online/club/bounded_transfer.h"

#include <chrono>

namespace brisknot::club {
namespace {

using Clock = std::chrono::steady_clock;

struct Watch {
  const TransferBounds& bounds;
  const BodySink& sink;
  const TransferProgress& progress;
  std::int64_t received = 0;
  bool too_big = false;
  bool refused = false;  // by the sink
  bool stopped = false;  // by the progress
  bool silent = false;
  // Silence is counted from the Watch's creation, just before the transfer starts.
  Clock::time_point last_move = Clock::now();
  // Bytes received plus sent at the last movement; any change counts as movement.
  curl_off_t moved = 0;
};

// A reply without a size announced is cut here, before it passes the cap.
std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* watch_pointer) {
  auto& watch = *static_cast<Watch*>(watch_pointer);
  const std::size_t length = size * count;
  // A piece that would cross the cap is refused whole. With a cap of 1000 and 900 bytes received,
  // a 200-byte piece ends the transfer and the sink keeps 900. Returning less than length makes
  // curl abort.
  if (watch.received + static_cast<std::int64_t>(length) > watch.bounds.max_bytes) {
    watch.too_big = true;
    return 0;
  }
  if (!watch.sink(std::string_view(data, length))) {
    watch.refused = true;
    return 0;
  }
  watch.received += static_cast<std::int64_t>(length);
  return length;
}

// Ends a transfer after the silence limit without a byte moving either way:
// curl's own low-speed check averages over seconds, so the request's bytes
// would hide a silent reply from it.
int WatchTransfer(void* watch_pointer, curl_off_t announced, curl_off_t received, curl_off_t, curl_off_t sent) {
  auto& watch = *static_cast<Watch*>(watch_pointer);
  const auto now = Clock::now();
  if (received + sent != watch.moved) {
    watch.moved = received + sent;
    watch.last_move = now;
  }
  // A non-zero return from the progress callback makes curl abort the transfer.
  if (now - watch.last_move > watch.bounds.silence) {
    watch.silent = true;
    return 1;
  }
  if (watch.progress && !watch.progress(received, announced)) {
    watch.stopped = true;
    return 1;
  }
  return 0;
}

std::string Seconds(Milliseconds limit) {
  // Rounds up to whole seconds: 1500 ms plus 999 is 2499 and shows "2 s", and 2000 ms also shows
  // "2 s".
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit + Milliseconds(999)).count()) + " s";
}

std::string Problem(CURL* curl, CURLcode code, const Watch& watch, const char* error) {
  // Covers both the cut made by TakeBody and curl's refusal of an announced size over the cap.
  if (watch.too_big || code == CURLE_FILESIZE_EXCEEDED) {
    return "the reply is larger than " + std::to_string(watch.bounds.max_bytes) + " bytes";
  }
  if (watch.silent) return "no answer for " + Seconds(watch.bounds.silence);
  if (watch.stopped) return "stopped";
  if (watch.refused) return "the reply could not be kept";
  curl_off_t connected = 0;
  curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
  // A timeout after a connection was made is blamed on the total deadline. A timeout before that
  // falls through to curl's own text.
  if (code == CURLE_OPERATION_TIMEDOUT && connected > 0) return "no whole reply within " + Seconds(watch.bounds.total);
  // Prefers curl's detailed error buffer and falls back to the generic text for the code.
  return error[0] ? error : curl_easy_strerror(code);
}

}  // namespace

CurlHandle NewCurl() {
  // The static runs curl_global_init once, on first use. If it failed, every later call returns a
  // null handle.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return CurlHandle(initialised ? curl_easy_init() : nullptr);
}

TransferEnd RunBounded(CURL* curl, const std::string& url, const TransferBounds& bounds, const BodySink& sink,
                       const TransferProgress& progress, FirstConnection connection) {
  Watch watch{bounds, sink, progress};
  connection.HandOver(curl);
  char error[CURL_ERROR_SIZE] = "";
  // Keeps libcurl from using signals for its timeouts.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // An empty proxy string turns off any proxy, including one taken from the environment.
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(bounds.connect.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(bounds.total.count()));
  // Lets curl refuse a reply that announces a size over the cap before any body arrives.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bounds.max_bytes));
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &watch);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, WatchTransfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &watch);
  // The progress callback runs only with NOPROGRESS off; without this, neither the silence check
  // nor progress would run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(curl);
  // The handle may be used again: it keeps no pointer into this frame.
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);

  TransferEnd end;
  // The status is read even on failure and stays 0 when no reply came.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &end.status);
  end.done = code == CURLE_OK;
  if (!end.done) end.problem = Problem(curl, code, watch, error);
  return end;
}

}  // namespace brisknot::club
