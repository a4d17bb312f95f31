// Modal messages to the player. Headless, they are recorded and logged, so tests can
// read what would have been shown.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Null text or title counts as "".
void messageBox(const char* text, const char* title);

class MessageBox {
public:
    struct Shown {
        std::string text;
        std::string title;
    };

    static void show(const std::string& text, const std::string& title);
    // Every message shown since the last clear, oldest first.
    static std::vector<Shown> shown();
    static void clear();
};

}  // namespace engine
