// LogCapture: a sink that appends to a shared buffer, so a line logged while the capture
// is being removed still lands in live memory.
#include "engine/platform/LogCapture.h"

namespace engine {

LogCapture::LogCapture() : buffer_(std::make_shared<Buffer>()) {
    std::shared_ptr<Buffer> buffer = buffer_;
    previous_ = Log::setSink([buffer](const std::string& line) {
        std::lock_guard<std::mutex> lock(buffer->mutex);
        buffer->lines.push_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(previous_));
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(buffer_->mutex);
    return buffer_->lines;
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard<std::mutex> lock(buffer_->mutex);
    for (const std::string& line : buffer_->lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(buffer_->mutex);
    buffer_->lines.clear();
}

}  // namespace engine
