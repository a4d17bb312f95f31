// CH_CakeHallScene: the shelf, the customer and the order, the hint arrows and the rebuild
// after a level-up.
#include "hall/CH_CakeHallScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/NotificationCenter.h"
#include "engine/data/SettingsStore.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "foundation/WVSpread.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/KRBonusMenuItem.h"
#include "hall/KR_BonusLayer.h"
#include "hall/CH_PrepareMaterialScene.h"
#include "hall/CK_StartScene.h"
#include "foundation/HallDigitLabels.h"
#include "foundation/GameNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// Builds the cake shelf screen, walks a random customer in and turns their order into the cake the
// next screen works on. scene() creates the layer, whose init fills it and its sibling layers,
// then attaches them and the tool bar; onEnter can therefore aim the hint arrows at the bar's
// items. The customer starts only after the transition, and the end of the walk picks the order,
// stores it in the shared game state and reveals the Next item. The cached level and customerKind
// steer most later steps. A level-up notification replaces the whole scene instead of patching it.
const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }

// "<pattern>" with the numbers filled in, from the hall folder.
const char* hallf(const char* pattern, int a, int b = 0) {
    // A pattern with a single %d simply ignores b, because surplus printf arguments are dropped.
    // With k = 3 and frame 2, "eye%d%d_11.png" becomes "eye32_11.png". Names are cut at 63
    // characters.
    char name[64];
    std::snprintf(name, sizeof name, pattern, a, b);
    return hall(name);
}

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

// Marks the lock among an icon's children, so that upgradeLevelRefresh can remove it and leave the
// name picture in place.
constexpr int kLockTag = 100;
constexpr float kTransitionSeconds = 0.3f;

// Eye offset, mouth offset and head drop of customer k = 1..8, in artwork pixels.
struct CustomerPoints {
    // Eye and mouth offsets run right and down from the head's top left corner. headDrop is the
    // height of the head's top edge above the body's top edge: 185 becomes 92.5 at unit scale 0.5.
    engine::Point eye;
    engine::Point mouth;
    float headDrop;
};
// Indexed by customerKind, 0 to 7, while the picture names use 1 to 8. The range drawn in
// initpepole must match the number of rows here.
constexpr CustomerPoints kCustomers[8] = {
    {{65, 120}, {97, 197}, 185}, {{65, 120}, {97, 197}, 185}, {{65, 65}, {97, 149}, 190},
    {{65, 100}, {97, 187}, 190}, {{65, 140}, {97, 217}, 230}, {{65, 140}, {97, 217}, 230},
    {{65, 170}, {97, 237}, 230}, {{65, 145}, {97, 230}, 230},
};

}  // namespace

// Returns null when the scene, the layer or the background cannot be made. The tool bar comes
// last, since it needs the layer as its delegate.
engine::Scene* CH_CakeHallScene::scene() {
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    CH_CakeHallScene* layer = CH_CakeHallScene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile(hall("ui_bg_1.jpg"));
    if (!scene || !layer || !background) return nullptr;
    scene->addChild(layer, 1);
    scene->addChild(background, -1);
    // These layers are siblings of the main layer, so each keeps its own scaling and depth. The
    // customer at 0 stands behind the shelf's layer at 1, and the hints at 6 lie over the tool bar
    // at 5.
    scene->addChild(layer->customerLayer.get(), 0);
    scene->addChild(layer->bonusLayer.get(), 4);
    scene->addChild(layer->hintLayer.get(), 6);

    CH_CommonTopToolBarLayer* bar = CH_CommonTopToolBarLayer::create(layer, true, false, false);
    // Has to be set before the scene is entered: onEnter returns early without a tool bar and
    // would leave both arrows unplaced.
    layer->toolBar = bar;
    scene->addChild(bar, 5);
    // Next stays hidden until there is an order to carry over; pepoleMoveEndCallBack shows it.
    bar->setNextItemVisble(false);
    bar->setMiniGameVisible(false);
    return scene;
}

