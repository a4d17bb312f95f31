// Log: formats outside the lock, delivers under it so lines from threads never interleave.
#include "engine/platform/Log.h"

#include "engine/base/Format.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// Turns a printf-style call into one line and delivers it to the sink, or to stderr without one.
// log passes its arguments to logv, which formats and calls Log::write. write and setSink share
// the mutex, so setSink waits for a line in delivery.
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

void logv(const char* format, va_list args) {
    if (!format) return;
    std::string line = formatv(format, args);
    // Takes off a single newline: "a\n\n" still ends in one.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    Log::write(line);
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(state().mutex);
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

void Log::write(const std::string& line) {
    std::lock_guard<std::mutex> lock(state().mutex);
    if (state().sink) {
        state().sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace engine
