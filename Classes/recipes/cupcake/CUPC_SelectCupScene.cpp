// CUPC_SelectCupScene: two cups from the picker into the mould, the batter, the oven.
#include "recipes/cupcake/CUPC_SelectCupScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CH_GetAllToppingDialog.h"
#include "recipes/common/DecorationLock.h"
#include "recipes/common/StepPictures.h"
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"

#include <string>

namespace {

// Drives the cup-choosing step as a small state machine held in three flags: first cup picked,
// second cup picked, batter poured. Picker cells lead to menuCallBack, which stores each chosen
// index in the shared game state and stands the cup in the mould. Next pours the batter on one
// press and leaves for the oven on the following one, while Undo clears the flags and the sprites
// together. Cups and batters are found again only by their tags in bottomLayer, so placing and
// undoing must agree on those tags.
const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }
const char* cup(const char* file) { return QBUtilities::getCupCakePath(file); }

std::string numbered(const char* stem, int n) {
    return std::string(stem) + QBUtilities::convertIntToString(n) + ".png";
}

// Cups and batters share this height and the two x values below, which is what makes each batter
// land in its own cup. All three are fractions passed to at().
constexpr float kCupY = 0.36f;
constexpr float kFirstCupX = 0.27f;
constexpr float kSecondCupX = 0.71f;

}  // namespace

// create() must have run init() before the sub-layers are used here, because init() makes them.
// They become children of the scene rather than of this layer, and both are added at the same z as
// the background, so the order of the addChild calls matters.
engine::Scene* CUPC_SelectCupScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    CUPC_SelectCupScene* layer = create();
    QBBgLayer* background = QBBgLayer::layerWithFile(ui("bj_bj_1.jpg"));
    if (!scene || !layer || !background) return nullptr;
    layer->backgroundLayer = background;
    scene->addChild(background, 0);
    scene->addChild(layer, 0);
    scene->addChild(layer->topLeftLayer.get(), 0);
    scene->addChild(layer->bottomLayer.get(), 0);
    layer->addToolBar(scene, layer);
    return scene;
}

CUPC_SelectCupScene* CUPC_SelectCupScene::create() { return engine::createObject<CUPC_SelectCupScene>(); }

bool CUPC_SelectCupScene::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showAD(true);
    firstCupPicked = secondCupPicked = batterPoured = false;

    // Nothing parents these two layers until scene() adds them, so the RefPtr members keep them
    // alive in between. They take different scaling functions: the cup button and tip go with the
    // left top, the mould, Next and Undo with the right bottom.
    topLeftLayer = makeSubLayer(&QBUtilities::scaleLayerToLeftTop);
    bottomLayer = makeSubLayer(&QBUtilities::scaleLayerToRightbottom);
    if (!topLeftLayer || !bottomLayer) return false;

    cupButton = engine::MenuItemImage::create(ui("slx_kdt.png"), ui("slx_kdtx.png"), this,
                                              engine::menuSelector(&CUPC_SelectCupScene::CupClick));
    if (!cupButton) return false;
    cupButton->setPosition(at(0.5f, 0.72f));
    StepPictures::childOf(cupButton, cup("slx_zb.png"), 0, {0.5f, 0.5f});
    engine::Menu* cupMenu = engine::Menu::createWithItem(cupButton);
    cupMenu->setPosition(engine::Point(0, 0));
    topLeftLayer->addChild(cupMenu, 1);

    QBUtilities::addAdvert(topLeftLayer.get());

    nextItem = engine::MenuItemImage::create(ui("ui_button_next.png"), ui("ui_button_nexta.png"), this,
                                             engine::menuSelector(&CUPC_SelectCupScene::nextItemClick));
    undoItem = engine::MenuItemImage::create(ui("ui_button_undo.png"), ui("ui_button_undo.png"), this,
                                             engine::menuSelector(&CUPC_SelectCupScene::undoClick));
    if (!nextItem || !undoItem) return false;
    nextItem->setPosition(at(0.82f, 0.04f));
    // Next and Undo stay hidden until the second cup is placed, so a half-filled mould can be
    // neither baked nor undone.
    nextItem->setVisible(false);
    undoItem->setPosition(at(0.18f, 0.06f));
    undoItem->setVisible(false);
    engine::Menu* buttons = engine::Menu::create(nextItem, undoItem);
    buttons->setPosition(engine::Point(0, 0));
    bottomLayer->addChild(buttons, 1);

    // The chosen cups stand between the mould's back (z 3) and front (z 5), at z 4.
    mouldBackSprite = StepPictures::sprite(cup("mj_mold_h.png"));
    mouldBackSprite->setPosition(at(0.5f, 0.27f));
    bottomLayer->addChild(mouldBackSprite, 3);
    engine::Sprite* mouldFront = StepPictures::sprite(cup("mj_mold_q.png"));
    mouldFront->setPosition(at(0.5f, 0.27f));
    bottomLayer->addChild(mouldFront, 5);

    tipBubble = makeTipBubble(topLeftLayer.get(), "click_to_choose_cup1", at(0.5f, 0.5f), 0, false);
    return true;
}

void CUPC_SelectCupScene::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showAD(true);
}

engine::Scene* CUPC_SelectCupScene::nextStepScene() { return CUPC_BakeCupcakeScene::scene(); }

// The flags add up, so the latest step is tested first. With both cups in, firstCupPicked is still
// true, and testing it earlier would report FirstCup.
CUPC_SelectCupScene::Stage CUPC_SelectCupScene::getStage() const {
    if (batterPoured) return Stage::BatterPoured;
    if (secondCupPicked) return Stage::BothCups;
    return firstCupPicked ? Stage::FirstCup : Stage::NoCup;
}