// The new object starts with one reference. A failed init gives it back, which runs the destructor
// and its observer removal; a finished layer is autoreleased, so the caller must add it to a
// parent or retain it.
CH_CakeHallScene* CH_CakeHallScene::create() {
    auto* hallLayer = new CH_CakeHallScene();
    if (!hallLayer->init()) {
        hallLayer->release();
        return nullptr;
    }
    hallLayer->autorelease();
    return hallLayer;
}

// Registers the observers before init runs, so the destructor's removal has its counterpart even
// when init fails halfway.
CH_CakeHallScene::CH_CakeHallScene() {
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.addObserver(this, engine::notificationSelector(&CH_CakeHallScene::upgradeLevelRefresh),
                       gamekeys::kLevelUpRefresh, nullptr);
    centre.addObserver(this, engine::notificationSelector(&CH_CakeHallScene::coinsChangeRefresh),
                       gamekeys::kTopBarRefresh, nullptr);
    centre.addObserver(this, engine::notificationSelector(&CH_CakeHallScene::bonusButtonRefresh),
                       gamekeys::kBonusRefresh, nullptr);
}

// Without the removals the notification centre would keep pointers to a destroyed layer and call
// into it at the next level-up, coin or bonus message.
CH_CakeHallScene::~CH_CakeHallScene() {
    unschedule(engine::scheduleSelector(&CH_CakeHallScene::palyZhaYanAnimation));
    unschedule(engine::scheduleSelector(&CH_CakeHallScene::palySpeakAnimation));
    engine::NotificationCenter& centre = engine::NotificationCenter::instance();
    centre.removeObserver(this, gamekeys::kLevelUpRefresh);
    centre.removeObserver(this, gamekeys::kTopBarRefresh);
    centre.removeObserver(this, gamekeys::kBonusRefresh);
}

