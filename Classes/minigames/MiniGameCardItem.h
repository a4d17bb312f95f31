// A card of the card-memory game: a menu item showing the back "p19.png" or its front
// "p<type + 1>.png", turned by squeezing it to a fifth of its width and back. The second
// card of a pair knows the first; when their types differ it costs a point and both turn
// back.
#pragma once

#include "engine/ui/MenuItemImage.h"

class MiniGameCardMemoryLayer;

class MiniGameCardItem : public engine::MenuItemImage {
public:
    enum ItemState { kFaceUp = 0, kFaceDown = 1, kTurning = 2 };

    // The item from three picture files, then `initSprite`; null when a picture is missing.
    static MiniGameCardItem* createCardItem(const char* normal, const char* selected, const char* disabled,
                                            engine::Ref* target, engine::SelMenuHandler selector);
    // Face down, no previous card.
    virtual void initSprite();

    // Turns face up; `prev` is the pair's first card when this is the second.
    void turnFrontWithPreItem(MiniGameCardItem* prev);
    void turnBack();
    // Whether `other` shows the same picture (no caller in the game).
    bool isPair(const MiniGameCardItem* other) const { return other && other->cardType == cardType; }

    MiniGameCardItem* prevCard = nullptr;  // not owned: both lie in the game's menu
    int itemState = kFaceDown;
    int cardType = 0;

private:
    void showFront();
    void showBack();
    void frontShown();
    void backShown();
    void showFace(const char* file);
    MiniGameCardMemoryLayer* game() const;
};
