// One hole's item of the whack game: it rises, stays up to be tapped, and sinks; a tapped
// item plays its hit and its points rise above it before it is reset for the next wave.
#pragma once

#include "engine/ui/MenuItemImage.h"

class MiniGameWhackItem : public engine::MenuItemImage {
public:
    enum ItemState { kUp = 0, kHidden = 1, kMoving = 2 };
    static constexpr float kRise = 140;  // before the layout's scale

    static MiniGameWhackItem* createCardItem(const char* normal, const char* selected, const char* disabled,
                                             engine::Ref* target, engine::SelMenuHandler selector);
    // Hidden, no type, armoured, both hit parts done, not busy.
    virtual void initSprite();

    // The item's own halving, unlike the toolkit's.
    float dynamicValue(float value) const { return value * 0.5f; }
    // Shows the picture of `type` on the normal and selected images.
    void showPicture(const char* file);

    // Rises by `by`, stays up (1.5 s late in the game or for a clock or bomb, else 2 s), sinks.
    void goOut(engine::Point by, int secondsPlayed);
    void goIn(engine::Point by);
    // The tapped item's animation and its points; the item resets once both are over.
    void playHit(bool bomb);
    void showPoints(int type, int points);
    // Whether `other` holds the same type (no caller in the game).
    bool isPair(const MiniGameWhackItem* other) const { return other && other->itemType == itemType; }

    engine::Point initPosition;
    int itemState = kHidden;
    int itemType = 255;
    bool busy = false;
    bool armoured = true;
    bool popupDone = true;
    bool fadeDone = true;

private:
    engine::Node* popupNode = nullptr;  // a child while the points show
    void nowUp(engine::Node* sender);
    void sinkNow(engine::Node* sender);
    void sunk(engine::Node* sender);
    void hitFinished(engine::Node* sender);
    void popupFinished(engine::Node* sender);
    void resetIfDone();
};