bool CH_CakeHallScene::init() {
    if (!QBIAPScene::init()) return false;
    WVAD::logFlurryEvent("CH_CakeHallScene");
    WVAD::showAD(false);

    designSize = kSizeDevice;
    setTouchEnabled(true);
    // -1 means no customer yet. onEnterTransitionDidFinish tests it to start the customer once,
    // and the blink and speech steps do nothing while it is negative.
    customerKind = -1;
    order = -1;
    // Positions are written in pixels of the large artwork. With the small pictures they are
    // halved, so a step of 106 becomes 53.
    unitScale = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    const float W = designSize.width;

    customerLayer = engine::Layer::create();
    hintLayer = engine::Layer::create();
    bonusLayer = engine::Layer::create();
    cakeIcons = engine::Array::create();
    if (!customerLayer || !hintLayer || !bonusLayer || !cakeIcons) return false;
    QBUtilities::scaleLayerToLeftTop(bonusLayer.get(), designSize);
    QBUtilities::scaleLayerToMiddleBottom(this, designSize);
    QBUtilities::scaleLayerToMiddleBottom(customerLayer.get(), designSize);
    QBUtilities::scaleLayerToMiddleBottom(hintLayer.get(), designSize);

    shelf = engine::Sprite::create(hall("ui_zz_1.png"));
    // The shelf is required, because its size places the side pieces, the "more" button and the
    // customer's feet. The side pieces are optional and merely left out when their pictures fail
    // to load.
    if (!shelf) return false;
    shelf->setAnchorPoint(engine::Point(0.5f, 0));
    shelf->setPosition(W / 2, 0);
    addChild(shelf, 4);
    const engine::Size shelfSize = shelf->getContentSize();
    if (engine::Sprite* side = engine::Sprite::create(hall("ui_zz_2.png"))) {
        side->setAnchorPoint(engine::Point(1, 0));
        // Anchored at its bottom right corner, so it ends exactly where the shelf begins. For a
        // width of 1000 and a shelf of 800 that is x = 500 - 400 = 100.
        side->setPosition(W / 2 - shelfSize.width / 2, 0);
        addChild(side, 4);
    }
    if (engine::Sprite* side = engine::Sprite::create(hall("ui_zz_3.png"))) {
        side->setAnchorPoint(engine::Point(0, 0));
        side->setPosition(W / 2 + shelfSize.width / 2, 0);
        addChild(side, 4);
    }

    // Needs the finished shelf, since the icons become its children.
    initCakes();

    // Fills both members through their addresses. The anchor is the middle of the top edge, so an
    // arrow hangs below the point it is given; onEnter supplies the real position once the tool
    // bar exists.
    for (engine::Sprite** arrow : {&nextHintArrow, &levelUpHintArrow}) {
        *arrow = engine::Sprite::create(hall("ts_tishijiantou.png"));
        // A missing picture leaves the member null, and the later uses test for that.
        if (!*arrow) continue;
        (*arrow)->setAnchorPoint(engine::Point(0.5f, 1));
        (*arrow)->setPosition(0, 0);
        (*arrow)->setVisible(false);
        hintLayer->addChild(*arrow, 10);
    }

    bonusItem = KRBonusMenuItem::create(QBUtilities::getBonusPath("b1.png"), QBUtilities::getBonusPath("b2.png"),
                                        QBUtilities::getBonusPath("b3.png"), this,
                                        engine::menuSelector(&CH_CakeHallScene::showBonusLayer));
    if (bonusItem) {
        const engine::Size size = bonusItem->getContentSize();
        bonusItem->setPosition(size.width / 2, designSize.height - size.height / 2 - 120 * sizeScale);
        if (engine::Menu* menu = engine::Menu::createWithItem(bonusItem)) {
            menu->setAnchorPoint(engine::Point(0, 0));
            // With the menu at the origin, the item's own position counts from the layer's corner.
            menu->setPosition(0, 0);
            bonusLayer->addChild(menu, 10);
        }
    }

    engine::MenuItemImage* more = engine::MenuItemImage::create(
        QBUtilities::getUICommonPath("ui_btnn_1.png"), QBUtilities::getUICommonPath("ui_btnn_2.png"),
        this, engine::menuSelector(&CH_CakeHallScene::toMore));
    if (more) {
        if (engine::Menu* menu = engine::Menu::createWithItem(more)) {
            const engine::Size size = more->getContentSize();
            menu->setPosition(size.width / 2,
                              shelf->getPositionY() + shelfSize.height + size.height / 2);
            addChild(menu);
        }
    }
    return true;
}

// Lays the catalogue out on the shelf and reads the level that chooseOrder and coinsChangeRefresh
// use later. A cake or icon that cannot be loaded is skipped and leaves its place empty.
void CH_CakeHallScene::initCakes() {
    const float u = unitScale;
    level = store().getIntegerForKey(gamekeys::kLevel, 1);
    engine::Array* cakes = GameSharedService::getGameInstance()->cakesArray.get();
    const int count = cakes ? static_cast<int>(cakes->count()) : 0;
    for (int i = 0; i < count; ++i) {
        CH_CakeInfo* cake = QBUtilities::getCakeByIndex(i);
        if (!cake) continue;
        engine::Sprite* icon = engine::Sprite::create(hall(cake->getIconName().c_str()));
        if (!icon) continue;
        // Five icons to a row, rows going down. Cake i = 7 falls in column 2 of row 1: x = 212u +
        // 104u = 316u and y = 364u - 95u = 269u.
        icon->setPosition(106 * u * static_cast<float>(i % 5) + 104 * u,
                          364 * u - 95 * u * static_cast<float>(i / 5));
        shelf->addChild(icon);
        const engine::Size is = icon->getContentSize();
        if (engine::Sprite* name = engine::Sprite::create(hall(cake->getNameIcon().c_str()))) {
            name->setAnchorPoint(engine::Point(0.5f, 0));
            name->setPosition(is.width / 2, 0);
            icon->addChild(name);
        }
        // A cake opens at its unlock level itself: with unlock level 4, level 3 shows it grey with
        // a lock and level 4 shows it plain.
        if (level < cake->getUnlockLevel()) {
            icon->setColor(engine::Color3B{150, 150, 150});
            if (engine::Sprite* lock = engine::Sprite::create(hall("ui_lock_lv.png"))) {
                lock->setAnchorPoint(engine::Point(0.5f, 0));
                lock->setPosition(is.width / 2, 0);
                icon->addChild(lock, 0, kLockTag);
                const engine::Size ls = lock->getContentSize();
                if (KRImageLabelSprite* digits = createHallDigitLabel("ui_level_%d.png", 0)) {
                    digits->setAnchorPoint(engine::Point(0, 0.5f));
                    digits->setTextWithSpace(
                        QBUtilities::convertIntToString(cake->getUnlockLevel()).c_str(), -4 * u,
                        KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft);
                    digits->setPosition(0.625f * ls.width, ls.height / 2);
                    lock->addChild(digits);
                }
            }
        }
        cakeIcons->addObject(icon);
    }
}

