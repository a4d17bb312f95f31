// MiniGameReminder: the page's layout and the way into the game.
#include "minigames/MiniGameReminder.h"

#include "engine/audio/SoundEngine.h"
#include "engine/base/String.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/QBLanguages.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameBgLayer.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameIdSwitch.h"
#include "minigames/MiniGamePageBar.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

namespace {
// Introduces the chosen game with its name, description and picture, and leads into it when the
// game exists. init() prepares the empty top layer; scene() then sets the game id and calls
// initReminderLayer(), which picks the pictures by that id. The start item runs closeReminder(),
// and half a second later closeScene() replaces this scene with the game.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
// Fills the id into the file name before looking up its path: id 3 turns "mingzi%d.png" into
// "mingzi3.png".
const char* uiNumbered(const char* format, int id) {
    return ui(engine::String::createWithFormat(format, id)->getCString());
}
constexpr const char* kNotReadyKey = "minigame_not_ready";
}  // namespace

engine::Scene* MiniGameReminder::scene(int) {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(ui("bg.png"))) scene->addChild(background, 0);
    if (MiniGameReminder* page = create()) {
        scene->addChild(page, 1);
        // Must be set before initReminderLayer(), which uses it for the picture names and to
        // decide whether the start item appears.
        page->gameId = globle_GameId;
        page->initReminderLayer();
        // The bar and the panel both sit on topLayer, which joins the scene beside the page so
        // that its own scaling applies.
        scene->addChild(page->topLayer.get(), 4);
    }
    return scene;
}

MiniGameReminder* MiniGameReminder::create() { return engine::createObject<MiniGameReminder>(); }

bool MiniGameReminder::init() {
    WVAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    designSize = kMiniGameSizeDevice;
    topLayer = engine::Layer::create();
    if (!topLayer) return false;
    MiniGameUtil::scaleLayerToMiddleTop(topLayer.get(), designSize);
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameReminder::update(float) {}

void MiniGameReminder::initReminderLayer() {
    const float W = designSize.width;
    const float H = designSize.height;
    if (engine::Sprite* bar = createMiniGamePageBar(designSize)) {
        const engine::Size b = bar->getContentSize();
        if (engine::Sprite* strip = engine::Sprite::create(ui("gamenamebar.png"))) {
            const engine::Size s = strip->getContentSize();
            // Centred at half its own width, so the strip starts at the bar's left end.
            strip->setPosition(s.width * 0.5f, b.height * 0.5f);
            bar->addChild(strip);
            if (engine::Sprite* title = engine::Sprite::create(uiNumbered("mingzi%d.png", gameId))) {
                title->setPosition(s.width * 0.5f, s.height * 0.5f);
                strip->addChild(title);
            }
        }
        // An id without a game gets a short text in the current language instead of the item, and
        // startItem stays null.
        if (MiniGameIdSwitch::hasGame(gameId)) {
            if (engine::MenuItemImage* start = engine::MenuItemImage::create(
                    ui("start.png"), ui("start1.png"), this, engine::menuSelector(&MiniGameReminder::closeReminder))) {
                addMiniGamePageBarItem(bar, start);
                startItem = start;
            }
        } else if (engine::Label* soon = engine::Label::create(
                       QBSupports::QBLanguages::curLanguages()->valueForString(kNotReadyKey), "Helvetica-Bold", 14)) {
            // Anchored at its right edge, 6 units from the bar's end, so a longer translation
            // grows to the left.
            soon->setAnchorPoint(engine::Point(1, 0.5f));
            soon->setPosition(b.width - 6, b.height * 0.5f);
            bar->addChild(soon);
        }
        topLayer->addChild(bar, 5);
    }
    if (engine::Sprite* panel = engine::Sprite::create(ui("tsbar.png"))) {
        const engine::Size p = panel->getContentSize();
        // A little below the middle: a design height of 480 would give y 216.
        panel->setPosition(W * 0.5f, H * 0.45f);
        topLayer->addChild(panel, 0);
        if (engine::Sprite* tips = engine::Sprite::create(ui("tips.png"))) {
            tips->setPosition(p.width * 0.5f, p.height * 0.89f);
            panel->addChild(tips);
        }
        // The description and the picture load independently; if one is missing, the other keeps
        // its place on the panel.
        if (engine::Sprite* text = engine::Sprite::create(uiNumbered("descripe%d.png", gameId))) {
            text->setPosition(p.width * 0.5f, p.height * 0.7f);
            panel->addChild(text);
        }
        if (engine::Sprite* picture = engine::Sprite::create(uiNumbered("remind%d.png", gameId))) {
            picture->setPosition(p.width * 0.5f, p.height * 0.5f);
            panel->addChild(picture);
        }
    }
}

void MiniGameReminder::closeReminder(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(minigamesounds::kButton);
    // This page must stay alive for the half second, as the scheduled call runs on it.
    scheduleOnce(engine::scheduleSelector(&MiniGameReminder::closeScene), 0.5f);
}

void MiniGameReminder::closeScene(float) {
    // Replacing instead of pushing takes this page off the stack, so the two pops in
    // MiniGamePause::Quit() lead to the scene below it. When no game can be made, the page stays
    // up.
    if (engine::Scene* game = MiniGameIdSwitch::createScene(gameId))
        engine::Director::getInstance()->replaceScene(game);
}
