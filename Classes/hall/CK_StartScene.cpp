// CK_StartScene: the start screen's layout, entry animations and buttons.
#include "hall/CK_StartScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionMoveIn.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/QBZolqSprite.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"
#include "hall/CH_CakeHallScene.h"
#include "foundation/GameNames.h"
#include "minigames/MiniGameMainPage.h"

namespace {
// Shorthand for the path of a common interface picture. Several calls below pass two results to
// one create(), so the pointer from the first call has to stay valid through the second.
const char* ui(const char* file) { return QBUtilities::getUICommonPath(file); }
}  // namespace

// Puts the screen together from four siblings: the background at 0, this layer at 1 and the two
// corner layers at 2 and 3. The corner layers are filled in init() but join the scene only here,
// so a layer made through create() alone shows neither title, Start nor the mini-games button.
engine::Scene* CK_StartScene::scene() {
    // The background first: without it nothing of the screen is built.
    QBBgLayer* background = QBBgLayer::layerWithFile(ui("ui_bg_kj.jpg"));
    if (!background) return nullptr;
    CK_StartScene* layer = CK_StartScene::create();
    engine::Scene* scene = engine::Scene::create();
    if (!layer || !scene) return nullptr;
    scene->addChild(background, 0);
    layer->backgroundLayer = background;
    scene->addChild(layer, 1);
    scene->addChild(layer->rightBottomLayer.get(), 2);
    scene->addChild(layer->leftBottomLayer.get(), 3);
    return scene;
}

CK_StartScene* CK_StartScene::create() { return engine::createObject<CK_StartScene>(); }

// Gives the item a menu of its own, so that z orders it by itself within the parent. The menu sits
// at 0,0, which lets callers position the item in the parent's coordinates. lastMenu is
// overwritten on each call and holds only the newest menu.
void CK_StartScene::addAlone(engine::Node* parent, engine::MenuItemImage* item, int z) {
    lastMenu = engine::Menu::createWithItem(item);
    if (!lastMenu) return;
    lastMenu->setPosition(0, 0);
    parent->addChild(lastMenu, z);
}