// Looks up the price of the following level, so level 3 asks for the cost of level 4. The callers
// exclude the top level first. Enough coins alone do not suffice: the kTipLevel1 flag must be set
// too, the same flag without which onEnter hides the level-up item.
bool CH_CakeHallScene::canAffordNextLevel(int forLevel) const {
    return QBUtilities::getMyCoins() >= QBUtilities::getLevelUpNeedCoins(forLevel + 1) &&
           store().getBoolForKey(gamekeys::kTipLevel1, false);
}

// Hangs the arrow below a tool bar item and makes it bob. The item must already have a parent, and
// its anchor must be vertically centred for the half-height step to reach its bottom edge.
void CH_CakeHallScene::placeHintArrow(engine::Sprite* arrow, engine::Node* item) {
    if (!arrow || !item || !item->getParent()) return;
    const engine::Point bottom =
        item->getPosition() - engine::Point(0, item->getContentSize().height / 2);
    // Arrow and item live in layers with different scales and origins, so the point goes through
    // world coordinates instead of being copied.
    arrow->setPosition(hintLayer->convertToNodeSpace(item->getParent()->convertToWorldSpace(bottom)));
    // onEnter can run again for the same scene. Without this a second endless bob would be added
    // to the first, and the arrow would move by both.
    arrow->stopAllActions();
    const float rise = 25 * unitScale;
    // The two moves cancel out, so the arrow does not drift over the repeats. One cycle lasts 0.4
    // + 0.2 + 0.4 = 1 second.
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.4f, engine::Point(0, rise)), engine::DelayTime::create(0.2f),
         engine::MoveBy::create(0.4f, engine::Point(0, -rise))})));
}

void CH_CakeHallScene::onEnter() {
    QBIAPScene::onEnter();
    const int current = store().getIntegerForKey(gamekeys::kLevel, 1);
    if (!toolBar) return;
    if (!store().getBoolForKey(gamekeys::kTipLevel1, false)) toolBar->setVisbleLeveUp(false);
    placeHintArrow(nextHintArrow, toolBar->getNextItem());
    // At the top level there is nothing left to buy, so the arrow is neither placed nor shown.
    if (current < gamekeys::kMaxLevel && levelUpHintArrow) {
        placeHintArrow(levelUpHintArrow, toolBar->getLevelUpItem());
        levelUpHintArrow->setVisible(canAffordNextLevel(current));
    }
}

// Waits for the slide to end so that the walk-in is seen in full. The -1 test keeps a second entry
// from adding another customer.
void CH_CakeHallScene::onEnterTransitionDidFinish() {
    QBIAPScene::onEnterTransitionDidFinish();
    if (customerKind == -1) initpepole();
}

// Draws from a to b, both included, by taking 0 to b and drawing again while the value is below a.
// For 3 to 5 it draws 0 to 5 and rejects 0, 1 and 2. A reversed range yields a. The bounds must
// not be negative: b = -1 would make the divisor zero.
int CH_CakeHallScene::createRandomInt(int a, int b) {
    if (b < a) return a;
    const auto bound = static_cast<std::uint32_t>(b) + 1u;
    std::uint32_t value = engine::Random::arc4random() % bound;
    while (static_cast<int>(value) < a || static_cast<int>(value) > b)
        value = engine::Random::arc4random() % bound;
    return static_cast<int>(value);
}

