// Small helpers the drawing module's buttons and menus are built from: a nine-slice
// background from a sprite frame with icons at its centre, and a listener report.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Selectors.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ControlButton.h"

class JXMenuControlButton;

namespace PimradDraw {

// A nine-slice background of the frame; null when the frame is missing.
engine::Scale9Sprite* frameBackground(const char* frameName);

// A sprite of the frame added to `background`, centred and `drop` points lower, at
// `scale`; returns it (null when the frame or the background is missing).
engine::Sprite* addIcon(engine::Scale9Sprite* background, const char* frameName, float scale,
                        float drop = 0);
engine::Sprite* addTintedIcon(engine::Scale9Sprite* background, const char* frameName,
                              float scale, const engine::Color3B& tint, float drop = 0);

// Sets a state's background and, for the normal one, the preferred size from its picture.
void setButtonBackground(engine::ControlButton* button, engine::Scale9Sprite* background,
                         engine::ControlState state);

// A menu title: the localised text of `key` as a white label, outlined and shadowed.
class JXSticker;
JXSticker* makeTitleSticker(const char* key);
// Shows the localised text of `key` on the title and renders it again.
void setTitleText(JXSticker* title, const char* key);

// The close button of the menu panels: "draw_gbbtn.png" at its picture's size.
JXMenuControlButton* makeCloseButton();

// Calls listener->*selector(sender) when both are set; otherwise the report is dropped.
inline void report(engine::Ref* listener, engine::SelMenuHandler selector, engine::Ref* sender) {
    if (listener && selector) (listener->*selector)(sender);
}

}  // namespace PimradDraw
