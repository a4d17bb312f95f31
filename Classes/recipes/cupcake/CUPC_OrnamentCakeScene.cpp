// CUPC_OrnamentCakeScene: choosing the cupcake, then the decorate model with its differences.
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"

#include <algorithm>
#include <string>

namespace {

// Runs the step in two phases, choosing a cupcake and then decorating it. At first two cupcakes
// stand in a mould as menu items, while the tabs, Next and the plate are kept away. A pick clears
// the mould and the other cupcake, brings in plate and tabs, and makes the picked one jump to the
// middle; the callback after the jump swaps the chooser for lasting sprites and makes the stamp
// texture. From then on picks become pending toppings, and cream is held within a small area.
const char* cup(const char* file) { return QBUtilities::getCupCakePath(file); }

// Numbers count from 1, so callers add 1 to a cup index. The result is a string that owns its
// text, and a caller must keep it alive while using its c_str().
std::string cupPicture(int number) {
    return std::string("CupCake/zl_ducp_ducp_") + QBUtilities::convertIntToString(number) + ".png";
}

constexpr const char* kCakeTop = "CupCake/zl_ducp_ducp_22.png";
constexpr float kMouldY = 0.3f;
constexpr float kLandingSeconds = 0.5f;
constexpr float kLandingDelay = 0.1f;

}  // namespace

// The rows are tabs 1 to 4, read as kind - 1. The first has no cell pictures and no result
// pattern, so pickCell must not build a picture path from it and leaves that kind to the base.
const DecorateLook CUPC_OrnamentCakeScene::kCupcakeLook = {
    {{"Uicommon/slx_bg.png", false, 0, nullptr, 0, nullptr},
     {"CupCake/sl_cream_cream_1.png", true, 8, "CupCake/sl_cream_cream_%d.png", 1, "CupCake/zl_cream_cream_%d.png"},
     {"Uicommon/slx_tg.png", true, 8, "Uicommon/sl_qkl_qkl_%d.png", 1, "Uicommon/zl_qkl_qkl_%d.png"},
     {"Uicommon/slx_zs.png", true, 8, "Uicommon/sl_sg_sg_%d.png", 1, "Uicommon/zl_sg_sg_%d.png"}},
    nullptr,
    0,
    kCakeTop,
    "CupCake/mj_pzt.png",
    2};

engine::Scene* CUPC_OrnamentCakeScene::scene() { return sceneOf<CUPC_OrnamentCakeScene>(); }

CUPC_OrnamentCakeScene* CUPC_OrnamentCakeScene::create() { return engine::createObject<CUPC_OrnamentCakeScene>(); }

bool CUPC_OrnamentCakeScene::init() {
    if (!CK_OrnamentCakeScene::init()) return false;
    tipBubble = makeTipBubble(topLayer.get(), "select_onecup_to_ornament", at(0.5f, 0.71f), kTipZ, true);
    // The menu is built while the base init loads the content, so a null here means the chooser
    // never came up and the step cannot start.
    return cupcakeMenu != nullptr;
}

const char* CUPC_OrnamentCakeScene::backgroundPicture() const {
    return QBUtilities::getUICommonPath("zl_bgt_bgt_1.png");
}

// --- building -------------------------------------------------------------------------

void CUPC_OrnamentCakeScene::loadingUIContentController() {
    CK_OrnamentCakeScene::loadingUIContentController();
    // nextItem is read after the base call, and its whole menu is hidden, so Next cannot be
    // pressed before a cupcake has landed. createCupCakeCallFunc shows it again.
    nextMenu = nextItem ? dynamic_cast<engine::Menu*>(nextItem->getParent()) : nullptr;
    if (nextMenu) nextMenu->setVisible(false);
    initCupCakeToSelect();
}

