// Choc_SelectTasteToBoilScene: the stove, the switch, the melting and the hidden chooser.
#include "recipes/chocolate/Choc_SelectTasteToBoilScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRRotateSprite.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_MicroWaveSwitchSptrite.h"
#include "recipes/chocolate/ChocolateLine.h"
#include "recipes/chocolate/Choc_PourChocolateJamOnCake.h"
#include "recipes/common/StepPictures.h"

namespace {

// Melts the chocolate in step with the timer switch. init() builds the stove, pan and switch, then
// calls destroySelectFrame(), which shows the pieces of the current taste and unlocks the knob.
// The switch reports its start, which begins the melting and the flame, and its stop, which begins
// the frying sound and a short wait before the Next button. The taste lives in the shared game
// service, so a pick in the chooser takes effect by storing it there and calling
// destroySelectFrame() again. The chooser works only while the stage is Waiting.
constexpr StepSkeleton kSkeleton{
    "Uicommon/bj_bj_1.jpg",
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
    &QBUtilities::scaleLayerToMiddleTop,
    StepAd::Banner,
    true,
    &ChocolateLine::kNext};

// The order matters: a picture's index becomes its item's tag, and tag + 1 is the taste stored,
// which also picks the numbered pictures. Reordering the list would pair a picture with the wrong
// chocolate.
constexpr const char* kTastePictures[] = {"xz_hs.png", "xz_kf.png", "xz_jz.png",
                                          "xz_nn.png", "xz_cm.png", "xz_bs.png"};

// Read afresh at each use, so that a taste picked in the chooser shows up in the next picture
// loaded.
int taste() { return GameSharedService::getGameInstance()->chocolateTaste; }

}  // namespace

engine::Scene* Choc_SelectTasteToBoilScene::scene() { return sceneOf<Choc_SelectTasteToBoilScene>(); }

Choc_SelectTasteToBoilScene* Choc_SelectTasteToBoilScene::create() {
    return engine::createObject<Choc_SelectTasteToBoilScene>();
}

const StepSkeleton& Choc_SelectTasteToBoilScene::skeleton() const { return kSkeleton; }

engine::Scene* Choc_SelectTasteToBoilScene::nextStepScene() { return Choc_PourChocolateJamOnCake::scene(); }

bool Choc_SelectTasteToBoilScene::init() {
    if (!LineStepScene::init()) return false;
    engine::Layer* bottom = getBottomLayer();

    engine::Sprite* stove = StepPictures::sprite(ChocolateLine::uicommon("gz_gz_2.png"));
    stove->setPosition(at(0.5f, 0.34f));
    // Layers in the bottom layer: switch 1, stove 2, flame 3, pan 4, melted chocolate 5, pieces 6.
    // The flame thus burns between stove and pan, and the pieces cover the melted chocolate until
    // they fade.
    bottom->addChild(stove, 2, kStoveTag);
    engine::Sprite* pan = StepPictures::sprite(ChocolateLine::uicommon("xz_gz_1.png"));
    pan->setAnchorPoint({0.57f, 0.5f});
    pan->setPosition(at(0.5f, 0.34f));
    bottom->addChild(pan, 4);

    timerSwitch = Br_MicroWaveSwitchSptrite::spriteWithBomttomImageAndSwitchImage(
        ChocolateLine::chocolate("xz_and.png"), ChocolateLine::chocolate("xz_and_1.png"),
        ChocolateLine::uicommon("kx_jt.png"), 90, 2);
    // Without the switch the step could never start, so init() fails here; a missing chooser
    // button further down is tolerated.
    if (!timerSwitch) return false;
    timerSwitch->setAnchorPoint({0.5f, 0});
    timerSwitch->setPosition(at(0.5f, 0));
    bottom->addChild(timerSwitch, 1);
    timerSwitch->setDelegate(this);
    // Knob and hint stay off until destroySelectFrame() has put the pieces in the pan.
    timerSwitch->getKnobSprite()->setTouchEnabled(false);
    timerSwitch->getHintSprite()->setVisible(false);

    chooserItem = engine::MenuItemImage::create(
        ChocolateLine::chocolate("xz_qkl_1.png"), ChocolateLine::chocolate("xz_qkl_2.png"), this,
        engine::menuSelector(&Choc_SelectTasteToBoilScene::selectMenuClick));
    if (chooserItem) {
        chooserItem->setPosition(at(0.5f, 0.8f));
        chooserItem->setVisible(false);
        engine::Menu* menu = engine::Menu::createWithItem(chooserItem);
        menu->setPosition(0, 0);
        getTopLayer()->addChild(menu, 1);
    }

    // Comes last because it places the tip by the switch and turns the knob on.
    destroySelectFrame();
    return true;
}

