// CUPC_BakeCupcakeScene: the tray with the two chosen cups; the baked cupcakes fade in.
#include "recipes/cupcake/CUPC_BakeCupcakeScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"
#include "recipes/cupcake/CUPC_OrnamentCakeScene.h"

#include <string>

namespace {
// Puts two cups on a tray, each with batter and an invisible baked cupcake over it, then fades
// both baked cupcakes in. buildWhatBakes fills the sprite members, and it has to run before
// startBaking and bakeAction, which use them without a null test. The cups come from the two
// indices held in the shared game object.
const char* cup(const char* file) { return QBUtilities::getCupCakePath(file); }
}  // namespace

const OvenLook CUPC_BakeCupcakeScene::kLook = {
    1, 2, {0.5f, 0.61f},
    {"Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr, {1.0f, 0.8f}, {0, 0}, {1, 0.5f}},
    "move_micro_wave_switch", true, {0.5f, 0.44f}, 20, true};

engine::Scene* CUPC_BakeCupcakeScene::scene() { return sceneOf<CUPC_BakeCupcakeScene>(); }

CUPC_BakeCupcakeScene* CUPC_BakeCupcakeScene::create() {
    return engine::createObject<CUPC_BakeCupcakeScene>();
}

void CUPC_BakeCupcakeScene::buildWhatBakes() {
    engine::Sprite* tray = StepPictures::sprite(cup("kx_dbtp.png"));
    tray->setPosition(at(0.5f, 0.08f));
    mainLayer->addChild(tray, 3);

    GameSharedService* game = GameSharedService::getGameInstance();
    // Pairs a cup index and a place on the tray with the addresses of the members to fill, so one
    // loop builds both cups.
    struct Cup {
        int index;
        float x;
        engine::Sprite** cup;
        engine::Sprite** batter;
        engine::Sprite** baked;
    };
    const Cup cups[] = {
        {game->firstCupIndex, 0.32f, &firstCup, &firstBatterSprite, &firstBakedSprite},
        {game->secondCupIndex, 0.68f, &secondCup, &secondBatterSprite, &secondBakedSprite}};
    // Batter and baked cupcake are children of the cup, so they take on its 0.7 scale and stay
    // centred on it. The baked one has the higher z and starts at opacity 0, so the batter shows
    // until the fade.
    for (const Cup& c : cups) {
        // Indices count from 0 and pictures from 1: index 4 loads zl_ducp_ducp_5.png.
        const std::string name = "zl_ducp_ducp_" + QBUtilities::convertIntToString(c.index + 1) + ".png";
        *c.cup = StepPictures::childOf(tray, cup(name.c_str()), 1, {c.x, 0.85f});
        (*c.cup)->setScale(0.7f);
        *c.batter = StepPictures::childOf(*c.cup, cup("zl_ducp_ducp_21.png"), 1, {0.5f, 0.5f});
        *c.baked = StepPictures::childOf(*c.cup, cup("kx_dbdg.png"), 2, {0.5f, 0.5f});
        (*c.baked)->setOpacity(0);
    }
}

void CUPC_BakeCupcakeScene::startBaking() {
    firstBatterSprite->runAction(
        engine::CallFunc::create(this, engine::callfuncSelector(&CUPC_BakeCupcakeScene::bakeAction)));
}

// Each sprite gets a FadeIn of its own, as one action drives one target. Equal lengths make both
// finish together, and the batter is covered, not removed.
void CUPC_BakeCupcakeScene::bakeAction() {
    firstBakedSprite->runAction(engine::FadeIn::create(kBakeSeconds));
    secondBakedSprite->runAction(engine::FadeIn::create(kBakeSeconds));
}

engine::Scene* CUPC_BakeCupcakeScene::nextStepScene() { return CUPC_OrnamentCakeScene::scene(); }
