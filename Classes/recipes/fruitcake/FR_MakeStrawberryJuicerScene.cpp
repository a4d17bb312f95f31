// FR_MakeStrawberryJuicerScene: the juicer's parts, its 6.5 s run and the fruit's pictures.
#include "recipes/fruitcake/FR_MakeStrawberryJuicerScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "recipes/common/StepPictures.h"
#include "recipes/fruitcake/BeverageContainerSprite.h"
#include "recipes/fruitcake/FR_ChargingHandleScene.h"

#include <initializer_list>

// Builds the juicer step and plays its single run. The factory creates the step layer, whose init
// makes three sub-layers and fills the main one with the juicer, and then puts the layers side by
// side in the scene. A press of the switch starts the sounds, the rising juice and separate
// actions on the fruit, pulp, stream and machine sprites. The pulp's sequence is the clock of the
// step: its callbacks end the run at 6 s and show Next at 6.5 s. The sprites live under the main
// layer, while the callbacks and sound timers belong to the step layer, so both have to be in the
// scene.
#define FRUIT(type, f, z)                                                                    \
    {type,                                                                                   \
     {"CheeseCake/make_" f "_1.png", "CheeseCake/make_" f "_2.png"},                         \
     {"CheeseCake/make_" f "_2.png", "CheeseCake/make_" f "_3.png", "CheeseCake/make_" f "_4.png"}, \
     {"CheeseCake/make_" z "_1.png", "CheeseCake/make_" z "_2.png", "CheeseCake/make_" z "_3.png"}, \
     "CheeseCake/make_" z "_4.png"}

// The macro glues its literals into full paths, so FRUIT(12, "cm", "cmz") gives
// "CheeseCake/make_cm_1.png" as the first fruit frame and "CheeseCake/make_cmz_4.png" as the
// juice. Its arguments must therefore be string literals. The second fruit frame is also the first
// pulp picture.
const FR_MakeStrawberryJuicerScene::FruitPictures FR_MakeStrawberryJuicerScene::kFruits[3] = {
    FRUIT(12, "cm", "cmz"), FRUIT(13, "jz", "jzz"), FRUIT(15, "mgg", "mggz")};
#undef FRUIT

namespace {

const char* cheese(const char* file) { return QBUtilities::getCheeseCakePath(file); }

const NextButtonLook kJuicerNext = {"Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png",
                                    nullptr, {1, 0}, {0, 0}, {1, 0}};

// The pictures in turn, `delay` each, `loops` times over.
engine::Animate* frames(std::initializer_list<const char*> pictures, float delay, unsigned int loops) {
    // The whole run lasts pictures x delay x loops: two pictures at 0.25 s and 6 loops take 3 s.
    engine::Animation* animation = engine::Animation::create();
    for (const char* picture : pictures) animation->addSpriteFrameWithFileName(picture);
    animation->setDelayPerUnit(delay);
    animation->setLoops(loops);
    return engine::Animate::create(animation);
}

}  // namespace

// Searches by the stored type because the types have a gap and cannot serve as an index: 15
// matches the third entry, while 14 matches none and falls through to the first. The result refers
// to the static table, so callers may keep it.
const FR_MakeStrawberryJuicerScene::FruitPictures& FR_MakeStrawberryJuicerScene::picturesFor(int cakeType) {
    for (const FruitPictures& fruit : kFruits)
        if (fruit.cakeType == cakeType) return fruit;
    // Only the three juice cakes come here; any other type gets the strawberry.
    return kFruits[0];
}

engine::Scene* FR_MakeStrawberryJuicerScene::scene() {
    FR_MakeStrawberryJuicerScene* layer = create();
    engine::Scene* scene = engine::Scene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile(QBUtilities::getUICommonPath("bj_bj_1.jpg"));
    // Checked before anything is attached, so a failed part gives a null scene and not a
    // half-built one.
    if (!layer || !scene || !background) return nullptr;
    scene->addChild(background);
    scene->addChild(layer->mainLayer.get());
    scene->addChild(layer->buttonLayer.get());
    scene->addChild(layer->adLayer.get());
    scene->addChild(layer);
    layer->addToolBar(scene, layer);
    return scene;
}

FR_MakeStrawberryJuicerScene* FR_MakeStrawberryJuicerScene::create() {
    return engine::createObject<FR_MakeStrawberryJuicerScene>();
}

