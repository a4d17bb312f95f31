// RecipeStepScene: the sub-layers, tip bubble, sliding tools, streams, step sounds and Next.
#include "recipes/common/RecipeStepScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameGlobals.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "hall/CH_CommonTopToolBarLayer.h"

// Gives the steps their shared parts: anchored layers, tip bubble, tool slides, streams, sounds
// and the way to the next scene. init must run first, because it sets the size that at(),
// makeSubLayer and sendToolOutRight calculate with. Sounds played through playStepEffect leave
// their ids in effectIds, which onExit and cleanup use to stop them. The entered and covered flags
// let onEnter tell a return from a first showing. A Next press goes through swapToNextScene,
// nextStepScene and transitionTo to the director.
const NextButtonLook RecipeStepScene::kStandardNext = {
    "Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr,
    {0, 0}, {0.82f, 0.04f}, {0.5f, 0.5f}};

bool RecipeStepScene::init() {
    if (!initLayerBase()) return false;
    size = kSizeDevice;
    effectIds.reserve(8);
    return true;
}

void RecipeStepScene::onExit() {
    stopStepEffects();
    // A step that never entered is not marked as covered. Leaving for good sets the flag too, and
    // cleanup clears it again.
    covered = entered;
    QBIAPScene::onExit();
}

void RecipeStepScene::onEnter() {
    QBIAPScene::onEnter();
    // Copied before the flag is cleared: the first entry reads false and restarts nothing, a
    // return after onExit reads true. isCovered() is already false when restartStageSounds() runs.
    const bool uncovered = covered;
    entered = true;
    covered = false;
    if (uncovered) restartStageSounds();
}

void RecipeStepScene::cleanup() {
    // onExit has normally emptied the list already; this stops effects started after it.
    stopStepEffects();
    covered = false;
    unscheduleAllSelectors();
    QBIAPScene::cleanup();
}

// The RefPtr keeps the layer alive until the scene takes it, so the caller should store it in a
// member. If the layer could not be made, the result is null.
engine::RefPtr<engine::Layer> RecipeStepScene::makeSubLayer(Anchoring anchoring) const {
    engine::RefPtr<engine::Layer> layer(engine::Layer::create());
    if (layer) anchoring(layer.get(), size);
    return layer;
}

engine::Scene* RecipeStepScene::beginScene(const char* background, RecipeStepScene* layer,
                                           int layerZ) {
    engine::Scene* scene = engine::Scene::create();
    QBBgLayer* backgroundLayer = QBBgLayer::layerWithFile(background);
    // All parts are tested before the first addChild, so a caller gets either a complete scene or
    // null.
    if (!scene || !backgroundLayer || !layer) return nullptr;
    scene->addChild(backgroundLayer, 0);
    scene->addChild(layer, layerZ);
    return scene;
}

void RecipeStepScene::addToolBar(engine::Scene* scene, CH_CommonTopToolBarDelegate* delegate) {
    topToolBar = CH_CommonTopToolBarLayer::create(delegate, false, true, true);
    topToolBar->setNextItemVisble(false);
    scene->addChild(topToolBar, 5);
}

void RecipeStepScene::moveGiftButtonToLeftEdge() {
    engine::MenuItemImage* gift = topToolBar ? topToolBar->getGiftItem() : nullptr;
    if (!gift || !gift->getParent()) return;
    // The item's parent is moved, not the item. For an item 60 wide the parent goes to x = 30,
    // which puts the left edge at 0 when the item is centred on its parent's origin.
    gift->getParent()->setPosition(gift->getContentSize().width / 2, 0.11f * 480.0f);
}

KRMessageSprite* RecipeStepScene::makeTipBubble(engine::Node* parent, const char* key,
                                                engine::Point position, int z, bool fadeIn) {
    KRMessageSprite* bubble =
        KRMessageSprite::spriteWithImageAndText(QBUtilities::getUICommonPath("ui_srk.png"), key);
    // Without a parent the bubble comes back unplaced and unowned by any layer. A null bubble may
    // be stored in tipBubble, since showTip and hideTip test for it.
    if (!bubble || !parent) return bubble;
    bubble->setPosition(position);
    parent->addChild(bubble, z);
    if (fadeIn) bubble->fadeIn();
    return bubble;
}

void RecipeStepScene::showTip(const char* key) {
    if (!tipBubble) return;
    tipBubble->setText(key);
    tipBubble->fadeIn();
}

void RecipeStepScene::hideTip() {
    if (tipBubble) tipBubble->fadeOut();
}

void RecipeStepScene::toolMoveInOrOutToHandel(engine::Node* sprite, engine::Point target,
                                              engine::SelCallFuncND selector) {
    if (!sprite) return;
    // The selector runs on this step only after the move has ended, so it can rely on the sprite
    // standing at target.
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(kToolSlideSeconds, target),
                                               engine::CallFuncND::create(this, selector, sprite)));
}

