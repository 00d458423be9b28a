#pragma once

#include "platform/shared_library.h"

namespace brisknot::club {

// libcurl, opened by the first transfer: the curl_* functions the game calls
// are ours and hand over to it (curl_library.cpp), so that a run that never
// reaches a club never maps libcurl and the TLS libraries under it.
platform::SharedLibrary& CurlLibrary();

}  // namespace brisknot::club
