// MiniGameBoxScene: the boxes, the opening, the reveal and the done button's wait.
#include "minigames/MiniGameBoxScene.h"

#include "engine/actions/Actions.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameOverlayFrame.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGamePropInfo.h"
#include "minigames/MiniGameSharedService.h"
#include "minigames/MiniGameUtil.h"

namespace {
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
}  // namespace

engine::Scene* MiniGameBoxScene::scene(int boxes) {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBoxScene* layer = create()) {
        scene->addChild(layer, 0);
        // The count must be set before InitBox, which reads it; this is why the row of boxes is
        // not built in init.
        layer->boxCount = boxes;
        layer->InitBox();
    }
    return scene;
}

MiniGameBoxScene* MiniGameBoxScene::create() { return engine::createObject<MiniGameBoxScene>(); }

bool MiniGameBoxScene::init() {
    WVAD::showAD(false);
    // A plain layer: the draw takes no back key.
    if (!engine::Layer::init()) return false;
    const float W = kMiniGameSizeDevice.width;
    const float H = kMiniGameSizeDevice.height;
    dimLayer = addDimmingPopLayer(this);
    if (!dimLayer) return false;

    boxPanel = engine::Sprite::create(ui("boxBar.png"));
    if (!boxPanel) return false;
    boxPanel->setPosition(W / 2, H / 2);
    // The children are placed in the panel's own unscaled coordinates, so the size is taken once
    // and stays valid while the panel grows.
    panelSize = boxPanel->getContentSize();
    if (engine::Sprite* choose = engine::Sprite::create(ui("choose.png"))) {
        choose->setPosition(panelSize.width / 2, 0.84f * panelSize.height);
        boxPanel->addChild(choose);
    }
    doneMenu = engine::Menu::create();
    if (!doneMenu) return false;
    doneMenu->setPosition(0, 0);
    if (engine::MenuItemImage* done = engine::MenuItemImage::create(
            ui("done1.png"), ui("done2.png"), this, engine::menuSelector(&MiniGameBoxScene::DoneProcess))) {
        done->setPosition(panelSize.width / 2, 0.18f * panelSize.height);
        doneMenu->addChild(done);
    }
    // The done button is built early but kept hidden and disabled: reveal shows it, and update
    // enables it after the wait.
    doneMenu->setVisible(false);
    doneMenu->setEnabled(false);
    boxPanel->addChild(doneMenu);
    // The panel pops up from 0.3 of its size to full size in 0.3 s.
    boxPanel->setScale(0.3f);
    boxPanel->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    dimLayer->addChild(boxPanel);
    // Frames are requested last, so an init that failed earlier has scheduled no update.
    scheduleUpdate();
    return true;
}

void MiniGameBoxScene::InitBox() {
    if (!boxPanel) return;
    boxMenu = engine::Menu::create();
    if (!boxMenu) return;
    // With the menu at the panel's origin, the item positions below are plain panel coordinates.
    boxMenu->setPosition(0, 0);
    const float pw = panelSize.width;
    for (int i = 0; i < boxCount; ++i) {
        engine::MenuItemImage* box = engine::MenuItemImage::create(
            ui("xz1.png"), ui("xz1.png"), this, engine::menuSelector(&MiniGameBoxScene::OpenBox));
        if (!box) continue;
        // The tag is the box's identity in the draw: boxes 0, 1 and 2 carry 10, 11 and 12, and
        // OpenBox compares the tag with prizeTag.
        box->setTag(kFirstBoxTag + i);
        // The general formula serves three boxes, at 0.25, 0.5 and 0.75 of the width. One box goes
        // to the middle and two go to 0.3 and 0.7.
        float x = (i + 1) * 0.25f * pw;
        if (boxCount == 1) x = 0.5f * pw;
        if (boxCount == 2) x = (i == 0 ? 0.3f : 0.7f) * pw;
        box->setPosition(x, 0.3f * panelSize.height);
        // The list holds its own reference, so the items outlive the menu that OpenBox removes.
        boxItems.emplace_back(box);
        boxMenu->addChild(box);
    }
    boxPanel->addChild(boxMenu);
    // The winner is fixed before the player taps. One box always wins, two are drawn from tags 10
    // and 11, and otherwise the draw is from 10 to 12.
    if (boxCount <= 1) prizeTag = kFirstBoxTag;
    else if (boxCount == 2) prizeTag = createRandomInt(kFirstBoxTag, kFirstBoxTag + 1);
    else prizeTag = createRandomInt(kFirstBoxTag, kFirstBoxTag + 2);
}