void RecipeStepScene::sendToolOutRight(engine::Node* tool, float restRotation, engine::SelCallFuncN done) {
    // The steps run one after another, 0.3 s of turning and 0.35 s of sliding, so done comes after
    // 0.65 s. The height is read now, when the sequence is built. The tool is still in its parent
    // when done receives it; removing it is left to that callback.
    tool->runAction(engine::Sequence::create(
        engine::RotateTo::create(0.3f, restRotation),
        engine::MoveTo::create(kToolSlideSeconds,
                               engine::Point(size.width + tool->getContentSize().width, tool->getPositionY())),
        engine::CallFuncN::create(this, done)));
}

engine::FiniteTimeAction* RecipeStepScene::streamAnimation(const char* first, const char* second,
                                                           unsigned int times, float frameSeconds) {
    engine::Animation* animation = engine::Animation::create();
    animation->addSpriteFrameWithFileName(first);
    animation->addSpriteFrameWithFileName(second);
    animation->setDelayPerUnit(frameSeconds);
    animation->setLoops(times);
    // Keeps the second picture showing after the last round. The whole run lasts 2 * times *
    // frameSeconds, for example 2 * 5 * 0.2 = 2 s.
    animation->setRestoreOriginalFrame(false);
    return engine::Animate::create(animation);
}

// With 32 ids kept, the oldest 16 go before the new one is added, leaving 17, so the list never
// grows past 32. Dropped ids are no longer reached by stopStepEffects.
unsigned int RecipeStepScene::playStepEffect(const char* file, bool loop) {
    const unsigned int id = engine::SoundEngine::getInstance()->playEffect(file, loop);
    // Finished effects leave stale ids behind; forget them when the list grows.
    if (effectIds.size() >= 32) effectIds.erase(effectIds.begin(), effectIds.begin() + 16);
    effectIds.push_back(id);
    return id;
}

void RecipeStepScene::stopStepEffects() {
    engine::SoundEngine* sounds = engine::SoundEngine::getInstance();
    for (unsigned int id : effectIds) sounds->stopEffect(id);
    // Emptied so that a second call, as when cleanup follows onExit, does not stop the same ids
    // again.
    effectIds.clear();
}

// Plays at once because the scheduled selector first fires only after a full interval. Pass the
// same RepeatingSound to repeatSound and stopRepeating, as the latest id is kept inside it.
void RecipeStepScene::startRepeating(RepeatingSound& sound) {
    sound.id = playStepEffect(sound.file);
    schedule(sound.selector, sound.interval);
    sound.on = true;
}

void RecipeStepScene::repeatSound(RepeatingSound& sound) { sound.id = playStepEffect(sound.file); }

void RecipeStepScene::stopRepeating(RepeatingSound& sound) {
    // Stops only the effect played last; unscheduling the selector then keeps further ones from
    // starting.
    engine::SoundEngine::getInstance()->stopEffect(sound.id);
    unschedule(sound.selector);
    sound.on = false;
}

engine::MenuItemImage* RecipeStepScene::makeNextButton(bool visible, engine::Node* parent, int z) {
    if (!parent) parent = buttonLayer.get();
    if (!parent) return nullptr;
    const NextButtonLook& look = nextButtonLook();
    // The selector names a virtual method, so a step that overrides swapToNextScene gets its own
    // version called.
    nextItem = engine::MenuItemImage::create(look.normal, look.pressed, this,
                                             engine::menuSelector(&RecipeStepScene::swapToNextScene));
    if (!nextItem) return nullptr;
    nextItem->setAnchorPoint(look.anchor);
    // Item and menu offsets add up. kStandardNext leaves the item at its menu's origin and places
    // the menu: on a 480 by 320 design that is (393.6, 12.8).
    nextItem->setPosition(at(look.item.x, look.item.y));
    if (look.label) {
        if (engine::Sprite* label = engine::Sprite::create(look.label)) {
            // A child's position counts from the item's lower left corner, so half the item's size
            // centres the label.
            const engine::Size itemSize = nextItem->getContentSize();
            label->setPosition(itemSize.width / 2, itemSize.height / 2);
            nextItem->addChild(label);
        }
    }
    nextItem->setVisible(visible);
    engine::Menu* menu = engine::Menu::createWithItem(nextItem);
    menu->setPosition(at(look.menu.x, look.menu.y));
    parent->addChild(menu, z);
    return nextItem;
}

void RecipeStepScene::showNextSceneButton() {
    // An existing button is only shown, so calling this twice does not add a second menu.
    if (nextItem) {
        nextItem->setVisible(true);
        return;
    }
    makeNextButton(true);
}

void RecipeStepScene::swapToNextScene(engine::Ref*) {
    // Set before the sound and the scene are made, so a second press returns here without building
    // another scene.
    if (leaving) return;
    leaving = true;
    engine::SoundEngine::getInstance()->playEffect(nextButtonSound());
    hideTip();
    // A null from nextStepScene() or from transitionTo() skips replaceScene, and the current step
    // stays on screen.
    if (engine::Scene* next = nextStepScene())
        if (engine::Scene* coming = transitionTo(next)) engine::Director::getInstance()->replaceScene(coming);
}

// An override may wrap next in another transition or return it as it is; the result is what
// swapToNextScene gives to the director.
engine::Scene* RecipeStepScene::transitionTo(engine::Scene* next) {
    return engine::TransitionSlideIn::createFromRight(kNextSlideSeconds, next);
}
