// The daily-bonus pop-up: three treasure boxes rise; the one the player picks flies to the
// centre, opens and pays 10, 30 or 50 coins; the two others show what they held, and the
// pop-up slides away. The bonus is recorded (new wait, one more bonus taken) right after
// the payment, so a process that dies in between never loses a paid bonus's count or
// counts an unpaid one.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Node;
class Sprite;
}  // namespace engine

namespace QBUI {
class QBPopLayer;
}

class KR_BonusLayer : public engine::Layer {
public:
    // Null when the layer cannot be made; the hall adds it to the running scene at z 50.
    static KR_BonusLayer* create();
    bool init() override;

    // A new wait from now and one more bonus taken, flushed; the hall is told.
    void CountDownAgain();
    // Uniform over a to b from arc4random (a when b < a).
    static int createRandomInt(int a, int b);
    // The prize of the bonus after `taken` earlier ones, for a draw r of 1 to 100.
    static int prizeFor(int taken, int r);

    // The player picks a box.
    void OpenBox(engine::Ref* sender);

    engine::Array* getBoxItems() const { return boxItems.get(); }
    engine::Node* getBoxLayer() const { return boxLayer; }
    engine::Sprite* getOpenedBox() const { return openedBox; }
    QBUI::QBPopLayer* getPopLayer() const { return popLayer; }
    int getPrize() const { return prize; }
    int getChosenTag() const { return chosenTag; }

    static constexpr int kFirstBoxTag = 10;

private:
    void InitBox();
    void enableBoxes();
    void boxMoveEnd();
    void boxOpenEnd();
    void addCoinsMoveEnd();
    void removeSelf();

    QBUI::QBPopLayer* popLayer = nullptr;  // a child
    engine::Layer* boxLayer = nullptr;     // a child
    engine::Menu* boxMenu = nullptr;       // a child of the box layer
    engine::Sprite* openedBox = nullptr;   // a child of the box layer
    engine::RefPtr<engine::Array> boxItems;
    int boxCount = 3;
    int prize = 0;
    float unitScale = 0.5f;
    int chosenTag = 0;
};
