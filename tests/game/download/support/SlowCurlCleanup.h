// Widens the moment between a transfer's last report and its worker's exit: the download
// tests' binary puts its own curl_easy_cleanup in front of the library's, which waits
// this long first (0, the default, waits nothing).
#pragma once

#include <atomic>

namespace download_test {

extern std::atomic<double> curlCleanupDelaySeconds;

}  // namespace download_test