bool FR_MakeStrawberryJuicerScene::init() {
    // Runs before this step loads its own pictures, so textures no longer in use make room for
    // them first.
    engine::TextureCache::instance().removeUnusedTextures();
    if (!RecipeStepScene::init()) return false;
    WVAD::showInmobi();
    mainLayer = makeSubLayer(&QBUtilities::scaleLayerToMiddleBottom);
    buttonLayer = makeSubLayer(&QBUtilities::scaleLayerToRightbottom);  // the corner layer
    adLayer = makeSubLayer(&QBUtilities::scaleLayerToMiddleTop);
    if (!mainLayer || !buttonLayer || !adLayer) return false;
    QBUtilities::addAdvert(adLayer.get());
    // Must follow the creation of the sub-layers, since the juicer is added to mainLayer.
    loadJuicer();
    return true;
}

void FR_MakeStrawberryJuicerScene::onEnter() {
    RecipeStepScene::onEnter();
    WVAD::showInmobi();
}

engine::Scene* FR_MakeStrawberryJuicerScene::nextStepScene() { return FR_ChargingHandleScene::scene(); }

const NextButtonLook& FR_MakeStrawberryJuicerScene::nextButtonLook() const { return kJuicerNext; }

void FR_MakeStrawberryJuicerScene::loadJuicer() {
    juicerSprite = StepPictures::sprite(cheese("make_gj_1.png"));
    juicerSprite->setPosition(at(0.5f, 0.5f));
    mainLayer->addChild(juicerSprite, 5);

    // Kept in the layer so that the press later picks the same fruit as the pictures built here.
    juiceCakeType = GameSharedService::getGameInstance()->cakeType;
    const FruitPictures& fruit = picturesFor(juiceCakeType);

    // Children with a negative z draw behind the juicer's own picture. The fruit at -2 covers the
    // pulp at -3, and the pulp starts transparent, so fading one out and the other in makes the
    // fruit turn into pulp.
    pulpSprite = StepPictures::childOf(juicerSprite, fruit.pulp[0], -3, {0.5f, 0.63f});
    pulpSprite->setOpacity(0);
    fruitSprite = StepPictures::childOf(juicerSprite, fruit.fruit[0], -2, {0.5f, 0.635f});
    machineAnimSprite = StepPictures::childOf(juicerSprite, cheese("make_gj_3.png"), -1, {0.5f, 0.54f});
    StepPictures::childOf(juicerSprite, cheese("make_gj_2.png"), 2, {0.5f, 0.44f});

    const engine::Size juicer = juicerSprite->getContentSize();
    switchItem = engine::MenuItemImage::create(
        cheese("make_on.png"), cheese("make_off.png"), this,
        engine::menuSelector(&FR_MakeStrawberryJuicerScene::switchButtonMenuCallFunc));
    if (switchItem) {
        engine::Menu* menu = engine::Menu::createWithItem(switchItem);
        menu->setPosition(0.5f * juicer.width, 0.5f * juicer.height);
        juicerSprite->addChild(menu, 3);
    }

    juiceGlass = BeverageContainerSprite::createBeverage();
    // The step works without the filling glass: the pulp's sequence brings up Next, so no fill
    // report is needed.
    if (juiceGlass) {
        juiceGlass->setPosition(0.5f * juicer.width, 0.25f * juicer.height);
        juiceGlass->setAnchorPoint(engine::Point(0.5f, 0.5f));
        juicerSprite->addChild(juiceGlass, 4);
        juiceGlass->setDelegate(this);
        juiceGlass->twoLiquids = false;
        juiceGlass->setContainer(cheese("make_bzyl_5.png"));
    }
    engine::Sprite* glass = StepPictures::childOf(juicerSprite, cheese("make_bzyl_5.png"), 2, {0.5f, 0.25f});
    glass->setAnchorPoint(engine::Point(0.5f, 0.5f));

    juiceStream = StepPictures::childOf(juicerSprite, fruit.stream[0], 1, {0.495f, 0.5f});
    // Anchored at its top centre, so the stream hangs down from its position; z 1 keeps it behind
    // the front part and the glass at z 2.
    juiceStream->setAnchorPoint(engine::Point(0.5f, 1));
    juiceStream->setOpacity(0);

    makeNextButton(false);
}