// --- the picker -----------------------------------------------------------------------

void CUPC_SelectCupScene::CupClick(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    QBScrollView::showPopupScrollViewWithDelegate(this);
}

QBMenuLockItemImage* CUPC_SelectCupScene::itemInScrollViewAtIndex(QBScrollView* view, int index) {
    QBMenuLockItemImage* cell =
        QBMenuLockItemImage::createLockItem(ui("ui_xzk_1.png"), ui("ui_xzk_2.png"), ui("ui_xzk_2.png"), this,
                                            engine::menuSelector(&CUPC_SelectCupScene::menuCallBack));
    if (!cell) return nullptr;
    // Indices count from 0 and picture numbers from 1: index 2 shows "sl_ducp_ducp_3.png".
    StepPictures::childOf(cell, cup(numbered("sl_ducp_ducp_", index + 1).c_str()), 0, {0.5f, 0.5f});
    // The tag carries the index to menuCallBack, which subtracts the same base: index 2 travels as
    // 9002.
    cell->setTag(kCupCellTagBase + index);

    // Worked out anew for each cell and kept in the member, so lockStart holds the value of the
    // cell built last.
    lockStart = QBUtilities::getBeginAddLockIndex(this, view, 0.25f);
    DecorationLock::lockFrom(cell, GameSharedService::getGameInstance()->cakeType, index, lockStart);
    return cell;
}

void CUPC_SelectCupScene::menuCallBack(engine::Ref* sender) {
    auto* cell = dynamic_cast<QBMenuLockItemImage*>(sender);
    if (!cell) return;
    engine::SoundEngine::getInstance()->playEffect("main_button.wav");
    QBScrollView::removePopScrollView();
    if (cell->isLocked) {
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
            if (CH_GetAllToppingDialog* dialog = CH_GetAllToppingDialog::create(nullptr))
                running->addChild(dialog, 50);
        return;
    }
    // Reached only for an unlocked cell; a locked one has already returned above with the flags
    // and stored indices unchanged.
    const int index = cell->getTag() - kCupCellTagBase;
    GameSharedService* game = GameSharedService::getGameInstance();
    // The picker closes after each choice, so the same callback serves both cups and the flags
    // decide which one this is. The cup button stays visible after the first pick so that the
    // picker can be opened again. Once both flags are set, a further call changes nothing.
    if (!firstCupPicked) {
        game->firstCupIndex = index;
        firstCupPicked = true;
        hideTip();
        showTip("click_to_choose_cup2");
        placeCup(game->firstCupIndex, kFirstCupX, kFirstCupTag);
    } else if (!secondCupPicked) {
        game->secondCupIndex = index;
        secondCupPicked = true;
        placeCup(game->secondCupIndex, kSecondCupX, kSecondCupTag);
        nextItem->setVisible(true);
        undoItem->setVisible(true);
        // Takes away the way into the picker while the mould is full; undoClick brings the button
        // back.
        cupButton->setVisible(false);
        hideTip();
    }
}

// Uses the "zl_" picture of the cup whose "sl_" picture stood in the picker, with the same shift
// by one: index 0 gives "zl_ducp_ducp_1.png". The tag is what lets undoClick remove the cup later.
void CUPC_SelectCupScene::placeCup(int index, float x, int tag) {
    engine::Sprite* picked = StepPictures::sprite(cup(numbered("zl_ducp_ducp_", index + 1).c_str()));
    picked->setPosition(at(x, kCupY));
    bottomLayer->addChild(picked, 4, tag);
}

// --- Next and Undo --------------------------------------------------------------------

void CUPC_SelectCupScene::nextItemClick(engine::Ref* sender) {
    // Keeps the batter out of a mould that lacks a cup.
    if (!secondCupPicked) return;
    // The second press ends here, before the sound below, since swapToNextScene makes its own
    // click.
    if (batterPoured) {
        swapToNextScene(sender);  // its click, then the oven slides in
        return;
    }
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    const struct {
        float x;
        int tag;
    } batters[] = {{kFirstCupX, kFirstBatterTag}, {kSecondCupX, kSecondBatterTag}};
    for (const auto& b : batters) {
        engine::Sprite* batter = StepPictures::sprite(cup("zl_ducp_ducp_21.png"));
        batter->setPosition(at(b.x, kCupY));
        // Shares z 4 with the cups so that the mould's front still covers it; being added after
        // them is what puts it over the cup.
        bottomLayer->addChild(batter, 4, b.tag);
        batter->runAction(engine::FadeIn::create(0.5f));
    }
    // Set at once rather than when the half-second fade ends, so a press during the fade already
    // moves on to the oven.
    batterPoured = true;
}

void CUPC_SelectCupScene::undoClick(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    // Clearing all three together returns getStage() to NoCup, and the next Next after two new
    // picks pours again instead of leaving.
    firstCupPicked = secondCupPicked = batterPoured = false;
    for (int tag : {kFirstCupTag, kSecondCupTag, kFirstBatterTag, kSecondBatterTag})
        bottomLayer->removeChildByTag(tag, true);
    nextItem->setVisible(false);
    // No hideTip() is needed first: Undo is shown only after the second pick, which has already
    // hidden the bubble.
    showTip("click_to_choose_cup1");
    undoItem->setVisible(false);
    cupButton->setVisible(true);
}