// Fails only when the base init or a corner layer fails. The title, buttons and badge are checked
// one by one, so a picture that cannot be loaded costs its own element and the rest of the screen
// still comes up.
bool CK_StartScene::init() {
    if (!QBIAPScene::init()) return false;
    WVAD::showAD(false);
    const float W = kSizeDevice.width;
    const float H = kSizeDevice.height;

    rightBottomLayer = engine::Layer::create();
    leftBottomLayer = engine::Layer::create();
    if (!rightBottomLayer || !leftBottomLayer) return false;
    QBUtilities::scaleLayerToRightbottom(rightBottomLayer.get(), kSizeDevice);
    QBUtilities::scaleLayerToLeftTop(this, kSizeDevice);
    QBUtilities::scaleLayerToLeftbottom(leftBottomLayer.get(), kSizeDevice);

    titleSprite = engine::Sprite::create(ui("ui_yw.png"));
    if (titleSprite) {
        titleSprite->setPosition(0.5f * W, 0.8f * H);
        titleSprite->setScale(0.01f);
        titleSprite->setOpacity(0);
        rightBottomLayer->addChild(titleSprite);
        // The size the title grows to during its one-second fade-in, starting from 0.01: 0.8 with
        // the high-retina pictures, otherwise 1.
        const float full = QBUtilities::shouldShowHighRetinaImages() ? 0.8f : 1.0f;
        titleSprite->runAction(engine::Spawn::create(
            {engine::FadeIn::create(1.0f), engine::ScaleTo::create(1.0f, full)}));
    }

    // Start is live from the first frame; it only waits off screen to the right.
    startItem = engine::MenuItemImage::create(ui("ui_start_1.png"), ui("ui_start_2.png"), this,
                                              engine::menuSelector(&CK_StartScene::toStart));
    if (startItem) {
        addAlone(rightBottomLayer.get(), startItem, 2);
        startItem->setPosition(1.2f * W, 0.45f * H);
        // With W = 1000 the centre rests at 1200 for 0.3 s, then slides to 500 in 0.5 s, arriving
        // 0.8 s after the start.
        startItem->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.3f),
             engine::MoveTo::create(0.5f, engine::Point(0.5f * W, 0.45f * H))}));
    }

    moreItem = engine::MenuItemImage::create(ui("ui_btnn_1.png"), ui("ui_btnn_2.png"), this,
                                             engine::menuSelector(&CK_StartScene::toMore));
    if (moreItem) {
        addAlone(this, moreItem, 1);
        const engine::Size size = moreItem->getContentSize();
        // Half the picture's size is taken off W and H so that it ends flush with the top right
        // corner. A 100 x 80 picture on a 1000 x 700 layout goes from (1500, 660) to (950, 660),
        // in step with Start.
        moreItem->setPosition(1.5f * W, H - size.height / 2);
        moreItem->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.3f),
             engine::MoveTo::create(0.5f, engine::Point(W - size.width / 2, H - size.height / 2))}));
    }

    // The flag lives in the shared game object, so the button opens with the pictures of the
    // current state: 1 and 2 for on, 3 and 4 for off. toMusic() swaps the same pairs, and the two
    // places must agree.
    const bool musicOn = GameSharedService::getGameInstance()->musicOn;
    musicItem = engine::MenuItemImage::create(ui(musicOn ? "ui_music_1.png" : "ui_music_3.png"),
                                              ui(musicOn ? "ui_music_2.png" : "ui_music_4.png"),
                                              this, engine::menuSelector(&CK_StartScene::toMusic));
    if (musicItem) {
        addAlone(this, musicItem, 3);
        const engine::Size size = musicItem->getContentSize();
        musicItem->setPosition(size.width / 2, H - size.height / 2);
    }

    miniItem = engine::MenuItemImage::create(ui("pt_play4.png"), ui("pt_play5.png"), this,
                                             engine::menuSelector(&CK_StartScene::toMini));
    if (miniItem) {
        addAlone(leftBottomLayer.get(), miniItem, 3);
        const engine::Size size = miniItem->getContentSize();
        // Begins fully off the left edge: a picture 100 wide has its centre at -150 and its right
        // edge at -100. There is no delay here, so it settles 0.3 s before Start does.
        miniItem->setPosition(-1.5f * size.width, size.height / 2);
        miniItem->runAction(
            engine::MoveTo::create(0.5f, engine::Point(size.width / 2, size.height / 2)));
    }

    if (QBZolqSprite* badge = QBZolqSprite::create()) {
        const engine::Size size = badge->getContentSize();
        badge->setPosition(W - size.width / 2, size.height / 2);
        leftBottomLayer->addChild(badge);
    }
    return true;
}

// The hall replaces this scene instead of being stacked on it, so coming back means building a new
// start screen. If the hall cannot be built, the player stays here.
void CK_StartScene::toStart(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    engine::Scene* hallScene = CH_CakeHallScene::scene();
    if (!hallScene) return;
    if (auto* moveIn = engine::TransitionMoveIn::createFromRight(kToHallSeconds, hallScene))
        engine::Director::getInstance()->replaceScene(moveIn);
}

// The hub is pushed, not swapped in: the start scene stays on the director's stack and reappears
// as it was once the hub is popped.
void CK_StartScene::toMini(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    if (engine::Scene* hub = MiniGameMainPage::scene(6, false))
        engine::Director::getInstance()->pushScene(hub);
    WVAD::logFlurryEvent("MiniGamesFromStart");
    WVAD::logFlurryTimedEvent("MiniGames");
}

void CK_StartScene::toMore(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    WVSpread::showMoreApp();
}

// Turns the music on or off according to the shared flag, then flips the flag. The button sound
// comes before the branch, so it is heard either way.
void CK_StartScene::toMusic(engine::Ref*) {
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    sound->playEffect(gamekeys::kSubButtonSound);
    GameSharedService* game = GameSharedService::getGameInstance();
    if (game->musicOn) {
        sound->stopBackgroundMusic(false);
        if (musicItem) {
            // Only the pictures change; the item keeps its place and its callback, and no new menu
            // is needed.
            musicItem->setNormalImageFile(ui("ui_music_3.png"));
            musicItem->setSelectedImageFile(ui("ui_music_4.png"));
        }
        game->musicOn = false;
    } else {
        sound->playBackgroundMusic(gamekeys::kMusic, true);
        if (musicItem) {
            musicItem->setNormalImageFile(ui("ui_music_1.png"));
            musicItem->setSelectedImageFile(ui("ui_music_2.png"));
        }
        game->musicOn = true;
    }
}

// Unlike the other button handlers here, this one plays no button sound.
void CK_StartScene::openZolqClick(engine::Ref*) { WVSpread::openZolqUrl(); }