void CUPC_OrnamentCakeScene::createTopToolMenuItems() {
    CK_OrnamentCakeScene::createTopToolMenuItems();
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    const auto& children = tabLayer->getChildren();
    // The base keeps no pointer that is used here, so the menu is taken as the last child of
    // tabLayer. If something else is added after it, the cast gives null and the tabs are neither
    // moved nor switched off.
    tabMenu = children.empty() ? nullptr : dynamic_cast<engine::Menu*>(children.back().get());
    if (!tabMenu || tabMenu->getChildren().empty()) return;
    // Off screen and untouchable until the cupcake is on the plate; spaced by a quarter of
    // what the four tabs leave free.
    const float itemWidth = tabMenu->getChildren().front()->getContentSize().width;
    // With a design width of 480 and items 90 wide, 120 is free and the padding is 30; the three
    // gaps take 90 and the rest is left as margin.
    tabMenu->alignItemsHorizontallyWithPadding((designSize.width - 4 * itemWidth) / 4);
    tabMenu->setPosition(at(-0.5f, 0.7f));
    tabMenu->setEnabled(false);
}

void CUPC_OrnamentCakeScene::initCupCakeToSelect() {
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    mouldBackSprite = StepPictures::sprite(cup("mj_mold_h.png"));
    mouldBackSprite->setPosition(at(0.5f, kMouldY));
    // The back of the mould at z 1, the cupcakes at 2 and the front at 3 make the cupcakes stand
    // inside it.
    mainLayer->addChild(mouldBackSprite, 1);

    GameSharedService* game = GameSharedService::getGameInstance();
    const struct {
        int cupIndex;
        int tag;
        float offset;  // times the item's width, from the middle
        engine::MenuItemImage** item;
    } cupcakes[] = {{game->firstCupIndex, kFirstCupcakeTag, -0.5f, &firstCupcakeItem},
                    {game->secondCupIndex, kSecondCupcakeTag, 0.45f, &secondCupcakeItem}};
    for (const auto& c : cupcakes) {
        const std::string picture = cupPicture(c.cupIndex + 1);
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            picture.c_str(), picture.c_str(), this,
            engine::menuSelector(&CUPC_OrnamentCakeScene::selectCupCakeItemMenuCallFunc));
        *c.item = item;
        if (!item) continue;
        item->setTag(c.tag);
        const float w = item->getContentSize().width;
        // With a design width of 480 and items 100 wide, the centres are at 190 and 285, so the
        // two cupcakes overlap by 5.
        item->setPosition(engine::Point(0.5f * designSize.width + c.offset * w, 0.4f * designSize.height));
        engine::Sprite* top = StepPictures::sprite(kCakeTop);
        top->setPosition(engine::Point(0.5f * w, 0.6f * w));
        item->addChild(top, 1);
    }
    cupcakeMenu = engine::Menu::create(firstCupcakeItem, secondCupcakeItem);
    cupcakeMenu->setAnchorPoint(engine::Point(0, 0));
    cupcakeMenu->setPosition(engine::Point(0, 0));
    mainLayer->addChild(cupcakeMenu, 2);

    mouldFrontSprite = StepPictures::sprite(cup("mj_mold_q.png"));
    mouldFrontSprite->setPosition(at(0.5f, kMouldY));
    mainLayer->addChild(mouldFrontSprite, 3);

    plateSprite->setVisible(false);
    // The plate waits hidden with its centre half its own width past the right edge: at 580 for a
    // design width of 480 and a plate 200 wide. A pick shows it and slides it to the middle at the
    // same height.
    plateSprite->setPosition(
        engine::Point(designSize.width + 0.5f * plateSprite->getContentSize().width, kMouldY * designSize.height));
}

// --- choosing the cupcake -------------------------------------------------------------

void CUPC_OrnamentCakeScene::selectCupCakeItemMenuCallFunc(engine::Ref* sender) {
    auto* picked = dynamic_cast<engine::MenuItemImage*>(sender);
    // One pick only: the menu goes off now and away when the jump ends.
    if (!picked || !cupcakeMenu || !cupcakeMenu->isEnabled()) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    hideTip();
    cupcakeMenu->setEnabled(false);

    engine::MenuItemImage* other = picked == firstCupcakeItem ? secondCupcakeItem : firstCupcakeItem;
    for (engine::Node* away : {static_cast<engine::Node*>(mouldBackSprite), static_cast<engine::Node*>(mouldFrontSprite),
                               static_cast<engine::Node*>(other)}) {
        if (!away) continue;
        const engine::Point p = away->getPosition();
        // Negating y sends each node as far below the bottom line as it stood above it: a mould at
        // 96 ends at -96. All take the same time, so the higher ones move faster.
        away->runAction(engine::MoveTo::create(kLandingSeconds, engine::Point(p.x, -p.y)));
    }
    // The jump ends at the height it began, with one hop of a fifth of the item's height. It lands
    // 0.6 s after the pick, while the plate and the leaving nodes need 0.5 s, so the plate is in
    // place and the mould is down before the callback removes the chooser. The callback is given
    // the item, whose tag tells which cupcake was picked.
    picked->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLandingDelay),
        engine::JumpTo::create(kLandingSeconds, engine::Point(0.5f * designSize.width, picked->getPositionY()),
                               0.2f * picked->getContentSize().height, 1),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&CUPC_OrnamentCakeScene::createCupCakeCallFunc))));
    if (tabMenu)
        tabMenu->runAction(engine::Sequence::create(engine::DelayTime::create(kLandingDelay),
                                                    engine::MoveTo::create(kLandingSeconds, at(0.4f, 0.7f))));
    plateSprite->setVisible(true);
    plateSprite->runAction(
        engine::MoveTo::create(kLandingSeconds, engine::Point(0.5f * designSize.width, plateSprite->getPositionY())));
}

