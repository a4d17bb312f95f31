// printf-style logging from any thread. Lines go to stderr unless a sink (a test's
// capture, the host's console) is installed.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

// One call is one line; a trailing newline in the format is dropped.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, va_list args);

class Log {
public:
    // Receives each finished line, under the log's lock: a sink must not log itself.
    using Sink = std::function<void(const std::string& line)>;

    // Installs `sink` (null restores stderr) and returns the one it replaces.
    static Sink setSink(Sink sink);
    static void write(const std::string& line);
};

}  // namespace engine