// Serves both as the last part of init() and as the callback after a taste is picked. The first
// call creates the tip and the pieces; later ones reuse them.
void Choc_SelectTasteToBoilScene::destroySelectFrame() {
    if (stage != Stage::Waiting) return;
    // A taste picked in the chooser closes it.
    if (chooserLayer) {
        chooserLayer->removeFromParent();
        chooserLayer = nullptr;
        chooserPanel = nullptr;
        tasteItems.clear();
    }
    if (!tipBubble) {
        // The switch is anchored at its bottom edge, so adding its height gives its top; the
        // bubble, also anchored at the bottom, stands on that point.
        const engine::Point above(timerSwitch->getPositionX(),
                                  timerSwitch->getPositionY() + timerSwitch->getContentSize().height);
        tipBubble = makeTipBubble(getBottomLayer(), "move_switch", above, kTipZ, false);
        if (tipBubble) tipBubble->setAnchorPoint({0.5f, 0});
    } else {
        showTip("move_switch");
    }
    const char* pieces = ChocolateLine::chocolateNumbered("xz_qklt_%d.png", taste());
    // After a new pick only the texture changes. The sprite keeps its place, and keeps its old
    // picture if the new one can't be loaded.
    if (chocolatePieces) {
        if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(pieces))
            chocolatePieces->setTextureWithFullRect(texture);
    } else {
        chocolatePieces = StepPictures::sprite(pieces);
        chocolatePieces->setPosition(at(0.5f, 0.45f));
        getBottomLayer()->addChild(chocolatePieces, 6);
    }
    timerSwitch->getKnobSprite()->setTouchEnabled(true);
    timerSwitch->getHintSprite()->setVisible(true);
}

void Choc_SelectTasteToBoilScene::didStartRunning(Br_MicroWaveSwitchSptrite*) {
    // Leaving Waiting here also shuts the chooser's handlers, so the taste can't change once the
    // melting has begun.
    if (stage != Stage::Waiting) return;
    stage = Stage::Melting;
    hideTip();
    playStepEffect("oven_start.mp3");
    if (chooserItem) chooserItem->setEnabled(false);

    meltedChocolate = StepPictures::sprite(ChocolateLine::chocolateNumbered("xz_qklj_%d.png", taste()));
    meltedChocolate->setPosition(at(0.5f, 0.45f));
    meltedChocolate->setOpacity(0);
    getBottomLayer()->addChild(meltedChocolate, 5);
    // The melted chocolate takes 3 s to appear and the pieces 2.5 s to go, so the pieces vanish
    // half a second before it is fully opaque.
    meltedChocolate->runAction(engine::FadeIn::create(kMeltSeconds));
    chocolatePieces->runAction(engine::FadeOut::create(kPiecesFadeSeconds));

    engine::Sprite* flame = StepPictures::sprite(ChocolateLine::uicommon("gz_gz_3.png"));
    flame->setPosition(at(0.5f, 0.34f));
    flame->setOpacity(0);
    getBottomLayer()->addChild(flame, 3, kFlameTag);
    // Fade and flicker run side by side. The flicker never ends, so nothing could be queued behind
    // it in a sequence.
    flame->runAction(engine::FadeIn::create(0.3f));
    flame->runAction(engine::RepeatForever::create(
        streamAnimation(ChocolateLine::uicommon("gz_gz_3.png"), ChocolateLine::uicommon("gz_gz_4.png"), 1, 0.3f)));
}

void Choc_SelectTasteToBoilScene::didStopRunnin(Br_MicroWaveSwitchSptrite*) {
    // A stop counts only after a start has been accepted.
    if (stage != Stage::Melting) return;
    stage = Stage::Frying;
    startRepeating(frySound);
    // Run on the scene itself, so the 1 s wait depends on no sprite's actions.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFryBeforeNextSeconds),
                                       engine::CallFunc::create(this, engine::callfuncSelector(
                                                                          &Choc_SelectTasteToBoilScene::showNextMenu))));
}

void Choc_SelectTasteToBoilScene::soundFrychedule(float) { repeatSound(frySound); }

void Choc_SelectTasteToBoilScene::showNextMenu() {
    if (stage != Stage::Frying) return;
    stage = Stage::Done;
    showNextSceneButton();
    engine::SoundEngine::getInstance()->stopAllEffects();
    // Stopping the effects silences what is playing now; this ends the repeating, so the frying
    // sound isn't started again.
    stopRepeating(frySound);
}

void Choc_SelectTasteToBoilScene::swapToNextScene(engine::Ref* sender) {
    // Works once: the stage becomes Leaving at the first call, so a second tap on Next can't
    // change scenes again.
    if (stage != Stage::Done) return;
    stage = Stage::Leaving;
    engine::SoundEngine::getInstance()->stopAllEffects();
    LineStepScene::swapToNextScene(sender);
}

