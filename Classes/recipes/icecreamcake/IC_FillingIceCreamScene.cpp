// IC_FillingIceCreamScene: the tub, the scoop's one ball, the drop, the spreader and the
// cover it erases, the 2 s finish.
#include "recipes/icecreamcake/IC_FillingIceCreamScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionMoveIn.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBMenuLockItemImage.h"
#include "foundation/QBScrollView.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "recipes/common/StepPictures.h"
#include "recipes/common/StepTextures.h"
#include "recipes/icecreamcake/IC_ColdstoreScene.h"

#include <cmath>
#include <string>

namespace {

// Runs the step as a one-way sequence of stages driven by drag reports and timed actions. Bringing
// the scoop to the tub makes a ball, letting go sends it to the cake, and action callbacks then
// hand it to the spreader and later show Next. The ball is a single sprite that changes parent
// from scoop to main layer to spreader. The cover texture lies between the filling and a
// transparent copy of it, so rubbing reveals the first while the finish fades in the second. The
// stage, together with the scooped and spreadPending flags, keeps a step from starting twice.
const char* ice(const char* file) { return QBUtilities::getIceCreamCakePath(file); }

// "<prefix><n>.png" in the ice-cream folder.
std::string flavoured(const char* prefix, int number) {
    return std::string(prefix) + QBUtilities::convertIntToString(number) + ".png";
}

// The parent owns the sprite; the returned pointer is only for later access and must not be used
// once the sprite has left its parent.
engine::Sprite* pictureIn(engine::Node* parent, const char* file, engine::Point at, int z) {
    engine::Sprite* sprite = StepPictures::sprite(ice(file));
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

const NextButtonLook IC_FillingIceCreamScene::kNext = {
    "IceCreamCake/ui_botton_an.png", "IceCreamCake/ui_botton_an1.png", "IceCreamCake/ui_nx_btn.png",
    {0.82f, 0.06f}, {0, 0}, {0.5f, 0.5f}};

engine::Scene* IC_FillingIceCreamScene::scene() {
    // Done before create() loads this step's pictures, so that textures no longer in use do not
    // add to the new ones.
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    IC_FillingIceCreamScene* layer = create();
    QBBgLayer* background = QBBgLayer::layerWithFile(QBUtilities::getUICommonPath("bj_bj_1.jpg"));
    if (!scene || !layer || !background) return nullptr;
    // All four share z 0, so the order of these calls decides which lies in front: background,
    // main layer, ad layer, then the step layer.
    scene->addChild(background, 0);
    scene->addChild(layer->mainLayer.get(), 0);
    scene->addChild(layer->adLayer.get(), 0);
    scene->addChild(layer, 0);
    layer->addToolBar(scene, layer);
    return scene;
}

IC_FillingIceCreamScene* IC_FillingIceCreamScene::create() {
    return engine::createObject<IC_FillingIceCreamScene>();
}

bool IC_FillingIceCreamScene::init() {
    if (!RecipeStepScene::init()) return false;
    WVAD::showAD(false);
    scooped = false;
    spreadPending = true;
    mainLayer = makeSubLayer(&QBUtilities::scaleLayerToRightbottom);
    adLayer = makeSubLayer(&QBUtilities::scaleLayerToRightTop);
    if (!mainLayer || !adLayer) return false;
    // The step layer is scaled by the same function as mainLayer, so that positions in both refer
    // to the same corner.
    QBUtilities::scaleLayerToRightbottom(this, size);
    QBUtilities::addAdvert(adLayer.get());

    GameSharedService* game = GameSharedService::getGameInstance();
    // The preset counts from 1, the stored index from 0 and the picture names from 1 again: a
    // preset of 3 stores index 2 and loads "bjl_ys_3.png".
    game->iceCreamTasteIndex = game->presetTaste - 1;
    pictureNumber = game->iceCreamTasteIndex + 1;
    engine::Layer* main = mainLayer.get();

    // The back, the ice cream and the front take z 1, 2 and 3, so the ice cream appears to sit
    // inside the tub.
    tubBack = pictureIn(main, "bjl_ys_bzh.png", at(0.3f, 0.615f), 1);
    tubIceCream = pictureIn(main, flavoured("bjl_ys_", pictureNumber).c_str(), at(0.288f, 0.685f), 2);
    tubFront = pictureIn(main, "bjl_ys_bzq.png", at(0.3f, 0.615f), 3);

    // The cake's stack depends on these z values: mould back 5, plate 6, filling 10, cover 11,
    // overlay 12, mould front 13. A sprite moved out of this order would show the filling too
    // early or cover the mould's rim.
    mouldBack = pictureIn(main, "bjl_rqh.png", at(0.5f, 0.24f), 5);
    plateSprite = pictureIn(main, "bjl_dgp.png", at(0.5f, 0.193f), 6);
    filledCake = pictureIn(main, flavoured("bjl_bjl_", pictureNumber).c_str(), at(0.5f, 0.282f), 10);
    coverTexture = StepTextures::designTexture(size);
    if (!coverTexture) return false;
    main->addChild(coverTexture, 11);
    // The overlay has the same picture and place as the filling but lies above the cover. It
    // starts invisible, and startFinish fades it in to hide whatever cover was not rubbed away.
    filledCakeOverlay = pictureIn(main, flavoured("bjl_bjl_", pictureNumber).c_str(), at(0.5f, 0.282f), 12);
    filledCakeOverlay->setOpacity(0);
    mouldFront = pictureIn(main, "bjl_rqq.png", at(0.5f, 0.24f), 13);

    // The cover shows the mould's back and the plate again in front of the filling, so that
    // rubbing it away uncovers the filling.
    coverTexture->begin();
    // Both sprites must already be in place here, since they are drawn where they stand. The back
    // goes first and the plate second, matching their z order of 5 and 6.
    engine::RenderTexture::visitNode(mouldBack);
    engine::RenderTexture::visitNode(plateSprite);
    coverTexture->end();

    scoopSprite = KRTouchableSprite::spriteWithFileName(ice("bjl_ys_sz.png"));
    spreaderSprite = KRTouchableSprite::spriteWithFileName(ice("bjl_ys_msz.png"));
    if (!scoopSprite || !spreaderSprite) return false;
    // With the anchor in the bottom-left corner, getPosition() returns that corner, which is what
    // scoopTip adds its offset to.
    scoopSprite->setAnchorPoint(engine::Point(0, 0));
    scoopSprite->setPosition(at(0.57f, 0.49f));
    scoopSprite->setDelegate(this);
    main->addChild(scoopSprite, 11);

    makeNextButton(false, this, 1);

    // Off the screen beyond the top right corner until the ball is dropped; it takes no
    // touch before it has arrived.
    spreaderSprite->setAnchorPoint(engine::Point(0, 0));
    spreaderSprite->setPosition(at(1.45f, 1.32f));
    spreaderSprite->setDelegate(this);
    spreaderSprite->setTouchEnabled(false);
    // Added after the overlay at the same z 12, so the spreader stays visible over the filling as
    // it fades in.
    main->addChild(spreaderSprite, 12);

    // The two stamps never get a parent, so these references are what keeps them alive, unlike the
    // sprites in the layers.
    pickUpStamp = engine::RefPtr<engine::Sprite>(StepTextures::eraser(ice("cream_mouth.png")));
    rubStamp = engine::RefPtr<engine::Sprite>(StepTextures::eraser(QBUtilities::getUICommonPath("mouth.png")));
    return true;
}

void IC_FillingIceCreamScene::onEnter() {
    RecipeStepScene::onEnter();
    // Pairs with the showAD(false) in init: the advert stays hidden while the step is being built
    // and shows when it is entered.
    WVAD::showAD(true);
}

// With the scoop at (200, 150) and an offset of 40 the tip is at (240, 190). This holds only while
// the scoop's anchor is (0, 0).
engine::Point IC_FillingIceCreamScene::scoopTip() const {
    return scoopSprite->getPosition() + engine::Point(kScoopTipOffset, kScoopTipOffset);
}

// --- the scoop ----------------------------------------------------------------------------

void IC_FillingIceCreamScene::scoopMoved() {
    // Moves keep being reported after the scooping, and without this check each one near the tub
    // would add another ball.
    if (scooped) return;
    const engine::Point tip = scoopTip();
    const engine::Point tub = tubFront->getPosition();
    // Both points are in mainLayer, so they can be compared directly. A tip 36 across and 48 up
    // from the tub's position is exactly 60 away and still scoops; anything farther returns.
    if (std::hypot(tip.x - tub.x, tip.y - tub.y) > kScoopReach) return;
    scooped = true;
    stage = Stage::Scooped;
    iceCreamBall = KRTouchableSprite::spriteWithFileName(ice(flavoured("bjl_bjlq_", pictureNumber).c_str()));
    if (!iceCreamBall) return;
    const engine::Size scoop = scoopSprite->getContentSize();
    // The ball becomes the scoop's child, so its place is measured inside the scoop: for one of
    // 200 by 100 it is (43, 50). From then on it follows every drag without further code.
    iceCreamBall->setPosition(0.215f * scoop.width, 0.5f * scoop.height);
    iceCreamBall->setDelegate(this);
    // Made invisible before it is added, so that the fade-in starts from nothing instead of
    // flashing the full ball.
    iceCreamBall->setOpacity(0);
    scoopSprite->addChild(iceCreamBall, 2);
    iceCreamBall->runAction(engine::Spawn::create(engine::FadeIn::create(1), engine::RotateBy::create(1, 30)));
}

void IC_FillingIceCreamScene::dropBall() {
    // The scoop can be let go more than once, also while it slides away; only the first release
    // after the scooping passes this check.
    if (stage != Stage::Scooped || !iceCreamBall) return;
    stage = Stage::Dropping;
    scoopSprite->runAction(engine::MoveTo::create(0.5f, at(1.5f, 0.4f)));
    // The ball keeps its fade and turn on the way from the scoop to the cake.
    engine::RefPtr<KRTouchableSprite> ball(iceCreamBall);
    // Passing false leaves the running actions alone. The local reference holds the ball between
    // leaving the scoop, which owned it, and joining mainLayer.
    ball->removeFromParentAndCleanup(false);
    ball->setPosition(at(0.5f, 0.37f));
    mainLayer->addChild(ball.get(), 11);
    // The scoop leaves during the first half second and the spreader comes in during the second,
    // so readyToPaint runs after about one second. The ball's own one-second fade and turn began
    // at the scooping and is over by then.
    spreaderSprite->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5f), engine::MoveTo::create(0.5f, at(0.45f, 0.32f)),
        engine::CallFunc::create(this, engine::callfuncSelector(&IC_FillingIceCreamScene::readyToPaint))));
}