void MiniGameBoxScene::OpenBox(engine::Ref* sender) {
    auto* box = dynamic_cast<engine::MenuItemImage*>(sender);
    // One box only: a second finger on another box in the same frame finds the draw made.
    if (!box || boxState != kChoosing || !boxMenu) return;
    // Removing the menu below releases its items, yet the tag of this box is read after that; the
    // guard holds the box until the method ends.
    engine::KeepAlive keep(box);
    // A plain sprite takes the place of the tapped box, because the menu disappears with all its
    // boxes and the chosen one must stay in view.
    openedBox = engine::Sprite::create(ui("xz1.png"));
    if (openedBox) {
        openedBox->setPosition(box->getPosition());
        boxPanel->addChild(openedBox);
    }
    boxMenu->removeFromParentAndCleanup(true);
    // The pointer is cleared because the menu may be gone after its removal, and the check at the
    // top relies on it.
    boxMenu = nullptr;
    if (openedBox) {
        openedBox->runAction(engine::Spawn::create(
            {engine::MoveTo::create(0.5f, engine::Point(boxPanel->getPositionX(), 0.35f * kMiniGameSizeDevice.height)),
             engine::ScaleTo::create(0.5f, 1.0f)}));
    }
    boxState = kOpening;
    stateFrames = 0;
    // Only the result is stored here; the unlock itself waits for reveal.
    hasWon = box->getTag() == prizeTag;
}

void MiniGameBoxScene::update(float) {
    // The two states without a timer return early: choosing waits for a tap, and the last one for
    // the done button.
    if (boxState == kChoosing || boxState == kDoneEnabled) return;
    ++stateFrames;
    // The waits match the actions they cover at 60 frames a second: 30 frames for the 0.5 s move,
    // 12 for the lid's two pictures of 0.1 s, and 120 for the 2 s fades. From tap to enabled
    // button that is 162 frames, or 2.7 s. Changing an action's length means changing its
    // constant.
    if (boxState == kOpening && stateFrames == kOpeningFrames) {
        if (openedBox) {
            if (engine::Animation* lid = engine::Animation::create()) {
                lid->addSpriteFrameWithFileName(ui("xz1.png"));
                lid->addSpriteFrameWithFileName(ui("xz2.png"));
                lid->setDelayPerUnit(0.1f);
                openedBox->runAction(engine::Animate::create(lid));
            }
        }
        boxState = kRevealing;
        // Each state counts from zero; without the reset the equality test of the next state would
        // use the old count.
        stateFrames = 0;
    } else if (boxState == kRevealing && stateFrames == kRevealFrames) {
        reveal();
        boxState = kWaiting;
        stateFrames = 0;
    } else if (boxState == kWaiting && stateFrames == kWaitFrames) {
        boxState = kDoneEnabled;
        if (doneMenu) doneMenu->setEnabled(true);
    }
}

void MiniGameBoxScene::reveal() {
    const float pw = panelSize.width, ph = panelSize.height;
    if (doneMenu) {
        // Opacity drops to 0 before the menu becomes visible, so the button fades in without
        // flashing. It stays disabled until update reaches kDoneEnabled.
        doneMenu->setOpacity(0);
        doneMenu->setVisible(true);
        doneMenu->runAction(engine::FadeTo::create(2.0f, 255));
    }
    if (engine::Sprite* title = engine::Sprite::create(ui(hasWon ? "congrat.png" : "sorry.png"))) {
        title->setPosition(pw / 2, (hasWon ? 0.7f : 0.65f) * ph);
        title->setOpacity(0);
        title->runAction(engine::FadeTo::create(2.0f, 255));
        boxPanel->addChild(title, 1);
    }
    MiniGamePropInfo* prop = MiniGameSharedService::getGameInstance()->propInfo.get();
    // Without prop information a win still shows its title, but there is no prize picture and
    // nothing is stored.
    if (hasWon && prop) {
        if (engine::Sprite* prize = engine::Sprite::create(prop->getPicName())) {
            prize->setPosition(pw / 2, ph / 2);
            prize->setOpacity(0);
            prize->setScale(0.05f);
            prize->runAction(engine::Spawn::create({engine::FadeTo::create(2.0f, 255), engine::ScaleTo::create(2.0f, 1.0f)}));
            boxPanel->addChild(prize, 2);
        }
        // A prop without a key name is shown but not recorded. The unlock is written and flushed
        // at the reveal, so it does not depend on the done button being pressed.
        if (!prop->getKeyName().empty()) {
            engine::SettingsStore& store = engine::SettingsStore::instance();
            store.setBoolForKey(prop->getKeyName().c_str(), true);
            store.flush();
        }
    }
    // The opened box fades in 1 s, half the time the title and prize take to appear, which clears
    // the view for them.
    if (openedBox) openedBox->runAction(engine::FadeOut::create(1.0f));
}

void MiniGameBoxScene::DoneProcess(engine::Ref*) {
    // Once: a second press would pop the scenes below as well.
    if (boxState != kDoneEnabled || leaving) return;
    // boxState stays at kDoneEnabled after the press, so this flag is what marks the draw as left.
    leaving = true;
    engine::Director* director = engine::Director::getInstance();
    director->popScene();
    if (hasWon) {
        // The first pop leaves the draw; after a win the second also leaves the scene under it, so
        // a win must be entered from a scene that may be closed.
        director->popScene();
        WVAD::endFlurryTimedEvent("MiniGames");
        WVAD::logFlurryEvent("UnlockToolSuccessful!");
    }
}
