// FR_ChargingHandleScene: the flavour stage and the fruit batter on the cheesecake's mixing.
#include "recipes/fruitcake/FR_ChargingHandleScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRPourOutAccelerateSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/common/StepPictures.h"
#include "recipes/fruitcake/FR_FillingMoldScene.h"

const MixingLook FR_ChargingHandleScene::kFruitMixing = {
    &QBUtilities::scaleLayerToMiddleTop, 0.8f, {0.35f, 0.55f}, {0.53f, 0.9f}, 0.73f, 1.8f};

// Fills one FlavourPictures in field order. The second argument must be a string literal, because
// it is joined to its neighbours at compile time: JUICE(12, "cmz") gives "CheeseCake/yl_cmz_1.png"
// as container and "CheeseCake/yl_cmz_2.png" as pouringContainer.
#define JUICE(type, f)                                                                          \
    {type, "CheeseCake/yl_" f "_1.png", "CheeseCake/yl_" f "_2.png",                            \
     {"CheeseCake/yl_" f "_3.png", "CheeseCake/yl_" f "_4.png"}, "CheeseCake/yl_" f "_5.png",   \
     {"CheeseCake/yl_" f "_6.png", "CheeseCake/yl_" f "_7.png"}}

// Green tea is written out because its container and pour names do not follow the numbered
// pattern. Its two container entries are equal, as startPourOut swaps the texture for juice alone.
const FR_ChargingHandleScene::FlavourPictures FR_ChargingHandleScene::kFlavours[4] = {
    JUICE(12, "cmz"),
    JUICE(13, "jzz"),
    {kGreenTeaCake, "CheeseCake/make_greentea.png", "CheeseCake/make_greentea.png",
     {"CheeseCake/make_greentea_1.png", "CheeseCake/make_greentea_2.png"}, "CheeseCake/yl_lcz_5.png",
     {"CheeseCake/yl_lcz_6.png", "CheeseCake/yl_lcz_7.png"}},
    JUICE(15, "mggz"),
};
#undef JUICE

const FR_ChargingHandleScene::FlavourPictures& FR_ChargingHandleScene::picturesFor(int cakeType) {
    for (const FlavourPictures& flavour : kFlavours)
        if (flavour.cakeType == cakeType) return flavour;
    // Only the four fruit cakes come here; any other type gets the strawberry juice.
    return kFlavours[0];
}

engine::Scene* FR_ChargingHandleScene::scene() { return sceneOf<FR_ChargingHandleScene>(); }

FR_ChargingHandleScene* FR_ChargingHandleScene::create() {
    return engine::createObject<FR_ChargingHandleScene>();
}

// The cake type is read before the base init, so any override called while that runs, such as
// makeBatterSwirls, already picks the right flavour.
bool FR_ChargingHandleScene::init() {
    // The flavour is known before the layers are built.
    cakeType = GameSharedService::getGameInstance()->cakeType;
    teaSoundCount = 0;
    juicePending = false;
    teaPending = false;
    return CK_ChargingHandleScene::init();
}

engine::Scene* FR_ChargingHandleScene::nextStepScene() { return FR_FillingMoldScene::scene(); }

// --- the flavour stage ----------------------------------------------------------------

void FR_ChargingHandleScene::readyToRabbling() {
    // Whatever is still waiting becomes touchable again, so the player can go on with the next
    // ingredient.
    setTouchIfPresent(cheeseSprite, true);
    setTouchIfPresent(firstEgg, true);
    setTouchIfPresent(secondEgg, true);
    if (firstEgg || secondEgg || cheeseSprite) return;
    // The stage, not the pending flags, decides: an egg white still flying when the cheese
    // lands last must neither bring a second container nor the whisk before the pour.
    if (stage == Stage::EggsAndCheese) {
        stage = Stage::Flavour;
        if (cakeType == kGreenTeaCake)
            readyToPourGreenTea();
        else
            readyToPourFruitJuice();
    } else if (stage == Stage::Flavour && flavourPoured) {
        bringWhisk(4);
    }
}