// --- the customer -----------------------------------------------------------------------

void CH_CakeHallScene::initpepole() {
    const float u = unitScale;
    customerKind = createRandomInt(0, 7);
    const int k = customerKind + 1;
    const CustomerPoints& points = kCustomers[customerKind];
    // The feet stand a little below the shelf's top edge, where the shelf's layer covers them.
    const float standY = shelf->getContentSize().height - 24 * u;

    body = engine::Sprite::create(hallf("body%d_11.png", k));
    if (!body) return;
    const engine::Size bs = body->getContentSize();
    body->setAnchorPoint(engine::Point(0.5f, 0));
    // The anchor is the middle of the bottom edge, so the body starts with its right edge at x =
    // 0, just outside the left side of the design area.
    body->setPosition(-bs.width / 2, standY);
    customerLayer->addChild(body, -1);

    head = engine::Sprite::create(hallf("head%d_04.png", k));
    if (head) {
        head->setAnchorPoint(engine::Point(0.5f, 1));
        head->setPosition(bs.width / 2, bs.height + points.headDrop * u);
        body->addChild(head, 1);
        const float hh = head->getContentSize().height;
        eye = engine::Sprite::create(hallf("eye%d%d_11.png", k, 1));
        if (eye) {
            eye->setAnchorPoint(engine::Point(0, 1));
            // Offsets count down from the head's top while positions count up from its bottom,
            // hence the subtraction. Customer 1 at unit scale 0.5 gets x = 32.5 and y = head
            // height - 60.
            eye->setPosition(points.eye.x * u, hh - points.eye.y * u);
            head->addChild(eye, 1);
        }
        mouth = engine::Sprite::create(hallf("mouse%d_14.png", k));
        if (mouth) {
            mouth->setAnchorPoint(engine::Point(0, 1));
            mouth->setPosition(points.mouth.x * u, hh - points.mouth.y * u);
            head->addChild(mouth, 1);
        }
    }

    // Called directly for an immediate blink, since the schedule waits one interval before its
    // first call. That interval, 3, 4 or 5 seconds, is drawn once per customer.
    palyZhaYanAnimation(0);
    schedule(engine::scheduleSelector(&CH_CakeHallScene::palyZhaYanAnimation),
             static_cast<float>(engine::Random::lrand48() % 3 + 3));

    // Walks to the middle in four hops, then calls pepoleMoveEndCallBack, which does everything
    // that depends on the customer having arrived.
    body->runAction(engine::Sequence::create(
        {engine::JumpTo::create(kJumpSeconds, engine::Point(designSize.width / 2, standY), -10 * u, 4),
         engine::CallFunc::create(this,
                                  engine::callfuncSelector(&CH_CakeHallScene::pepoleMoveEndCallBack))}));
}

// Three frames of 0.2 seconds take 0.6 seconds, well under the shortest interval of 3, so one
// blink ends before the next begins. Restoring the original frame puts the eye back to the picture
// it had before.
void CH_CakeHallScene::palyZhaYanAnimation(float) {
    if (!eye || customerKind < 0) return;
    const int k = customerKind + 1;
    engine::Animation* blink = engine::Animation::create();
    for (int frame = 1; frame <= 3; ++frame) blink->addSpriteFrameWithFileName(hallf("eye%d%d_11.png", k, frame));
    blink->setDelayPerUnit(0.2f);
    blink->setRestoreOriginalFrame(true);
    if (engine::Animate* animate = engine::Animate::create(blink)) eye->runAction(animate);
}

