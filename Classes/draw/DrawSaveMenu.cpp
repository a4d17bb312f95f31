// DrawSaveMenu: the panel, its title and the 2 x 2 grid of share buttons.
#include "draw/DrawSaveMenu.h"

#include "draw/DrawLayout.h"
#include "draw/DrawWidgetParts.h"
#include "draw/JXMenuControlButton.h"
#include "draw/JXSticker.h"
#include "draw/StarsBar.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "foundation/QBLanguages.h"

namespace PimradDraw {

namespace {

// Distance from the grid's centre lines to the nearest button edge, so neighbouring buttons stand
// twice this apart.
constexpr float kGap = 20;
// The panel and the share buttons are both moved down by this amount, although the buttons are
// children of the layer. Changing it for one alone would shift the grid off the panel's centre.
constexpr float kLowered = 50;

using Callback = void (DrawSaveMenu::*)(engine::Ref*, engine::ControlEvent);

// One entry drives a whole button in init: its picture, the language key of its caption, its
// quarter of the grid and the method its tap calls.
struct ShareButton {
    const char* icon;
    const char* labelKey;
    float sx, sy;  // which side of the centre: -1 left / below, +1 right / above
    Callback callback;
};

constexpr ShareButton kShareButtons[] = {
    {"draw_fx1.png", "Album", -1, 1, &DrawSaveMenu::albumButtonPressedCallback},
    {"draw_fx2.png", "Twitter", 1, 1, &DrawSaveMenu::twitterBtnPressedCallback},
    {"draw_fx3.png", "Facebook", -1, -1, &DrawSaveMenu::facebookBtnPressedCallback},
    {"draw_fx4.png", "Mail", 1, -1, &DrawSaveMenu::mailBtnPressedCallback},
};

}  // namespace

DrawSaveMenu* DrawSaveMenu::create() {
    return engine::createObject<DrawSaveMenu>();
}

// Builds the panel first, since the close button's place depends on its size. Only a failed base
// init or a missing panel picture makes init fail.
bool DrawSaveMenu::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    const engine::Size L = getContentSize();
    const float g = scaled(kGap);

    engine::Sprite* panel = engine::Sprite::create("DrawResources/ui/draw_uibg1.png");
    if (!panel) return false;
    panel->setPosition(L.width / 2, L.height / 2 - scaled(kLowered));
    addChild(panel, -999);
    const engine::Size P = panel->getContentSize();

    if (JXSticker* title = makeTitleSticker("Save and share")) {
        title->setPosition(P.width / 2, P.height - scaled(34));
        panel->addChild(title);
    }
    if (StarsBar* stars = StarsBar::create()) {
        stars->setPosition(P.width / 2, P.height - scaled(4));
        panel->addChild(stars);
    }
    if (JXMenuControlButton* close = makeCloseButton()) {
        // The panel's top edge is 50 below (L.height + P.height) / 2, so 55 puts the button 5
        // under that edge and 5 in from the right one.
        close->setPosition((L.width + P.width) / 2 - scaled(5), (L.height + P.height) / 2 - scaled(55));
        close->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&DrawSaveMenu::closeButtonPressedCallback),
            engine::kControlEventTouchUpInside);
        addChild(close, 999);
    }

    for (const ShareButton& b : kShareButtons) {
        engine::Scale9Sprite* bg = frameBackground("draw_fxbg.png");
        // A missing background skips just this button; the others keep their places because each
        // position comes from its own sx and sy.
        if (!bg) continue;
        addIcon(bg, b.icon, 1.0f);
        JXMenuControlButton* button = JXMenuControlButton::create(bg);
        const engine::Size B = bg->getOriginalSize();
        button->setPreferredSize(B);
        const char* text = QBSupports::QBLanguages::curLanguages()->valueForString(b.labelKey);
        if (engine::Label* label = engine::Label::create(text, "ArialMT", 14)) {
            // The negative y hangs the caption below the button's lower edge.
            label->setPosition(B.width / 2, scaled(-12));
            button->addChild(label);
        }
        // With a button 80 wide and g = 20, the centres fall at 20 + 40 = 60 left and right of the
        // middle, leaving 40 between the two columns. Rows work the same way with the height.
        button->setPosition(L.width / 2 + b.sx * (g + B.width / 2),
                            L.height / 2 + b.sy * (g + B.height / 2) - scaled(kLowered));
        button->addTargetWithActionForControlEvents(this, engine::controlSelector(b.callback),
                                                    engine::kControlEventTouchUpInside);
        addChild(button);
    }
    return true;
}

// Back key and close button send the same report. Neither hides the menu; that is left to the
// listener.
void DrawSaveMenu::keyBackClicked() {
    report(listener, closeSelector, this);
}

void DrawSaveMenu::closeButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    report(listener, closeSelector, this);
}

// Like the other share callbacks, this only passes the choice on, with the menu as sender; saving
// or sharing is the listener's work.
void DrawSaveMenu::albumButtonPressedCallback(engine::Ref*, engine::ControlEvent) {
    report(listener, saveToAlbumSelector, this);
}

void DrawSaveMenu::twitterBtnPressedCallback(engine::Ref*, engine::ControlEvent) {
    report(listener, shareToTwitterSelector, this);
}

void DrawSaveMenu::facebookBtnPressedCallback(engine::Ref*, engine::ControlEvent) {
    report(listener, shareToFacebookSelector, this);
}

void DrawSaveMenu::mailBtnPressedCallback(engine::Ref*, engine::ControlEvent) {
    report(listener, shareWithMailSelector, this);
}

}  // namespace PimradDraw
