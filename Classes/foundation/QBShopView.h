// A shop panel of the support kit: a picture that, on entering, adds a column of four
// labelled buttons (which do nothing) and a back button that shrinks the panel away. No
// screen of the game uses it.
#pragma once

#include "engine/render/Sprite.h"

class QBShopView : public engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static QBShopView* spriteWithFileName(const char* file);
    void onEnter() override;

    void buttonCallback(engine::Ref* sender);
    // Scales to 1.1 in 0.1 s, then to 0.1 in 0.2 s, then leaves its parent.
    void backCallback(engine::Ref* sender);

    static constexpr int kFirstButtonTag = 1001;
    static constexpr int kButtonCount = 4;

private:
    bool buttonsAdded = false;
};
