// The prize draw of the prop challenge: one to three boxes, one of them holding the prop.
// The right box unlocks the prop for good (its bool key); done leaves the draw (and, after a
// win, the hub under it). No screen opens it yet; it is entered through its scene factory.
#pragma once

#include "engine/base/RefPtr.h"
#include "minigames/MiniGameBaseLayer.h"

#include <vector>

namespace engine {
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine
namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameBoxScene : public MiniGameBaseLayer {
public:
    enum BoxState { kChoosing = 0, kOpening = 1, kRevealing = 2, kWaiting = 3, kDoneEnabled = 4 };
    static constexpr int kFirstBoxTag = 10;
    static constexpr int kOpeningFrames = 30;
    static constexpr int kRevealFrames = 12;
    static constexpr int kWaitFrames = 120;

    // A scene holding a new draw of `boxes` boxes at z 0.
    static engine::Scene* scene(int boxes);
    static MiniGameBoxScene* create();

    bool init() override;
    void update(float dt) override;

    // The boxes in a row on the panel and the winning tag.
    void InitBox();
    // A box's selector: the tapped box opens.
    void OpenBox(engine::Ref* sender);
    // The done button's selector, answered from kDoneEnabled on.
    void DoneProcess(engine::Ref* sender);

    int getBoxState() const { return boxState; }
    int getPrizeTag() const { return prizeTag; }
    bool getHasWon() const { return hasWon; }
    int getBoxCount() const { return boxCount; }
    const std::vector<engine::RefPtr<engine::MenuItemImage>>& getBoxItems() const { return boxItems; }
    engine::Menu* getDoneMenu() const { return doneMenu; }
    engine::Sprite* getBoxPanel() const { return boxPanel; }
    engine::Sprite* getOpenedBox() const { return openedBox; }

private:
    void reveal();

    MINIGAMEUI::MiniGamePopLayer* dimLayer = nullptr;  // children
    engine::Sprite* boxPanel = nullptr;
    engine::Size panelSize;
    std::vector<engine::RefPtr<engine::MenuItemImage>> boxItems;
    engine::Menu* boxMenu = nullptr;
    engine::Menu* doneMenu = nullptr;
    engine::Sprite* openedBox = nullptr;
    int boxCount = 1;
    int prizeTag = kFirstBoxTag;
    bool hasWon = false;
    int boxState = kChoosing;
    int stateFrames = 0;
    bool leaving = false;
};