void CUPC_OrnamentCakeScene::createCupCakeCallFunc(engine::Node* item) {
    // The number is a cup index plus 1, so 0 can stand for no choice yet, and a second call does
    // nothing.
    if (!item || chosenCupNumber != 0) return;
    engine::log("~~~~~ Tag   %d  ~~~~", item->getTag());
    if (tabMenu) tabMenu->setEnabled(true);
    if (nextMenu) nextMenu->setVisible(true);
    GameSharedService* game = GameSharedService::getGameInstance();
    chosenCupNumber = (item->getTag() == kFirstCupcakeTag ? game->firstCupIndex : game->secondCupIndex) + 1;

    // These sprites replace the menu item: the top goes into cakeLayer and the cup onto the plate,
    // so both remain when the chooser is taken away below.
    cakeTopSprite = StepPictures::sprite(kCakeTop);
    cakeTopSprite->setPosition(at(0.5f, 0.387f));
    cakeLayer->addChild(cakeTopSprite, 1);
    StepPictures::childOf(plateSprite, cupPicture(chosenCupNumber).c_str(), 0, {0.5f, 0.78f});

    // Removing the menu takes both items with it, including the one passed in, so item must not be
    // used from here on. The members are then set to null so that no pointer to a removed node is
    // left.
    for (engine::Node* gone : {static_cast<engine::Node*>(cupcakeMenu), static_cast<engine::Node*>(mouldBackSprite),
                               static_cast<engine::Node*>(mouldFrontSprite)})
        if (gone) gone->removeFromParent();
    cupcakeMenu = nullptr;
    firstCupcakeItem = secondCupcakeItem = nullptr;
    mouldBackSprite = mouldFrontSprite = nullptr;

    makeStampTexture();
}

// --- decorating -----------------------------------------------------------------------

void CUPC_OrnamentCakeScene::pickCell(int kind, int n) {
    if (kind < 2 || kind > 4) {
        CK_OrnamentCakeScene::pickCell(kind, n);
        return;
    }
    // Kind 2 with cell 3 takes the second row's pattern and gives CupCake/zl_cream_cream_3.png,
    // placed at the middle as the pending topping.
    addPendingTopping(picturePath(look.tabs[kind - 1].resultPattern, n), at(0.5f, 0.5f));
}

void CUPC_OrnamentCakeScene::didMoveSprite(KRTouchableSprite* sprite) {
    // Other sprites and other kinds pass through unlimited; the range holds just for the cream
    // that is still pending.
    if (sprite && sprite == pendingTopping && pickedKind == kCreamKind) checkCreamMoveScope(sprite);
}

void CUPC_OrnamentCakeScene::checkCreamMoveScope(KRTouchableSprite* sprite) {
    engine::Point p = sprite->getPosition();
    // On a design area of 480 by 320, x is held between 192 and 288 and y between 150.4 and 185.6,
    // so a drag to x 300 stops at 288. Each axis is limited by itself, which lets the cream slide
    // along an edge instead of sticking there.
    p.x = std::max(std::min(p.x, 0.6f * designSize.width), 0.4f * designSize.width);
    p.y = std::max(std::min(p.y, 0.58f * designSize.height), 0.47f * designSize.height);
    sprite->setPosition(p);
}
