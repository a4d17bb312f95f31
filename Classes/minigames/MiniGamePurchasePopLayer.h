// The coin purchase pop-up: it asks a price in coins and either spends them from the purse
// (the unlock button, only when the purse holds the price) or opens the mini-game hub to
// win coins (play). Added as a scene node to the scene it covers.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
class Node;
class Scene;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}  // namespace MINIGAMEUI

class MiniGameImageLabelSprite;
class MiniGamePurchaseFinishedDelegate;

class MiniGamePurchasePopLayer : public engine::Layer {
public:
    // A scene node holding a new pop-up at z 1, asking `price`; `delegate` (not owned, may
    // be null) hears of a purchase.
    static engine::Scene* scene(int price, MiniGamePurchaseFinishedDelegate* delegate);
    static MiniGamePurchasePopLayer* create();
    // Reads the purse and puts up the dimming layer.
    bool init() override;
    void initInfo();

    // Removes the pop-up's scene node, with a click.
    void close();
    void closeCallback(engine::Ref* sender);
    // Spends the price once, closes, then tells the delegate.
    void unlockCallback(engine::Ref* sender);
    // The hub to win coins, then closes.
    void playCallback(engine::Ref* sender);

    int getPrice() const { return price; }
    int getPurseCoins() const { return purseCoins; }
    MINIGAMEUI::MiniGamePopLayer* getDimLayer() const { return dimLayer; }
    engine::MenuItem* getCloseItem() const { return closeItem; }
    engine::MenuItem* getPlayItem() const { return playItem; }
    engine::MenuItem* getUnlockItem() const { return unlockItem; }
    MiniGameImageLabelSprite* getPurseLabel() const { return purseLabel; }
    MiniGameImageLabelSprite* getPriceLabel() const { return priceLabel; }

private:
    MINIGAMEUI::MiniGamePopLayer* dimLayer = nullptr;  // a child
    int price = 0;
    int purseCoins = 0;
    MiniGamePurchaseFinishedDelegate* purchaseDelegate = nullptr;
    engine::MenuItem* closeItem = nullptr;  // on the panel
    engine::MenuItem* playItem = nullptr;
    engine::MenuItem* unlockItem = nullptr;
    MiniGameImageLabelSprite* purseLabel = nullptr;
    MiniGameImageLabelSprite* priceLabel = nullptr;
    // One press closes it: a second one in the same frame does nothing.
    bool closing = false;
};
