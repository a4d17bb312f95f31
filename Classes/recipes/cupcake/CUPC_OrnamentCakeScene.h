// The cupcake's decorate step: the two baked cupcakes stand in the mould until one is
// picked; it jumps onto the plate while the mould and the other cupcake drop away and the
// tabs move in. Then the decorate model's tabs, coin locks, stamps, reward and hand-over,
// with a cream tab instead of the jam (a cream is a topping kept on the cake top while it
// is dragged), no jam painting at all, Undo shown by every pick, and one stamps' texture,
// made once the cupcake is on the plate; until then the tabs are off screen and untouchable
// and Next is hidden.
#pragma once

#include "recipes/cheesecake/CK_OrnamentCakeScene.h"

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

class CUPC_OrnamentCakeScene : public CK_OrnamentCakeScene {
public:
    static const DecorateLook kCupcakeLook;
    static constexpr int kFirstCupcakeTag = 555;
    static constexpr int kSecondCupcakeTag = 666;
    static constexpr int kCreamKind = 2;

    static engine::Scene* scene();
    static CUPC_OrnamentCakeScene* create();
    CUPC_OrnamentCakeScene() : CK_OrnamentCakeScene(kCupcakeLook) {}

    bool init() override;

    // A cream is kept on the cake top while it is dragged; the other toppings move freely.
    void didMoveSprite(KRTouchableSprite* sprite) override;
    void checkCreamMoveScope(KRTouchableSprite* sprite);

    // Menu selector of the two cupcakes in the mould.
    void selectCupCakeItemMenuCallFunc(engine::Ref* item);
    // The picked cupcake has landed: the cake top and the cup on the plate, the tabs on.
    void createCupCakeCallFunc(engine::Node* item);

    bool isCupcakeChosen() const { return chosenCupNumber != 0; }
    int getChosenCupNumber() const { return chosenCupNumber; }
    engine::Menu* getTabMenu() const { return tabMenu; }
    engine::Menu* getNextMenu() const { return nextMenu; }
    engine::Menu* getCupcakeMenu() const { return cupcakeMenu; }
    engine::MenuItemImage* getFirstCupcakeItem() const { return firstCupcakeItem; }
    engine::MenuItemImage* getSecondCupcakeItem() const { return secondCupcakeItem; }
    engine::Sprite* getCakeTopSprite() const { return cakeTopSprite; }
    engine::Sprite* getMouldBackSprite() const { return mouldBackSprite; }

protected:
    void loadingUIContentController() override;
    void createTopToolMenuItems() override;
    // The cake top comes with the chosen cupcake, and there is no jam to paint.
    void buildCake() override {}
    void initRenderTextureLayer() override {}
    bool texturesReady() const override { return true; }
    const char* backgroundPicture() const override;
    bool undoShownByTab() const override { return false; }
    // Creams, chocolates and fruit are all draggable toppings, starting at (0.5 W, 0.5 H).
    void pickCell(int kind, int n) override;

    // The two cupcakes between the mould's halves, the plate waiting off screen.
    void initCupCakeToSelect();

    int chosenCupNumber = 0;  // 1-based cup picture number; 0 until a cupcake has landed
    engine::Sprite* cakeTopSprite = nullptr;       // owned by cakeLayer
    engine::Menu* nextMenu = nullptr;              // owned by buttonLayer
    engine::MenuItemImage* firstCupcakeItem = nullptr;   // owned by cupcakeMenu
    engine::MenuItemImage* secondCupcakeItem = nullptr;
    engine::Menu* cupcakeMenu = nullptr;           // owned by mainLayer until the landing
    engine::Sprite* mouldBackSprite = nullptr;
    engine::Sprite* mouldFrontSprite = nullptr;
    engine::Menu* tabMenu = nullptr;               // owned by tabLayer
};
