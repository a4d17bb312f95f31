// The interposed curl_easy_cleanup of the download tests (see the header).
#include "SlowCurlCleanup.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <chrono>
#include <thread>

namespace download_test {

std::atomic<double> curlCleanupDelaySeconds{0};

}  // namespace download_test

extern "C" void curl_easy_cleanup(CURL* handle) {
    using Cleanup = void (*)(CURL*);
    static const auto real = reinterpret_cast<Cleanup>(dlsym(RTLD_NEXT, "curl_easy_cleanup"));
    const double delay = download_test::curlCleanupDelaySeconds.load();
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    if (real) real(handle);
}
