// The mini-game hub: a scene pushed over whatever screen opened it, with a top bar (coin
// bar, player level, close button) and a grid of four game cells. A cell opens the game's
// how-to-play page, or the level pop-up when the player's level is too low. A hub built
// after a paid game flies a coin from the played cell to the coin bar and counts the
// payment in; it takes no presses until the count ends.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGameBaseLayer.h"
#include "minigames/MiniGameScrollViewDelegate.h"

namespace engine {
class Layer;
class MenuItem;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

class MiniGameImageLabelSprite;

class MiniGameMainPage : public MiniGameBaseLayer, public MiniGameScrollViewDelegate {
public:
    // The hub scene: background, page (z 1), the page's top bar (z 4). The int is not
    // read; false releases and clears the pending prop, true keeps it. Never null.
    static engine::Scene* scene(int from, bool keepProp);
    // Reads "My_Coins", `getCoin` and "My_Level"; null when the page cannot be built.
    static MiniGameMainPage* create();
    // The page of a hub scene (null for any other scene).
    static MiniGameMainPage* pageOf(engine::Node* hubScene);
    MiniGameMainPage();

    bool init() override;
    // Shown again (back from a how-to-play page): it takes presses again.
    void onEnter() override;
    // The grid appears on the first frame.
    void update(float dt) override;

    int numberOfCellInScrollView(MiniGameScrollView* view) override;
    int numberOfCellInARow(MiniGameScrollView* view) override;
    engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) override;
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    void selectCellInScrollItemMenuCallFunc(engine::Ref* item);
    // What an open cell does for game `gameId` (1 to 8): the game chosen, its target
    // taken, its how-to-play page pushed over the hub. False (nothing pushed) for another
    // id.
    static bool openGame(int gameId);
    // Disables the pressed item and pops the hub 0.01 s later.
    void closeMainPage(engine::Ref* sender);
    void goBack(float dt);
    void moveCoinToAim(float dt);
    void addCoinUpdate(float dt);

    engine::Layer* getTopLayer() const { return topLayer.get(); }
    engine::MenuItem* getCloseItem() const { return closeItem; }
    MiniGameImageLabelSprite* getCoinLabel() const { return coinLabel; }
    MiniGameImageLabelSprite* getLevelLabel() const { return levelLabel; }
    engine::Sprite* getFlyingCoin() const { return flyingCoin; }
    const engine::Point& getAimPoint() const { return aimPoint; }
    bool getIsInteractive() const { return isInteractive; }
    bool isLeaving() const { return leaving; }
    int getShownCoins() const { return shownCoins; }
    int getPlayerLevel() const { return playerLevel; }
    void setCellCount(int count) { cellCount = count; }

private:
    // Counts end: the purse shown, the coin gone, presses taken again, the payment done.
    void finishCount(int purse);

    engine::Size designSize;
    engine::RefPtr<engine::Layer> topLayer;
    int cellCount = 0;
    bool isGridShown = false;
    int shownCoins = 0;
    int playerLevel = 1;
    MiniGameImageLabelSprite* coinLabel = nullptr;   // children of the top bar
    MiniGameImageLabelSprite* levelLabel = nullptr;
    MiniGameImageLabelSprite* lockLabel = nullptr;   // of the last locked cell built
    engine::MenuItem* closeItem = nullptr;
    engine::Point aimPoint;
    engine::Sprite* coinSource = nullptr;  // on the played game's cell
    engine::Sprite* flyingCoin = nullptr;  // in the top layer
    engine::ParticleSystem* coinParticle = nullptr;
    bool isInteractive = true;
    // Closing, or a game's page pushed and not yet shown: a press that lands in the same or
    // the next frame (a second finger) must not push or pop as well.
    bool leaving = false;
    int coinStep = 1;
};