void IC_FillingIceCreamScene::readyToPaint() {
    if (stage != Stage::Dropping || !iceCreamBall) return;
    stage = Stage::Spreading;
    engine::RefPtr<KRTouchableSprite> ball(iceCreamBall);
    ball->removeFromParent();
    const engine::Size spreader = spreaderSprite->getContentSize();
    // The anchor is now the ball's top-right corner, placed inside the spreader: for a spreader of
    // 100 by 200 that corner goes to (50, 48). The z of -1 then puts the ball behind its new
    // parent.
    ball->setAnchorPoint(engine::Point(1, 1));
    ball->setPosition(0.5f * spreader.width, 0.24f * spreader.height);
    spreaderSprite->addChild(ball.get(), -1);
    // The ball is a touchable sprite too; switched off, it leaves the drag to the spreader that
    // carries it.
    ball->setTouchEnabled(false);
    ball->setDelegate(this);
    // Enabled last, so that a pick-up, which starts the finish, cannot come before the ball is
    // attached and the stage is Spreading.
    spreaderSprite->setTouchEnabled(true);
}

// --- the spreader -------------------------------------------------------------------------

void IC_FillingIceCreamScene::rubWith(engine::Sprite* eraser) {
    // The spreader's anchor is (0, 0), so the erasing happens at its bottom-left corner and not at
    // its middle.
    StepTextures::eraseAt(coverTexture, eraser, spreaderSprite->getPosition());
}