KRPourOutAccelerateSprite* FR_ChargingHandleScene::makeFlavourContainer(const char* picture,
                                                                        engine::SelCallFuncND arrived) {
    KRPourOutAccelerateSprite* container = KRPourOutAccelerateSprite::spriteWithFileName(picture);
    if (!container) return nullptr;
    // Starts half its own width beyond the right edge, at the height it will keep: on a 480 point
    // wide screen a container 100 wide starts at x 530.
    container->setPosition(
        engine::Point(size.width + 0.5f * container->getContentSize().width, 0.7f * size.height));
    container->setDelegate(this);
    // An inherited field, overwritten here for the flavour container; sendFlavourContainerOut
    // turns back to this angle, which equals the first and last values of the pour range.
    cartonRestRotation = -30;
    container->setPourOutAngleRange(-30, -110, -30);
    // Neither tilting nor touching works during the slide; the arrived callback arms the tool once
    // it is in place.
    container->setAccelerometerEnabled(false);
    container->setTouchEnabled(false);
    mainLayer->addChild(container, 3);
    toolMoveInOrOutToHandel(container, at(0.5f, 0.7f), arrived);
    return container;
}

void FR_ChargingHandleScene::sendFlavourContainerOut(KRPourOutAccelerateSprite* container,
                                                     engine::Point exit) {
    // Must be set before either path reaches readyToRabbling, which would otherwise do nothing in
    // the flavour stage and never bring the whisk.
    flavourPoured = true;
    if (!container) {
        readyToRabbling();
        return;
    }
    // The steps run in sequence: upright first, then out, and only then on to the stirring. The
    // container is moved, not removed, so its pointer stays usable.
    container->runAction(engine::Sequence::create(
        engine::RotateTo::create(0.3f, cartonRestRotation), engine::MoveTo::create(kToolSlideSeconds, exit),
        engine::CallFunc::create(this, engine::callfuncSelector(&FR_ChargingHandleScene::readyToRabbling))));
}

// Called for the milk as well as for the flavour, so the stage decides who handles it. In the
// flavour stage only the container that has arrived and been armed counts; any other sprite is
// ignored.
void FR_ChargingHandleScene::startPourOut(KRPourOutAccelerateSprite* sprite) {
    const bool juice = juicePending && sprite && sprite == juiceBottle;
    const bool tea = teaPending && !juicePending && sprite && sprite == teaContainer;
    if (stage != Stage::Flavour) {
        CK_ChargingHandleScene::startPourOut(sprite);  // the milk
        return;
    }
    if (!juice && !tea) return;
    engine::Sprite* pour = juice ? juicePourSprite : teaPourSprite;
    // The stream is made hidden, so being visible means that a pour is already running, and a
    // repeated tilt report must not start a second one.
    if (!pour || pour->isVisible()) return;  // pours once

    const FlavourPictures& flavour = picturesFor(cakeType);
    // Juice has a single sound for the pour, while tea repeats a shaking sound through its own
    // schedule.
    if (juice)
        playStepEffect("milk.mp3");
    else
        schedule(engine::scheduleSelector(&FR_ChargingHandleScene::updateTeaSchedule), 0.5f);
    hideTip();
    // The tool is disarmed as soon as the pour starts; from here the animation, not the tilt,
    // decides when it ends.
    disarmAccelerateTool(sprite);
    pour->setVisible(true);
    if (juice) sprite->setTexture(engine::TextureCache::instance().addImage(flavour.pouringContainer));
    // The end of the stream calls the flavour's stop method, which clears the stream and sends the
    // container away.
    pour->runAction(engine::Sequence::create(
        streamAnimation(flavour.pour[0], flavour.pour[1], 5),
        engine::CallFunc::create(this, juice ? engine::callfuncSelector(&FR_ChargingHandleScene::stopMilkPourOutJuice)
                                             : engine::callfuncSelector(&FR_ChargingHandleScene::stopTeaPourOutJuice))));

    // The flavour's layer in the bowl fades in while the stream is still running. The pointer is
    // kept for fadeStirredIngredients, and for tea also for the height of the jug's exit.
    engine::Sprite* inBowl = StepPictures::sprite(flavour.inBowl);
    inBowl->setOpacity(0);
    inBowl->setPosition(juice ? at(0.47f, 0.45f) : at(0.47f, 0.44f));
    mainLayer->addChild(inBowl, 3);
    inBowl->runAction(engine::FadeIn::create(1.5f));
    (juice ? juiceInBowl : teaInBowl) = inBowl;
}

// --- juice ----------------------------------------------------------------------------