// --- the chooser ------------------------------------------------------------------------

void Choc_SelectTasteToBoilScene::selectMenuClick(engine::Ref*) {
    // An open chooser blocks a second one, which would overwrite the pointer to the first.
    if (stage != Stage::Waiting || chooserLayer) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    if (tipBubble && tipBubble->getOpacity() > 0) hideTip();
    chooserLayer = QBUI::QBPopLayer::create();
    if (!chooserLayer) return;
    // Closing is left to the close button and to destroySelectFrame(), which also clear the
    // pointers into the layer.
    chooserLayer->setIsSelfDismiss(false);
    getTopLayer()->addChild(chooserLayer, 2);

    chooserPanel = StepPictures::sprite(ChocolateLine::chocolate("xz_kk.png"));
    chooserPanel->setPosition(at(0.5f, 0.45f));
    chooserLayer->addChild(chooserPanel);
    const engine::Size panel = chooserPanel->getContentSize();
    engine::MenuItemImage* close = engine::MenuItemImage::create(
        ChocolateLine::chocolate("xz_x.png"), ChocolateLine::chocolate("xz_x.png"), this,
        engine::menuSelector(&Choc_SelectTasteToBoilScene::cancleMenuClick));
    if (close) {
        // The panel is the parent of the menu, so this place is a fraction of the panel's size,
        // near its upper right corner.
        close->setPosition(0.88f * panel.width, 0.9f * panel.height);
        engine::Menu* menu = engine::Menu::createWithItem(close);
        menu->setPosition(0, 0);
        chooserPanel->addChild(menu);
    }
    std::vector<std::string> pictures;
    for (const char* picture : kTastePictures) pictures.push_back(ChocolateLine::chocolate(picture));
    selectTasteMenuClick(pictures);
}

void Choc_SelectTasteToBoilScene::selectTasteMenuClick(const std::vector<std::string>& pictures) {
    if (!chooserPanel) return;
    const engine::Size panel = chooserPanel->getContentSize();
    tasteItems.clear();
    engine::Menu* row = nullptr;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Each even index opens a new row of two. Rows step down by a quarter of the panel: for
        // six pictures r is 1, 2, 3, and the heights are 0.75, 0.5 and 0.25 of the panel's.
        if (i % 2 == 0) {
            row = engine::Menu::create();
            const float r = static_cast<float>(i / 2 + 1);
            row->setPosition(panel.width / 2, panel.height - 0.25f * panel.height * r);
            chooserPanel->addChild(row);
        }
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            pictures[i].c_str(), pictures[i].c_str(), this,
            engine::menuSelector(&Choc_SelectTasteToBoilScene::selectTasteCallFunc));
        if (!item) continue;
        // The index in the list, not the place in tasteItems, so a picture whose item couldn't be
        // made doesn't shift the tastes after it.
        item->setTag(static_cast<int>(i));
        row->addChild(item);
        tasteItems.push_back(item);
        // A row is spaced out once it has its second item, or at the last picture: with five
        // pictures, index 4 is alone in its row and still gets aligned.
        if (i % 2 == 1 || i + 1 == pictures.size()) row->alignItemsHorizontallyWithPadding(0.02f * panel.width);
    }
}

void Choc_SelectTasteToBoilScene::selectTasteCallFunc(engine::Ref* sender) {
    // The cast gives null for a null or foreign sender, and the test below then ignores the call.
    auto* item = dynamic_cast<engine::MenuItemImage*>(sender);
    if (stage != Stage::Waiting || !item || !chooserLayer) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    // Tags count from 0 and tastes from 1, so the third picture, tag 2, stores taste 3.
    GameSharedService::getGameInstance()->chocolateTaste = item->getTag() + 1;
    // The mark fades in on the item; then the chooser closes on the chosen pieces.
    for (engine::MenuItemImage* other : tasteItems) other->setEnabled(false);
    engine::Sprite* mark = StepPictures::childOf(item, ChocolateLine::chocolate("xz_xz.png"), 1, {0.5f, 0.5f});
    mark->setOpacity(0);
    mark->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.3f),
        engine::CallFunc::create(this, engine::callfuncSelector(&Choc_SelectTasteToBoilScene::destroySelectFrame))));
}

void Choc_SelectTasteToBoilScene::cancleMenuClick(engine::Ref*) {
    if (!chooserLayer) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    // Closes without storing anything, so the taste stays as it was. The item pointers are dropped
    // too, since the items go with the layer.
    chooserLayer->removeFromParent();
    chooserLayer = nullptr;
    chooserPanel = nullptr;
    tasteItems.clear();
}