// Every animation is tuned to the pulp's 6.5 s sequence, so a change to one duration has to be
// checked against the others. The disabled switch is what makes this a single run: a second call
// returns at once, before any sound or action is doubled.
void FR_MakeStrawberryJuicerScene::switchButtonMenuCallFunc(engine::Ref*) {
    if (!switchItem || !switchItem->isEnabled()) return;
    machineSoundId = playStepEffect("icemaker.mp3");
    schedule(engine::scheduleSelector(&FR_MakeStrawberryJuicerScene::soundMachineSchedule), 2.0f);
    waterSoundId = playStepEffect("pour_water.mp3");
    schedule(engine::scheduleSelector(&FR_MakeStrawberryJuicerScene::soundWaterSchedule), 4.0f);

    const FruitPictures& fruit = picturesFor(juiceCakeType);
    if (juiceGlass) {
        juiceGlass->setStencil(cheese("make_mask.png"));
        juiceGlass->setBeverage(kJuiceStartY, fruit.juice, false);
        // The stencil, the beverage and the height are all set before the fill is started; the
        // juice gets 0.4 of the glass's height, for example 80 for a glass 200 high.
        juiceGlass->fillHeight = 0.4f * juiceGlass->getContentSize().height;
        juiceGlass->startFillFirstBeverageInContainer();
    }

    switchItem->setEnabled(false);
    switchItem->selected();

    // Two frames x 0.25 s x 6 loops is 3 s, the same as kChopSeconds, so the chopping ends just as
    // the fruit has faded out.
    fruitSprite->runAction(engine::Spawn::create(frames({fruit.fruit[0], fruit.fruit[1]}, 0.25f, 6),
                                                 engine::FadeOut::create(kChopSeconds)));

    // An endless action of its own, beside the sequence below; as a step inside that sequence it
    // would never let the later steps run.
    pulpSprite->runAction(engine::RepeatForever::create(frames({fruit.pulp[1], fruit.pulp[2]}, 0.25f, 1)));
    // MoveTo takes an absolute target, so it is worked out from the present place. The drop is a
    // fifth of the step's height, not of the juicer's.
    const engine::Point sunk(pulpSprite->getPositionX(), pulpSprite->getPositionY() - 0.2f * size.height);
    // Fade 3 s, then sink and shrink 3 s, which puts the first callback at 6 s. The delay is 6.5 -
    // 2 x 3 = 0.5 s, so the second comes at 6.5 s. The delay counts on the first two stages
    // lasting kChopSeconds each, though the sinking has its 3.0 written out.
    pulpSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(kChopSeconds),
        engine::Spawn::create(engine::MoveTo::create(3.0f, sunk), engine::ScaleTo::create(3.0f, 0.8f)),
        engine::CallFunc::create(
            this, engine::callfuncSelector(&FR_MakeStrawberryJuicerScene::switchButtonMenuUnselected)),
        engine::DelayTime::create(kNextShownSeconds - 2 * kChopSeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&FR_MakeStrawberryJuicerScene::nextMenuCallFunc))));

    // The frames would run for 3 x 0.25 x 12 = 9 s, but the fade-out from 6 s to 6.5 s hides the
    // stream before they end.
    juiceStream->runAction(engine::Spawn::create(
        engine::FadeIn::create(1.0f), frames({fruit.stream[0], fruit.stream[1], fruit.stream[2]}, 0.25f, 12),
        engine::Sequence::create(engine::DelayTime::create(6.0f), engine::FadeOut::create(0.5f))));

    // 3 x 0.03 x 60 = 5.4 s, so the machine comes to rest shortly before the pulp has sunk.
    machineAnimSprite->runAction(
        frames({cheese("make_gj_3.png"), cheese("make_gj_4.png"), cheese("make_gj_5.png")}, 0.03f, 60));
}

void FR_MakeStrawberryJuicerScene::switchButtonMenuUnselected() {
    engine::SoundEngine::getInstance()->stopAllEffects();
    // Reaches only actions run on the step layer itself; those on the sprites go on, among them
    // the sequence that still has to show Next.
    stopAllActions();
    // Hidden and not removed, because removing the sprite would end its sequence before the last
    // callback.
    pulpSprite->setVisible(false);
    if (switchItem) switchItem->unselected();
}

void FR_MakeStrawberryJuicerScene::nextMenuCallFunc() {
    if (nextItem) nextItem->setVisible(true);
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    // The sound timers are still running after the stop at 6 s, and the 2 s machine timer falls
    // due at about that moment (3 x 2 s). Stopping the latest ids and unscheduling both timers
    // ends whatever was started since.
    sounds->stopEffect(machineSoundId);
    unschedule(engine::scheduleSelector(&FR_MakeStrawberryJuicerScene::soundMachineSchedule));
    sounds->stopEffect(waterSoundId);
    unschedule(engine::scheduleSelector(&FR_MakeStrawberryJuicerScene::soundWaterSchedule));
}

// Each repeat overwrites the id, so the final stop reaches the sound now playing and not the first
// one.
void FR_MakeStrawberryJuicerScene::soundMachineSchedule(float) { machineSoundId = playStepEffect("icemaker.mp3"); }

void FR_MakeStrawberryJuicerScene::soundWaterSchedule(float) { waterSoundId = playStepEffect("pour_water.mp3"); }
