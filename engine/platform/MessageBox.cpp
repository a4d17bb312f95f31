// MessageBox: an in-memory record guarded by a lock, since loaders may run off the frame.
#include "engine/platform/MessageBox.h"

#include "engine/platform/Log.h"

#include <mutex>

namespace engine {

namespace {

// Appends each message to a process-wide list under a mutex and then logs it.
struct MessageBoxState {
    std::mutex mutex;
    std::vector<MessageBox::Shown> shown;
};

MessageBoxState& state() {
    static MessageBoxState s;
    return s;
}

}  // namespace

void messageBox(const char* text, const char* title) {
    // A std::string must not be built from a null pointer, hence the substitution here.
    MessageBox::show(text ? text : "", title ? title : "");
}

void MessageBox::show(const std::string& text, const std::string& title) {
    {
        // The lock ends before the log call, so a log sink may itself call shown() without
        // deadlock.
        std::lock_guard<std::mutex> lock(state().mutex);
        state().shown.push_back({text, title});
    }
    log("MessageBox [%s]: %s", title.c_str(), text.c_str());
}

// Returns a copy, which later messages or a clear do not touch.
std::vector<MessageBox::Shown> MessageBox::shown() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().shown;
}

void MessageBox::clear() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().shown.clear();
}

}  // namespace engine