void IC_FillingIceCreamScene::startFinish() {
    // Cleared at once, because every later pick-up checks it; otherwise each would restart the
    // fade and schedule Next again.
    spreadPending = false;
    stage = Stage::Finishing;
    // The ball's shrinking, the overlay's fade and the delay before Next run side by side for the
    // same time. The finish therefore depends on the clock and not on how much of the cover was
    // rubbed.
    if (iceCreamBall) iceCreamBall->runAction(engine::ScaleTo::create(kFinishSeconds, 0));
    filledCakeOverlay->runAction(engine::FadeIn::create(kFinishSeconds));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kFinishSeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&IC_FillingIceCreamScene::showNextItem))));
}

void IC_FillingIceCreamScene::showNextItem() {
    stage = Stage::Done;
    showNextSceneButton();
}

// --- touch reports ------------------------------------------------------------------------

void IC_FillingIceCreamScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    if (sprite != spreaderSprite || !scooped) return;
    // Every pick-up erases with this stamp, but only the first one goes on to start the finish.
    rubWith(pickUpStamp.get());
    if (spreadPending) startFinish();
}

void IC_FillingIceCreamScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (sprite == scoopSprite) {
        scoopMoved();
    } else if (sprite == spreaderSprite && scooped) {
        // Only scooped is tested, not the stage, so rubbing goes on working during the two-second
        // finish and after it.
        rubWith(rubStamp.get());
    }
}

