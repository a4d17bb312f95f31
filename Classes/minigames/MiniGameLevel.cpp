// MiniGameLevel: the panel and its entrance.
#include "minigames/MiniGameLevel.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameGlobals.h"
#include "minigames/MiniGameImageLabelSprite.h"
#include "minigames/MiniGameOverlayFrame.h"
#include "minigames/MiniGamePopLayer.h"
#include "minigames/MiniGameUtil.h"

#include <string>

namespace {
// Builds a pop-up that shows the player level needed for the game in globle_GameId. init reads
// that global once, so it must be set before scene() is called. The panel hangs on the pop layer
// and carries the words, the number and the OK button. It grows to full size while the pop layer
// dims, and close takes down the whole tree.
const char* ui(const char* file) { return MiniGameUtil::getUICommonPath(file); }
// The pop-up's own copy of the cells' level gates.
constexpr int kLevels[4] = {1, 3, 7, 12};
}  // namespace

engine::Scene* MiniGameLevel::scene() {
    return miniGameOverlayScene(create());
}

MiniGameLevel* MiniGameLevel::create() { return engine::createObject<MiniGameLevel>(); }

bool MiniGameLevel::init() {
    WVAD::showAD(false);
    // No keypad here: the hub below keeps the back key.
    if (!Layer::init()) return false;
    popLayer = addMiniGameOverlayPopLayer(this);
    if (!popLayer) return false;

    const float W = kMiniGameSizeDevice.width;
    const float H = kMiniGameSizeDevice.height;
    engine::Sprite* panel = engine::Sprite::create(ui("tanchukuang1.png"));
    if (!panel) return true;
    panel->setPosition(W * 0.5f, H * 0.5f);
    // The panel starts at a fifth of its size. Its children are still placed by the unscaled
    // content size, so they grow with it.
    panel->setScale(0.2f);
    popLayer->addChild(panel);
    const engine::Size p = panel->getContentSize();
    if (engine::Sprite* words = engine::Sprite::create(ui("lzi.png"))) {
        words->setPosition(p.width * 0.5f, p.height * 0.7f);
        panel->addChild(words);
    }
    levelLabel = MiniGameImageLabelSprite::node();
    levelLabel->mapDigits("shuzi2-");
    levelLabel->setPosition(p.width * 0.64f, p.height * 0.39f);
    const int id = globle_GameId;
    // Ids count from 1 and the table from 0: game 3 reads kLevels[2], which is 7. An id outside 1
    // to 4 shows 0 instead of reading past the table.
    const int needed = id >= 1 && id <= 4 ? kLevels[id - 1] : 0;
    levelLabel->setTextWithSpace(std::to_string(needed).c_str(), 0, MiniGameImageLabelSpriteFileTypeImage,
                                 MiniGameImageLabelSpriteTextAlignmentLeft);
    panel->addChild(levelLabel);
    if (engine::MenuItemImage* ok = engine::MenuItemImage::create(ui("mok1.png"), ui("mok2.png"), this,
                                                                  engine::menuSelector(&MiniGameLevel::close))) {
        ok->setPosition(p.width * 0.5f, p.height * 0.2f);
        engine::Menu* menu = engine::Menu::createWithItem(ok);
        menu->setPosition(0, 0);
        panel->addChild(menu);
    }
    panel->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    // The fade runs from the current opacity, so it has to be cleared first.
    popLayer->setOpacity(0);
    popLayer->runAction(engine::FadeTo::create(0.3f, 150));
    return true;
}

void MiniGameLevel::close(engine::Ref*) { removeFromParentAndCleanup(true); }

void MiniGameLevel::loadADInterstitial() { WVAD::showInterstritial(); }