void CH_CakeHallScene::palySpeakAnimation(float) {
    if (!mouth || customerKind < 0) return;
    const int k = customerKind + 1;
    // Three or four pairs give 6 or 8 frames, 1.2 or 1.6 seconds of speech. This must stay below
    // the shortest speech interval of 2 seconds, or two animations would run on the mouth
    // together.
    const long pairs = engine::Random::lrand48() % 2 + 3;
    engine::Animation* speak = engine::Animation::create();
    for (long i = 0; i < pairs; ++i) {
        speak->addSpriteFrameWithFileName(hallf("mouse%d_14_2.png", k));
        speak->addSpriteFrameWithFileName(hallf("mouse%d_14_3.png", k));
    }
    speak->setDelayPerUnit(0.2f);
    // The last speaking frame is left in place here, because speakEnd sets the resting mouth right
    // after the animation.
    speak->setRestoreOriginalFrame(false);
    engine::Animate* animate = engine::Animate::create(speak);
    if (!animate) return;
    mouth->runAction(engine::Sequence::create(
        {animate, engine::CallFunc::create(this, engine::callfuncSelector(&CH_CakeHallScene::speakEnd))}));
}

void CH_CakeHallScene::speakEnd() {
    if (!mouth || customerKind < 0) return;
    if (engine::Texture2D* rest =
            engine::TextureCache::instance().addImage(hallf("mouse%d_14.png", customerKind + 1)))
        mouth->setTexture(rest);
}

// Picks a 0-based cake index. The cake at the player's level is ordered until its made flag is
// set; afterwards the order is random among the cakes up to that level. At level 4 that means
// index 3 first, then 0 to 3.
int CH_CakeHallScene::chooseOrder() const {
    // The rule reads the cake at the player's level, so keep the level inside the catalogue.
    engine::Array* cakes = GameSharedService::getGameInstance()->cakesArray.get();
    const int count = cakes ? static_cast<int>(cakes->count()) : 0;
    // An empty catalogue must leave here, as clamp needs an upper bound that is not below 1.
    if (count == 0) return 0;
    // With 10 cakes, level 12 counts as 10 and the order comes from indexes 0 to 9.
    const int L = std::clamp(level, 1, count);
    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(L - 1);
    const bool made = cake && store().getBoolForKey(cake->getMakeKeyName(), false);
    if (!made) return L - 1;
    return L < 2 ? 0 : createRandomInt(0, L - 1);
}

void CH_CakeHallScene::pepoleMoveEndCallBack() {
    if (head && mouth) {
        bubble = engine::Sprite::create(hall("ui_tipPop.png"));
        if (bubble) {
            bubble->setAnchorPoint(engine::Point(0, 0));
            const engine::Size ms = mouth->getContentSize();
            // The mouth is anchored at its top left corner, so this point is the middle of its
            // right edge, where the bubble's bottom left corner goes.
            bubble->setPosition(mouth->getPositionX() + ms.width, mouth->getPositionY() - ms.height / 2);
            bubble->setScale(0.8f);
            head->addChild(bubble, 3);
            bubble->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::ScaleTo::create(1.5f, 0.5f), engine::ScaleTo::create(1.5f, 0.8f)})));
        }
    }

    // Chosen even when no bubble could be made, because the next screen depends on the order and
    // not on its picture.
    order = chooseOrder();
    // The shared value counts from 1: order 0 is stored as 1.
    GameSharedService::getGameInstance()->cakeType = order + 1;

    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(order);
    if (bubble && cake) {
        if (engine::Sprite* icon = engine::Sprite::create(hall(cake->getIconName().c_str()))) {
            const engine::Size bs = bubble->getContentSize();
            icon->setPosition(0.525f * bs.width, 0.643f * bs.height);
            // The icon starts transparent for its fade-in; the name picture below gets a fade of
            // its own with the same length, so both appear together.
            icon->setOpacity(0);
            bubble->addChild(icon);
            icon->runAction(engine::FadeIn::create(0.2f));
            if (engine::Sprite* name = engine::Sprite::create(hall(cake->getNameIcon().c_str()))) {
                name->setAnchorPoint(engine::Point(0.5f, 0));
                name->setPosition(icon->getContentSize().width / 2, 0);
                name->setOpacity(0);
                icon->addChild(name);
                name->runAction(engine::FadeIn::create(0.2f));
            }
        }
    }

    // The customer speaks at once, then again at an interval of 2, 3 or 4 seconds drawn here.
    palySpeakAnimation(0);
    schedule(engine::scheduleSelector(&CH_CakeHallScene::palySpeakAnimation),
             static_cast<float>(engine::Random::lrand48() % 3 + 2));

    // Only now is cakeType written, so the player cannot move on through this item before an order
    // exists.
    if (toolBar) toolBar->setNextItemVisble(true);
    if (nextHintArrow) nextHintArrow->setVisible(true);
}

