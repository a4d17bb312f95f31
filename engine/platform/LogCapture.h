// Captures log lines for a test while it lives; the previous sink comes back afterwards.
#pragma once

#include "engine/platform/Log.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Whether any captured line contains `text`.
    bool contains(const std::string& text) const;
    void clear();

private:
    struct Buffer {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Buffer> buffer_;
    Log::Sink previous_;
};

}  // namespace engine