void FR_ChargingHandleScene::readyToPourFruitJuice() {
    // Stays false until the bottle has arrived, so startPourOut ignores it during the slide.
    juicePending = false;
    showTip("tilt_milk");
    const FlavourPictures& flavour = picturesFor(cakeType);
    juicePourSprite = StepPictures::sprite(flavour.pour[0]);
    juicePourSprite->setPosition(at(0.33f, 0.51f));
    // The stream exists, hidden, before the bottle is made, so it is ready when the first tilt is
    // reported. At z 2 it is drawn beneath the bottle at z 3.
    juicePourSprite->setVisible(false);
    mainLayer->addChild(juicePourSprite, 2);
    juiceBottle = makeFlavourContainer(
        flavour.container, engine::callfuncNDSelector(&FR_ChargingHandleScene::readyToPourOutJuiceCallFunc));
}

void FR_ChargingHandleScene::readyToPourOutJuiceCallFunc(engine::Node*, void*) {
    // Pending is set only if arming succeeded; it is the flag that lets startPourOut accept this
    // bottle.
    if (armAccelerateTool(juiceBottle)) juicePending = true;
}

void FR_ChargingHandleScene::stopMilkPourOutJuice() {
    juicePourSprite->removeFromParent();
    // Cleared along with the pending flag, so a late tilt report finds neither a stream nor a
    // waiting bottle.
    juicePourSprite = nullptr;
    juicePending = false;
    // The bottle leaves at its own height, a full width past the right edge. With no bottle the
    // exit point is not used, since sendFlavourContainerOut then goes straight on.
    const engine::Point exit =
        juiceBottle ? engine::Point(size.width + juiceBottle->getContentSize().width, juiceBottle->getPositionY())
                    : engine::Point();
    sendFlavourContainerOut(juiceBottle, exit);
}

// --- green tea ------------------------------------------------------------------------

void FR_ChargingHandleScene::readyToPourGreenTea() {
    teaPending = false;
    showTip("tilt_milk");
    const FlavourPictures& flavour = picturesFor(kGreenTeaCake);
    teaPourSprite = StepPictures::sprite(flavour.pour[0]);
    teaPourSprite->setPosition(at(0.35f, 0.51f));
    teaPourSprite->setVisible(false);
    mainLayer->addChild(teaPourSprite, 2);
    teaContainer = makeFlavourContainer(
        flavour.container, engine::callfuncNDSelector(&FR_ChargingHandleScene::readyToPourOutTeaCallFunc));
}

void FR_ChargingHandleScene::readyToPourOutTeaCallFunc(engine::Node*, void*) {
    if (armAccelerateTool(teaContainer)) teaPending = true;
}

void FR_ChargingHandleScene::updateTeaSchedule(float) {
    playStepEffect("shake_salt.mp3");
    // Counts its own ticks and stops after the third sound; at half-second intervals that is about
    // 1.5 s. Nothing in stopTeaPourOutJuice ends it, so the count is what stops the sound.
    if (++teaSoundCount == 3) unschedule(engine::scheduleSelector(&FR_ChargingHandleScene::updateTeaSchedule));
}

void FR_ChargingHandleScene::stopTeaPourOutJuice() {
    teaPourSprite->removeFromParent();
    teaPourSprite = nullptr;
    teaPending = false;
    // The jug leaves towards the height of the tea in the bowl.
    const engine::Point exit =
        teaInBowl ? engine::Point(size.width + teaInBowl->getContentSize().width, teaInBowl->getPositionY())
                  : engine::Point();
    sendFlavourContainerOut(teaContainer, exit);
}

// --- stirring -------------------------------------------------------------------------

void FR_ChargingHandleScene::makeBatterSwirls() {
    const FlavourPictures& flavour = picturesFor(cakeType);
    // Points at the inherited swirl members, so the loop can fill both and the base class works
    // with this flavour's sprites.
    engine::Sprite** swirls[2] = {&batterSwirl1, &batterSwirl2};
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* swirl = StepPictures::sprite(flavour.swirls[i]);
        swirl->setPosition(at(0.5f, 0.4f));
        // Both swirls lie on the same spot and start fully transparent, so the bowl looks
        // unchanged when they are added.
        swirl->setOpacity(0);
        mainLayer->addChild(swirl, 3);
        *swirls[i] = swirl;
    }
}

void FR_ChargingHandleScene::fadeStirredIngredients() {
    // Only the layer of the flavour that was poured exists, so the cake type picks the pointer.
    // The base call then handles the ingredients shared with the cheesecake.
    turnAndFade(cakeType == kGreenTeaCake ? teaInBowl : juiceInBowl);
    CK_ChargingHandleScene::fadeStirredIngredients();
}
