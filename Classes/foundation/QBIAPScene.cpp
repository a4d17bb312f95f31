// QBIAPScene: gift button, hub entry and the delayed cross-promotion load.
#include "foundation/QBIAPScene.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"

namespace {
QBIAPScene::MiniGameHubFactory& hubFactory() {
    static QBIAPScene::MiniGameHubFactory factory = nullptr;
    return factory;
}
}  // namespace

void QBIAPScene::setMiniGameHubFactory(MiniGameHubFactory factory) { hubFactory() = factory; }

bool QBIAPScene::init() {
    if (!QBKeyPadScence::init()) return false;
    engine::TextureCache::instance().removeUnusedTextures();
    return true;
}

engine::MenuItemImage* QBIAPScene::addMiniGameButton(engine::Node* layer) {
    if (!layer) return nullptr;
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        "ui_gift.png", "ui_gift_1.png", this, engine::menuSelector(&QBIAPScene::showMiniGames));
    if (!item) return nullptr;
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) return nullptr;
    const engine::Size& size = item->getContentSize();
    menu->setPosition(320 - size.width / 2, 480 - size.height / 2 - 130 * sizeScale);
    layer->addChild(menu, 1);

    item->setScale(0.1f);
    engine::Sequence* pulse = engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.2f), engine::ScaleTo::create(0.1f, 1.0f),
         engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f),
         engine::DelayTime::create(2.0f)});
    item->runAction(engine::RepeatForever::create(pulse));
    return item;
}

void QBIAPScene::showMiniGames(engine::Ref*) {
    WVAD::logFlurryEvent("MiniGamesFromGame");
    WVAD::logFlurryTimedEvent("MiniGames");
    if (!hubFactory()) return;
    if (engine::Scene* hub = hubFactory()(4, false)) engine::Director::getInstance()->pushScene(hub);
}

void QBIAPScene::loadCommonCB() {
    scheduleOnce(engine::scheduleSelector(&QBIAPScene::showCommonCB), kCommonCBDelay);
}

void QBIAPScene::showCommonCB(float) { WVSpread::loadChartBoost(); }