// --- observers and buttons ----------------------------------------------------------------

void CH_CakeHallScene::coinsChangeRefresh(engine::Ref*) {
    // The level read when the shelf was built: a rebuild follows every level-up.
    if (level >= gamekeys::kMaxLevel || !levelUpHintArrow) return;
    // Works in both directions: the arrow also disappears when spending leaves too few coins.
    levelUpHintArrow->setVisible(canAffordNextLevel(level));
}

// Takes the opened locks off the outgoing shelf, then slides in a newly built scene, which reads
// the new level and brings a new customer. When that scene cannot be made, the present one stays.
void CH_CakeHallScene::upgradeLevelRefresh(engine::Ref*) {
    const int current = store().getIntegerForKey(gamekeys::kLevel, 1);
    if (cakeIcons) {
        for (std::size_t i = 0; i < cakeIcons->count(); ++i) {
            auto* icon = static_cast<engine::Sprite*>(cakeIcons->objectAtIndex(i));
            CH_CakeInfo* cake = QBUtilities::getCakeByIndex(static_cast<int>(i));
            // Only the lock goes; the grey tint stays on this icon, and the rebuilt shelf shows
            // the cake in full colour.
            if (icon && cake && current >= cake->getUnlockLevel()) icon->removeChildByTag(kLockTag);
        }
    }
    if (current >= gamekeys::kMaxLevel && levelUpHintArrow) levelUpHintArrow->setVisible(false);
    if (engine::Scene* next = CH_CakeHallScene::scene())
        if (auto* slide = engine::TransitionSlideIn::createFromRight(kTransitionSeconds, next))
            engine::Director::getInstance()->replaceScene(slide);
}

void CH_CakeHallScene::bonusButtonRefresh(engine::Ref*) {
    if (!bonusItem) return;
    const int taken = store().getIntegerForKey(gamekeys::kBonusTimes, 0);
    // From a count of 10 on the button is removed for the rest of this scene. Clearing the pointer
    // makes later bonus notifications return at the top.
    if (taken > 9) {
        bonusItem->removeFromParentAndCleanup(true);
        bonusItem = nullptr;
        QBUtilities::sendLifeFullNotification(86400);
        return;
    }
    bonusItem->setEnabled(false);
    // Below that limit the button is only disabled. A count of 0 passes 3600, a count of 1 to 9
    // passes 86400.
    QBUtilities::sendLifeFullNotification(taken == 0 ? 3600 : 86400);
}

void CH_CakeHallScene::showBonusLayer(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    KR_BonusLayer* layer = KR_BonusLayer::create();
    // Depth 50 puts the bonus layer above everything scene() adds, whose highest depth is 6.
    if (running && layer) running->addChild(layer, 50);
}

// Moves forward, so the shop enters from the right, while onToolBarClickBack brings the start
// scene in from the left. If the target scene or the transition cannot be made, the player stays
// here.
void CH_CakeHallScene::onToolBarClickNext() {
    if (engine::Scene* shop = CH_PrepareMaterialScene::scene())
        if (auto* slide = engine::TransitionSlideIn::createFromRight(kTransitionSeconds, shop))
            engine::Director::getInstance()->replaceScene(slide);
}

void CH_CakeHallScene::onToolBarClickBack() {
    if (engine::Scene* start = CK_StartScene::scene())
        if (auto* slide = engine::TransitionSlideIn::createFromLeft(kTransitionSeconds, start))
            engine::Director::getInstance()->replaceScene(slide);
}

void CH_CakeHallScene::toMore(engine::Ref*) {
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    WVSpread::showMoreApp();
}