void IC_FillingIceCreamScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    if (sprite == scoopSprite) {
        // A scoop let go before it has its ball simply stays where it is.
        if (scooped) dropBall();
    } else if (sprite == spreaderSprite) {
        // A released spreader returns to the spot where it first arrived, so it cannot be left out
        // of reach.
        spreaderSprite->setPosition(at(0.45f, 0.32f));
    }
}

engine::Scene* IC_FillingIceCreamScene::nextStepScene() { return IC_ColdstoreScene::scene(); }

engine::Scene* IC_FillingIceCreamScene::transitionTo(engine::Scene* next) {
    return engine::TransitionMoveIn::createFromRight(kNextSlideSeconds, next);
}

// --- the flavour chooser ----------------------------------------------------------------

void IC_FillingIceCreamScene::createTopToolMenuItems() {
    engine::MenuItemImage* tab = engine::MenuItemImage::create(
        ice("ui_btl_1.png"), ice("ui_btl_2.png"), this,
        engine::menuSelector(&IC_FillingIceCreamScene::selectToolMenuItemMenuCallFunc));
    if (!tab) return;
    tab->setTag(kFlavourTabTag);
    StepPictures::childOf(tab, ice("ui_btl_bjl.png"), 0, {0.5f, 0.5f});
    engine::Menu* menu = engine::Menu::createWithItem(tab);
    if (!menu) return;
    menu->setPosition(at(0.15f, 0.87f));
    mainLayer->addChild(menu, 20);
}

void IC_FillingIceCreamScene::selectToolMenuItemMenuCallFunc(engine::Ref*) {
    // A flavour is changed before anything is scooped: a ball on the scoop or the cake is
    // the old flavour's.
    if (stage != Stage::ScoopWaiting) return;
    engine::SoundEngine::getInstance()->playEffect("sub_button.wav");
    QBScrollView::showPopupScrollViewWithDelegate(this);
}

int IC_FillingIceCreamScene::numberOfCellInScrollView(QBScrollView*) { return kFlavourCount; }

int IC_FillingIceCreamScene::numberOfCellInARow(QBScrollView*) { return 4; }

engine::Size IC_FillingIceCreamScene::sizeOfCellInScrollView(QBScrollView*) { return engine::Size(80, 80); }

QBMenuLockItemImage* IC_FillingIceCreamScene::itemInScrollViewAtIndex(QBScrollView*, int index) {
    QBMenuLockItemImage* cell = QBMenuLockItemImage::createLockItem(
        QBUtilities::getUICommonPath("ui_xzk_1.png"), QBUtilities::getUICommonPath("ui_xzk_2.png"),
        QBUtilities::getUICommonPath("ui_xzk_2.png"), this,
        engine::menuSelector(&IC_FillingIceCreamScene::selectFlavourCellMenuCallFunc));
    if (!cell) return nullptr;
    // Tags count from 1 like the pictures: index 0 gets tag 1 and "sl_bjlq_1.png".
    // selectFlavourCellMenuCallFunc reads the tag back and stores it less one.
    cell->setTag(index + 1);
    StepPictures::childOf(cell, ice(flavoured("sl_bjlq_", index + 1).c_str()), 0, {0.5f, 0.5f});
    return cell;
}

void IC_FillingIceCreamScene::clickCloseButtonScrollView() { QBScrollView::removePopScrollView(); }

void IC_FillingIceCreamScene::selectFlavourCellMenuCallFunc(engine::Ref* sender) {
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell) return;
    // Closed before the checks below, so the grid goes away even when the choice is refused.
    QBScrollView::removePopScrollView();
    const int number = cell->getTag();
    if (stage != Stage::ScoopWaiting || number < 1 || number > kFlavourCount) return;
    GameSharedService::getGameInstance()->iceCreamTasteIndex = number - 1;
    scooped = false;
    spreadPending = true;
    showFlavour(number);
}

void IC_FillingIceCreamScene::showFlavour(int number) {
    pictureNumber = number;
    engine::TextureCache& textures = engine::TextureCache::instance();
    const auto swap = [&](engine::Sprite* sprite, const char* prefix) {
        if (!sprite) return;
        // A picture that cannot be loaded leaves the sprite as it was. The ball needs no swap,
        // since scoopMoved picks its picture from pictureNumber when it is made.
        if (engine::Texture2D* texture = textures.addImage(ice(flavoured(prefix, number).c_str())))
            sprite->setTextureWithFullRect(texture);
    };
    swap(tubIceCream, "bjl_ys_");
    swap(filledCake, "bjl_bjl_");
    swap(filledCakeOverlay, "bjl_bjl_");
}
