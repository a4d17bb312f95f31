// CH_PrepareMaterialScene: the need list and board, buying and the flight to the board,
// the board's up/down moves over a modal layer, the tip arrow and tutorial, the dispatch.
#include "hall/CH_PrepareMaterialScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionSlideIn.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/CH_CakeNeedMaterialOb.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameNames.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBPopLayer.h"
#include "foundation/QBUtilities.h"
#include "foundation/WVAD.h"
#include "hall/CH_CakeHallScene.h"
#include "hall/CH_CoinsNotEnoughDialog.h"
#include "hall/CH_CommonTopToolBarLayer.h"
#include "hall/CH_MaterialScrollView.h"
#include "foundation/HallDigitLabels.h"
#include "hall/RecipeDispatch.h"

#include <cstdio>

namespace {

const char* hall(const char* file) { return QBUtilities::getCakeHallPath(file); }
engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

constexpr float kTransitionSeconds = 0.3f;
// Gives the height of the needed section. It has to equal the 4 by which initCakeMaterials places
// the cells, or the section below would start at the wrong row.
constexpr int kCellsPerRowOnBoard = 4;
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kBlack3{0, 0, 0};

// The pattern must take exactly one int: "/%d" with 3 gives "/3". The 32 bytes are ample for a
// number with a sign and a slash; anything longer would be cut off, not overrun.
std::string decimal(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The tutorial counts as running until its flag is stored as true; a fresh install has no such
// entry and reads false. The picker's ccTouchEnded tests the same key, so the two have to change
// together.
bool tutorialRuns() { return !store().getBoolForKey(gamekeys::kTipLevel1, false); }

// Moves the node under another parent without moving it on the screen.
void reparentKeepingPlace(engine::Node* node, engine::Node* newParent, int z) {
    if (!node || !newParent) return;
    // Between leaving the old parent and joining the new one, the node may have no other owner.
    engine::KeepAlive keep(node);
    engine::Point world = node->getPosition();
    if (engine::Node* parent = node->getParent()) {
        // Taken while the node still has its parent, whose space the position belongs to. A node
        // without a parent has its position read as a screen point.
        world = parent->convertToWorldSpace(node->getPosition());
        node->removeFromParentAndCleanup(false);
    }
    node->setPosition(newParent->convertToNodeSpace(world));
    newParent->addChild(node, z);
}

// A point of one node's space in another's.
engine::Point pointIn(engine::Node* to, engine::Node* from, const engine::Point& p) {
    return to->convertToNodeSpace(from->convertToWorldSpace(p));
}

}  // namespace

// --- building ---------------------------------------------------------------------------

engine::Scene* CH_PrepareMaterialScene::scene() {
    // Done before anything is built, so that pictures loaded for this scene are not among those
    // swept out.
    engine::TextureCache::instance().removeUnusedTextures();
    engine::Scene* scene = engine::Scene::create();
    CH_PrepareMaterialScene* shop = CH_PrepareMaterialScene::create();
    QBBgLayer* background = QBBgLayer::layerWithFile(hall("ui_gwbg.jpg"));
    if (!scene || !shop || !background) return nullptr;
    // The z-orders stack the scene: background -1, picker 0, shop and tool bar 1, tip arrow 2,
    // resting board 4, the modal layer with the raised board 5, and flying pictures 6, above all
    // the rest.
    scene->addChild(shop, 1);
    scene->addChild(background, -1);
    scene->addChild(shop->popupHost.get(), 5);
    scene->addChild(shop->boardLayer.get(), 4);
    scene->addChild(shop->arrowLayer.get(), 2);

    // The picker asks the shop for its cell count, row length and cell size while it is being
    // created, so these must be set before the next line.
    shop->initScrollViewInfo();
    shop->pickerHost = CH_MaterialScrollView::showPopupScrollViewWithDelegate(shop);
    if (!shop->pickerHost) return nullptr;
    scene->addChild(shop->pickerHost, 0);

    CH_CommonTopToolBarLayer* bar = CH_CommonTopToolBarLayer::create(shop, true, false, false);
    shop->toolBar = bar;
    scene->addChild(bar, 1);
    // The way on stays hidden until showNext finds the shopping done.
    bar->setNextItemVisble(false);
    bar->setMiniGameVisible(false);

    scene->addChild(shop->flyLayer.get(), 6);
    return scene;
}

CH_PrepareMaterialScene* CH_PrepareMaterialScene::create() {
    return engine::createObject<CH_PrepareMaterialScene>();
}

// Takes back the one-shot timers, which could otherwise still call into the destroyed shop.
CH_PrepareMaterialScene::~CH_PrepareMaterialScene() {
    unschedule(engine::scheduleSelector(&CH_PrepareMaterialScene::nextScene));
    unschedule(engine::scheduleSelector(&CH_PrepareMaterialScene::cakeMaterialsCallback));
}

bool CH_PrepareMaterialScene::init() {
    if (!QBIAPScene::init()) return false;
    WVAD::logFlurryEvent("CH_PrepareMaterialScene");
    WVAD::showAD(false);
    loadCommonCB();

    layoutSize = kSizeDevice;
    boardUp = false;
    pickerFrozen = false;
    setTouchEnabled(true);
    // A borrowed pointer to the game's own catalogue. Its order fixes the position numbers used
    // for the board cells, the picker cells and their tags.
    materials = GameSharedService::getGameInstance()->materialsArray.get();
    hiResFactor = QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;

    popupHost = engine::Layer::create();
    boardLayer = engine::Layer::create();
    arrowLayer = engine::Layer::create();
    flyLayer = engine::Layer::create();
    boardCells = engine::Array::create();
    pickerCells = engine::Array::create();
    needList = engine::Array::create();
    if (!popupHost || !boardLayer || !arrowLayer || !flyLayer) return false;
    // popupHost is left out here: raiseBoard fits it to the top of the screen each time it puts
    // the board there.
    QBUtilities::scaleLayerToMiddleBottom(this, layoutSize);
    QBUtilities::scaleLayerToMiddleBottom(boardLayer.get(), layoutSize);
    QBUtilities::scaleLayerToMiddleBottom(arrowLayer.get(), layoutSize);
    QBUtilities::scaleLayerToMiddleBottom(flyLayer.get(), layoutSize);

    // Fills boardLayer, needList and boardCells and reads materials and hiResFactor, so it has to
    // follow all of the above.
    initCakeMaterials();

    tipArrow = engine::Sprite::create(hall("ts_tishijiantou.png"));
    if (tipArrow) {
        // Anchored at its top middle, the arrow hangs below the point it is set to, which is the
        // foot of a cell or of the next button.
        tipArrow->setAnchorPoint(engine::Point(0.5f, 1));
        arrowLayer->addChild(tipArrow, 10);
    }
    return true;
}

// 25 cells at 4 to a shelf make 7 shelves, the last with a single cell. The size is meant for a
// window 320 wide; the picker scales it up for high-resolution images.
void CH_PrepareMaterialScene::initScrollViewInfo() {
    pickerCellSize = engine::Size(80, 90);
    pickerCellTagBase = kCellTagBase;
    pickerCellCount = 25;
    pickerCellsPerRow = 4;
}

// Positions count from 0, while a material's own index counts from 1, hence the "- 1" wherever a
// need is looked up here. A negative position or a missing catalogue gives null.
CH_CakeMaterialInfo* CH_PrepareMaterialScene::materialAt(int position) const {
    if (!materials || position < 0) return nullptr;
    return dynamic_cast<CH_CakeMaterialInfo*>(materials->objectAtIndex(static_cast<std::size_t>(position)));
}

// The stock lives in the settings store under the material's key; a material never bought, or a
// null one, counts as 0.
int CH_PrepareMaterialScene::ownedCount(const CH_CakeMaterialInfo* material) const {
    return material ? store().getIntegerForKey(material->getKeyName(), 0) : 0;
}

// Takes the material's own number, counted from 1, not its catalogue position. A result of 0 means
// that the cake does not use it.
int CH_PrepareMaterialScene::needOf(int materialNumber) const {
    for (const auto& object : needList->items()) {
        auto* need = static_cast<CH_CakeNeedMaterialOb*>(object.get());
        if (need->materialIndex == materialNumber) return need->needNum;
    }
    return 0;
}

// Works in two passes over the catalogue. The first builds the need list, whose length decides how
// many rows the needed section takes; the second can then place needed materials above the
// dividing line and all others below it. It appends to needList and boardCells, so it is meant to
// run once.
void CH_PrepareMaterialScene::initCakeMaterials() {
    const float d = hiResFactor;
    const float W = layoutSize.width;
    const float H = layoutSize.height;

    materialBoard = KRTouchableSprite::spriteWithFileName(hall("ui_slb.png"));
    if (!materialBoard) return;
    materialBoard->setDelegate(this);
    boardLayer->addChild(materialBoard, 1);
    // The board changes parents whenever it goes up or comes down, and its touch handler has to
    // outlast those moves. onExit turns the setting round for the real departure.
    materialBoard->setMoveDelelgateOnExit(false);
    // The priority of the modal pop-up layers, so that the board can still be touched while it
    // lies over one.
    materialBoard->setTouchableSpritePriority(QBUI::kPopLayerTouchPriority);
    materialBoard->setPosition(0.5f * W, 0.3f * H);
    // The position is the board's top edge: at rest the edge is at 0.3 of the layout's height and
    // the board hangs down from there. raiseBoard and lowerBoard aim this same point.
    materialBoard->setAnchorPoint(engine::Point(0.5f, 1));
    const engine::Size boardSize = materialBoard->getContentSize();

    const float rowStep = 108 * d;
    const float columnStep = 130 * d;
    const float x0 = 186 * d;
    const float yTop = 810 * d;
    // Cut to a whole font size: 18 with high-resolution images, 9 without.
    const float f = static_cast<float>(static_cast<int>(18 * d));

    // The need list, in catalogue order.
    CH_CakeInfo* cake = QBUtilities::getCakeByIndex(GameSharedService::getGameInstance()->cakeType - 1);
    const int materialCount = materials ? static_cast<int>(materials->count()) : 0;
    for (int i = 0; i < materialCount; ++i) {
        CH_CakeMaterialInfo* material = materialAt(i);
        // Without a cake the need list stays empty; all materials then land in the lower section
        // and nothing counts as lacking.
        if (!material || !cake || !cake->materials) continue;
        // The recipe names a material once for each unit it takes, so the amount is the number of
        // mentions: an index found twice gives a need of 2.
        int uses = 0;
        for (const auto& object : cake->materials->items()) {
            auto* used = static_cast<CH_CakeMaterialInfo*>(object.get());
            if (used->getIndex() == material->getIndex()) ++uses;
        }
        if (uses == 0) continue;
        CH_CakeNeedMaterialOb* need = CH_CakeNeedMaterialOb::create();
        need->materialIndex = material->getIndex();
        need->needNum = uses;
        needList->addObject(need);
    }
    const int e = static_cast<int>(needList->count());
    const int neededRows = (e + kCellsPerRowOnBoard - 1) / kCellsPerRowOnBoard;
    // The height of the first row of unneeded materials. With d 1 and 6 needed materials, 2 rows
    // are taken: 810 - 2 * 108 = 594.
    const float yLow = yTop - static_cast<float>(neededRows) * rowStep;

    if (engine::Sprite* line = engine::Sprite::create(hall("hall_line.png"))) {
        float gq = 0;
        // Loaded for its height alone, which sets how far the line lies above the lower section; a
        // missing picture counts as 0.
        if (engine::Texture2D* t = engine::TextureCache::instance().addImage(hall("hall_gq.png")))
            gq = t->getContentSize().height;
        line->setPosition(boardSize.width / 2, yLow + 0.7f * gq);
        materialBoard->addChild(line);
    }

    // Each section counts its own cells, so each fills from its upper left without gaps. With d 1,
    // the fifth needed material has the count 4: column 0, row 1, at x 186 and y 702.
    int neededSoFar = 0;
    int otherSoFar = 0;
    for (int i = 0; i < materialCount; ++i) {
        CH_CakeMaterialInfo* material = materialAt(i);
        if (!material) continue;
        const int need = needOf(material->getIndex());
        const int owned = ownedCount(material);
        engine::Sprite* cell = nullptr;
        if (need >= 1) {
            cell = engine::Sprite::create(hall("hall_yq.png"));
            if (cell)
                cell->setPosition(x0 + static_cast<float>(neededSoFar % 4) * columnStep,
                                  yTop - static_cast<float>(neededSoFar / 4) * rowStep);
            // Counted even when the picture failed to load, so the cells after it keep their
            // places.
            ++neededSoFar;
        } else {
            cell = engine::Sprite::create(hall("hall_gq.png"));
            if (cell)
                cell->setPosition(x0 + static_cast<float>(otherSoFar % 4) * columnStep,
                                  yLow - static_cast<float>(otherSoFar / 4) * rowStep);
            ++otherSoFar;
        }
        if (!cell) continue;
        const engine::Size cs = cell->getContentSize();
        // The two labels meet at the cell's upper right corner: the need starts there and runs
        // right, the stock ends there. Together they read as one figure, such as 2/3.
        if (engine::Label* needLabel =
                engine::Label::create(decimal("/%d", need), "Helvetica-Bold", f, engine::Size(2 * f, f),
                                      engine::TextHAlignment::Left, engine::TextVAlignment::Top)) {
            needLabel->setColor(kBlack3);
            needLabel->setAnchorPoint(engine::Point(0, 1));
            needLabel->setPosition(cs.width, cs.height);
            cell->addChild(needLabel, 1);
        }
        if (engine::Label* ownedLabel =
                engine::Label::create(decimal("%d", owned), "Helvetica-Bold", f, engine::Size(3 * f, f),
                                      engine::TextHAlignment::Right, engine::TextVAlignment::Top)) {
            ownedLabel->setAnchorPoint(engine::Point(1, 1));
            ownedLabel->setPosition(cs.width, cs.height);
            // Red is for a needed material that is still short; one that is not needed is green
            // even at a stock of 0.
            ownedLabel->setColor(need >= 1 && owned < need ? kRed : kGreen);
            // The tag lets buySucceedRefresh find the label again to raise the number.
            cell->addChild(ownedLabel, 1, kOwnedLabelTag);
        }
        if (need >= 1 && owned >= need) addCheckMark(cell);
        if (engine::Sprite* picture = engine::Sprite::create(hall(material->getImageName().c_str()))) {
            picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
            picture->setScale(0.4f);
            picture->setPosition(cs.width / 2, cs.height / 2);
            // flyToBoard finds this picture by its tag and takes its place and scale as the
            // flight's goal.
            cell->addChild(picture, 1, kBoardPictureTag);
        }
        cell->setTag(kCellTagBase + i);
        // Added in catalogue order whichever section the cell is in, since buySucceedRefresh and
        // flyToBoard look cells up by catalogue position, not by place on the board.
        boardCells->addObject(cell);
        materialBoard->addChild(cell, 0);
    }

    // Put off by a moment so that the handlers of the scene being built are registered first and
    // the board can then go ahead of them.
    scheduleOnce(engine::scheduleSelector(&CH_PrepareMaterialScene::cakeMaterialsCallback), 0.01f);
}

// Adds a new mark at each call, so callers must ask once per cell: when the board is built with
// enough in stock, or at the purchase that reaches the need.
void CH_PrepareMaterialScene::addCheckMark(engine::Node* cell) {
    if (engine::Sprite* check = engine::Sprite::create(hall("ui_dgt.png"))) {
        check->setAnchorPoint(engine::Point(0.5f, 0));
        check->setPosition(cell->getContentSize().width, 0);
        cell->addChild(check, 1);
    }
}

// Puts the board first among the handlers of its priority, ahead of the menus and modal
// layers registered before it.
void CH_PrepareMaterialScene::cakeMaterialsCallback(float) {
    if (!materialBoard) return;
    materialBoard->unregisterWithTouchDispatcher();
    materialBoard->registerWithTouchDispatcher();
}

// --- picker cells -----------------------------------------------------------------------

int CH_PrepareMaterialScene::numberOfCellInScrollView(CH_MaterialScrollView*) { return pickerCellCount; }
int CH_PrepareMaterialScene::numberOfCellInARow(CH_MaterialScrollView*) { return pickerCellsPerRow; }
engine::Size CH_PrepareMaterialScene::sizeOfCellInScrollView(CH_MaterialScrollView*) {
    return pickerCellSize;
}

// Called twice per cell, at 1.0 for the normal look and 1.3 for the pressed one. The price tag,
// coin and digits are children and grow with the picture. A missing tag gives the plain picture, a
// missing coin just the digits; without the picture itself there is no cell.
engine::Sprite* CH_PrepareMaterialScene::makeCellPicture(const CH_CakeMaterialInfo* material,
                                                         float scale) {
    engine::Sprite* picture = engine::Sprite::create(hall(material->getImageName().c_str()));
    if (!picture) return nullptr;
    picture->setAnchorPoint(engine::Point(0.5f, 0.1f));
    picture->setScale(scale);
    const engine::Size ps = picture->getContentSize();
    engine::Sprite* tag = engine::Sprite::create(hall("ui_jbsb.png"));
    if (!tag) return picture;
    tag->setAnchorPoint(engine::Point(0.5f, 0));
    tag->setPosition(ps.width / 2, 0);
    picture->addChild(tag);
    const engine::Size ts = tag->getContentSize();
    engine::Sprite* coin = engine::Sprite::create(hall("ui_fstd_gold.png"));
    if (coin) {
        coin->setAnchorPoint(engine::Point(1, 0.5f));
        // The coin ends at 45 % of the tag's width and the digits start at 50 %: on a tag 200
        // wide, at 90 and 100.
        coin->setPosition(0.45f * ts.width, ts.height / 2);
        coin->setScale(0.4f);
        tag->addChild(coin);
    }
    if (KRImageLabelSprite* price = createHallDigitLabel("ui_fstd_lvsz_%d.png", 1)) {
        price->setTextWithSpace(decimal("%d", material->getCoinsNum()).c_str(), 0,
                                KRImageLabelSpriteFileTypeImage, KRImageLabelSpriteTextAlignmentLeft);
        price->setAnchorPoint(engine::Point(0, 0.5f));
        price->setScale(0.4f);
        price->setPosition(ts.width / 2, coin ? coin->getPositionY() : ts.height / 2);
        tag->addChild(price);
    }
    return picture;
}

engine::MenuItem* CH_PrepareMaterialScene::itemInScrollViewAtIndex(CH_MaterialScrollView*, int index) {
    // The picker always has its fixed cell count; a shorter catalogue leaves the rest empty.
    CH_CakeMaterialInfo* material = materialAt(index);
    if (!material) return nullptr;
    engine::Sprite* normal = makeCellPicture(material, 1.0f);
    engine::Sprite* pressed = makeCellPicture(material, 1.3f);
    if (!normal || !pressed) return nullptr;
    engine::MenuItemSprite* cell = engine::MenuItemSprite::create(
        normal, pressed, this,
        engine::menuSelector(&CH_PrepareMaterialScene::selectCellInScrollItemMenuCallFunc));
    if (!cell) return nullptr;
    // selectCellInScrollItemMenuCallFunc takes the base off again to learn which material was
    // tapped.
    cell->setTag(pickerCellTagBase + index);
    // Gives startFlight and tipAnimationUpdate the cell by catalogue position without going
    // through the picker's menu.
    pickerCells->addObject(cell);
    return cell;
}

// onEnter sets the arrow while the cells are still above their shelves; setting it again as they
// land puts it under the right cell. The call comes once per cell, which does no harm, as each
// update stops the arrow and places it afresh.
void CH_PrepareMaterialScene::scrollViewOnEnterActionEnd() { tipAnimationUpdate(); }

// Looked up in the host by tag at each call; null until scene() has made the picker, so callers
// test the result.
CH_MaterialScrollView* CH_PrepareMaterialScene::getPicker() const {
    if (!pickerHost) return nullptr;
    return dynamic_cast<CH_MaterialScrollView*>(
        pickerHost->getChildByTag(CH_MaterialScrollView::kPickerTag));
}

// --- buying -----------------------------------------------------------------------------

void CH_PrepareMaterialScene::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    // A touch on the board or the tool bar strip freezes the picker, and a cell under the same
    // finger must not sell anything.
    if (pickerFrozen) return;
    auto* cell = dynamic_cast<engine::Node*>(sender);
    if (!cell) return;
    engine::SoundEngine::getInstance()->playEffect(gamekeys::kSubButtonSound);
    lastBoughtIndex = cell->getTag() - kCellTagBase;
    CH_CakeMaterialInfo* material = materialAt(lastBoughtIndex);
    if (!material) return;

    const int coins = QBUtilities::getMyCoins();
    // Exactly enough is enough: 30 coins buy a material for 30 and leave 0. With fewer, nothing is
    // stored and the dialog opens over the running scene.
    if (coins < material->getCoinsNum()) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        CH_CoinsNotEnoughDialog* dialog = CH_CoinsNotEnoughDialog::create();
        if (running && dialog) running->addChild(dialog, 51);
        return;
    }
    // The coins and the new stock are both stored before the refresh, which reads the stock back
    // from the store to write the label.
    QBUtilities::setMyCoins(coins - material->getCoinsNum());
    store().setIntegerForKey(material->getKeyName(), ownedCount(material) + 1);
    store().flush();
    buySucceedRefresh(material);
}

// Relies on lastBoughtIndex naming the board cell of this material. It corrects the label, adds
// the mark when the need is met, sends the picture flying and moves the tip arrow to whatever is
// lacking next.
void CH_PrepareMaterialScene::buySucceedRefresh(CH_CakeMaterialInfo* material) {
    const int owned = ownedCount(material);
    auto* cell = static_cast<engine::Node*>(boardCells->objectAtIndex(static_cast<std::size_t>(lastBoughtIndex)));
    auto* ownedLabel = cell ? dynamic_cast<engine::Label*>(cell->getChildByTag(kOwnedLabelTag)) : nullptr;
    if (ownedLabel) ownedLabel->setString(decimal("%d", owned));

    const int need = needOf(material->getIndex());
    if (need >= 1) {
        // Equal, not at least: with a need of 3 the purchase from 2 to 3 turns the label green and
        // adds the mark, while a fourth does not add a second mark.
        if (owned == need) {
            if (ownedLabel) ownedLabel->setColor(kGreen);
            if (cell) addCheckMark(cell);
        }
        startFlight(material);
    } else {
        startFlight(material);
        // Unneeded materials lie in the board's lower section, so the board is sent for to show
        // the landing, and flightEnd lowers it again. The false skips the renewed touch
        // registration.
        clickMaterialsBg(false);
    }
    tipAnimationUpdate();
}

// A flight has three stages: a rise of 0.3 s from the picker's cell, the way to the board in
// flyToBoard, and the removal in flightEnd. The flyer is a separate picture in the topmost layer,
// so the cell stays on its shelf.
void CH_PrepareMaterialScene::startFlight(CH_CakeMaterialInfo* material) {
    auto* cell = static_cast<engine::Node*>(
        pickerCells->objectAtIndex(static_cast<std::size_t>(material->getIndex() - 1)));
    engine::Sprite* flyer = engine::Sprite::create(hall(material->getImageName().c_str()));
    if (!cell || !flyer) return;
    const engine::Size cs = cell->getContentSize();
    flyer->setPosition(pointIn(flyLayer.get(), cell, engine::Point(cs.width / 2, cs.height / 2)));
    flyLayer->addChild(flyer);
    // The flyer carries its own material's position, because another purchase may change
    // lastBoughtIndex before the rise is over.
    flyer->setTag(lastBoughtIndex);
    flyer->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.3f, engine::Point(0, 180 * hiResFactor)),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&CH_PrepareMaterialScene::flyToBoard))));
}

// The target is taken once the flyer has risen, where the board then stands.
void CH_PrepareMaterialScene::flyToBoard(engine::Node* flyer) {
    auto* cell = static_cast<engine::Node*>(boardCells->objectAtIndex(static_cast<std::size_t>(flyer->getTag())));
    engine::Node* picture = cell ? cell->getChildByTag(kBoardPictureTag) : nullptr;
    // Without a board picture the flyer has no goal other than its own place; it still shrinks and
    // goes on to flightEnd.
    engine::Point target = flyer->getPosition();
    float scale = 0.4f;
    if (picture) {
        target = pointIn(flyLayer.get(), cell, picture->getPosition());
        scale = picture->getScale();
    }
    const engine::Point start = flyer->getPosition();
    flyer->runAction(engine::Sequence::create(
        engine::BezierTo::create(0.4f, engine::BezierConfig{start, start, target}),
        engine::ScaleTo::create(0.2f, scale),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&CH_PrepareMaterialScene::flightEnd))));
}

void CH_PrepareMaterialScene::flightEnd(engine::Node* flyer) {
    flyer->removeFromParentAndCleanup(true);
    // After an unneeded purchase this brings the board back down; with the board at rest below it
    // does nothing.
    lowerBoardIfUp();
}

void CH_PrepareMaterialScene::lowerBoardIfUp() {
    // Two flights can end close together: only a board at rest is lowered, so that a move
    // already under way is not started twice.
    if (!boardUp || boardMoving || !materialBoard) return;
    boardMoving = true;
    materialBoard->setTouchEnabled(false);
    lowerBoard();
}

// --- the board --------------------------------------------------------------------------

void CH_PrepareMaterialScene::didStartMovingSprite(KRTouchableSprite*) { clickMaterialsBg(true); }

// Sends the board to its other end, for a touch on it as for an unneeded purchase. Calls during a
// move are dropped; boardMoving and the board's touch stay as set here until
// matertialsBgMoveEndCallBack.
void CH_PrepareMaterialScene::clickMaterialsBg(bool reregister) {
    if (boardMoving || !materialBoard) return;
    boardMoving = true;
    materialBoard->setTouchEnabled(false);
    if (!boardUp)
        raiseBoard(reregister);
    else
        lowerBoard();
}

// Puts a modal layer and a darkening layer into popupHost, hands the board over to the modal layer
// without a visible jump, and moves it up. The board stays the modal layer's child until it is
// down again.
void CH_PrepareMaterialScene::raiseBoard(bool reregister) {
    const float W = layoutSize.width;
    const float H = layoutSize.height;
    QBUI::QBPopLayer* modal = QBUI::QBPopLayer::create();
    if (!modal) return;
    modal->setIsSelfDismiss(false);
    popupHost->addChild(modal, 1, kModalLayerTag);
    QBUtilities::scaleLayerToMiddleTop(popupHost.get(), layoutSize);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The window's height in layout units. The darkening layer hangs from the layout's top: with W
    // 640, H 960 and a 640 x 1136 window, D is 1136 and the layer starts at -176, so the strip
    // below the layout is covered too.
    const float D = W * win.height / win.width;
    if (engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, W, D)) {
        dim->setPosition(0, H - D);
        popupHost->addChild(dim);
        dim->runAction(engine::FadeTo::create(0.3f, 150));
    }
    reparentKeepingPlace(materialBoard, modal, 1);
    // The goal is thought out in boardLayer's space, but the board now belongs to the modal layer,
    // which is fitted to the top and not the bottom, so the point has to be converted.
    const engine::Point target = pointIn(modal, boardLayer.get(), engine::Point(0.5f * W, H - 70 * hiResFactor));
    materialBoard->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBoardMoveSeconds, target),
        engine::CallFunc::create(this, engine::callfuncSelector(&CH_PrepareMaterialScene::matertialsBgMoveEndCallBack))));
    // The modal layer has just joined the same touch priority; registering the board again a
    // moment later puts it ahead, so that a touch can bring it down.
    if (reregister)
        scheduleOnce(engine::scheduleSelector(&CH_PrepareMaterialScene::cakeMaterialsCallback), 0.01f);
}

void CH_PrepareMaterialScene::lowerBoard() {
    engine::Node* parent = materialBoard->getParent();
    if (!parent) return;
    // The resting place given in initCakeMaterials, expressed in the space of the modal layer that
    // still holds the board. The two have to change together.
    const engine::Point target =
        pointIn(parent, boardLayer.get(), engine::Point(0.5f * layoutSize.width, 0.3f * layoutSize.height));
    materialBoard->runAction(engine::Sequence::create(
        engine::MoveTo::create(kBoardMoveSeconds, target),
        engine::CallFunc::create(this, engine::callfuncSelector(&CH_PrepareMaterialScene::matertialsBgMoveEndCallBack))));
}

// Ends both directions. boardUp flips here and not at the start, so during a move it still names
// the end the board came from, and that tells which of the two moves has finished.
void CH_PrepareMaterialScene::matertialsBgMoveEndCallBack() {
    materialBoard->setTouchEnabled(true);
    CH_MaterialScrollView* picker = getPicker();
    if (boardUp) {
        boardUp = false;
        // Has to come before popupHost is emptied: the board is still inside the modal layer and
        // would be removed with it.
        reparentKeepingPlace(materialBoard, boardLayer.get(), 1);
        popupHost->removeAllChildrenWithCleanup(true);
        if (picker) picker->setMoveEnable(true);
    } else {
        boardUp = true;
        // With the board up, the picker behind it must not scroll.
        if (picker) picker->setMoveEnable(false);
    }
    boardMoving = false;
}

// --- tip arrow and tutorial -------------------------------------------------------------

bool CH_PrepareMaterialScene::bAllMaterialsPrepared() const {
    // An empty need list counts as prepared; otherwise a single material below its need is enough
    // for false.
    for (const auto& object : needList->items()) {
        auto* need = static_cast<CH_CakeNeedMaterialOb*>(object.get());
        if (ownedCount(materialAt(need->materialIndex - 1)) < need->needNum) return false;
    }
    return true;
}

// Up, a short rest, and down by the same amount, so that the arrow gains no height over the
// rounds. Callers stop the earlier bobbing and set the place first; two running at once would add
// up.
void CH_PrepareMaterialScene::bobArrow(float distance) {
    tipArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.4f, engine::Point(0, distance)), engine::DelayTime::create(0.2f),
         engine::MoveBy::create(0.4f, engine::Point(0, -distance))})));
}

// Finds the first material in catalogue order that is still short, hangs the arrow under its cell
// and scrolls there. With all needs met the arrow goes under the next button, which is then shown.
// Safe to repeat: it runs on entering, after the drop-in and after each purchase.
void CH_PrepareMaterialScene::tipAnimationUpdate() {
    CH_MaterialScrollView* picker = getPicker();
    if (!tipArrow || !picker) return;
    const bool tutorial = tutorialRuns();
    for (const auto& object : needList->items()) {
        auto* need = static_cast<CH_CakeNeedMaterialOb*>(object.get());
        if (ownedCount(materialAt(need->materialIndex - 1)) >= need->needNum) continue;
        const int position = need->materialIndex - 1;
        // During the tutorial just the cell the arrow points to can be bought.
        if (tutorial) picker->setAllMenuEnableWithoutIndex(false, position);
        tipArrow->stopAllActions();
        auto* cell = static_cast<engine::Node*>(pickerCells->objectAtIndex(static_cast<std::size_t>(position)));
        engine::Node* container = picker->getContainer();
        if (cell && container) {
            // Inside the picker's container the arrow scrolls along with the cell it points to.
            reparentKeepingPlace(tipArrow, container, 10);
            tipArrow->setPosition(pointIn(container, cell, engine::Point(cell->getContentSize().width / 2, 0)));
        }
        bobArrow(50 * hiResFactor);
        // During the drop-in the picker keeps this request and carries it out afterwards.
        picker->scrollViewAutoScrollByIntemIndex(position);
        return;
    }
    // Everything is owned.
    if (tutorial) picker->setAllMenuEnableWithoutIndex(false, -1);
    tipArrow->stopAllActions();
    if (toolBar && toolBar->getNextItem()) {
        engine::Node* next = toolBar->getNextItem();
        // Taken out of the picker's container, or the arrow would scroll away from the button.
        reparentKeepingPlace(tipArrow, arrowLayer.get(), 0);
        tipArrow->setPosition(pointIn(arrowLayer.get(), next, engine::Point(next->getContentSize().width / 2, 0)));
    }
    bobArrow(25 * hiResFactor);
    showNext();
}

void CH_PrepareMaterialScene::showNext() {
    if (toolBar) toolBar->setNextItemVisble(true);
}

// --- entering and leaving ---------------------------------------------------------------

void CH_PrepareMaterialScene::onEnter() {
    QBIAPScene::onEnter();
    if (materialBoard) materialBoard->setMoveDelelgateOnExit(false);
    if (toolBar && tutorialRuns()) toolBar->setVisbleLeveUp(false);
    tipAnimationUpdate();
    // tipAnimationUpdate gives up early without an arrow picture or a picker; the next button has
    // to appear even then if nothing is lacking.
    if (bAllMaterialsPrepared()) showNext();
}

void CH_PrepareMaterialScene::onExit() {
    // The board's handler goes with the scene.
    if (materialBoard) materialBoard->setMoveDelelgateOnExit(true);
    QBIAPScene::onExit();
}

// --- touches of the strip and the board area --------------------------------------------

void CH_PrepareMaterialScene::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(
        this, this, CH_MaterialScrollView::kTouchPriority, false);
}

// Accepts touches on the board or the tool bar strip alone, and freezes the picker for as long as
// they last; touches elsewhere are left to the others.
bool CH_PrepareMaterialScene::ccTouchBegan(engine::Touch* touch) {
    bool inside = false;
    if (materialBoard && materialBoard->getParent()) {
        engine::Node* parent = materialBoard->getParent();
        // Tested in the space of the board's present parent, so it holds for the resting board and
        // for one under the modal layer alike.
        inside = materialBoard->boundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
    }
    engine::Sprite* strip = toolBar ? toolBar->getBackgroundSprite() : nullptr;
    if (!inside && strip && strip->getParent())
        inside = strip->boundingBox().containsPoint(strip->getParent()->convertToNodeSpace(touch->getLocation()));
    if (!inside) return false;
    if (CH_MaterialScrollView* picker = getPicker()) {
        picker->setAllMenuEnable(false);
        picker->setMoveEnable(false);
    }
    pickerFrozen = true;
    return true;
}

// Repeated during the touch, because the end of the drop-in or of another finger's drag may have
// switched the picker on again in the meantime.
void CH_PrepareMaterialScene::ccTouchMoved(engine::Touch*) {
    if (!pickerFrozen) return;
    if (CH_MaterialScrollView* picker = getPicker()) {
        picker->setAllMenuEnable(false);
        picker->setMoveEnable(false);
    }
}

void CH_PrepareMaterialScene::ccTouchEnded(engine::Touch*) {
    if (CH_MaterialScrollView* picker = getPicker()) {
        picker->setAllMenuEnable(true);
        picker->setMoveEnable(true);
    }
    pickerFrozen = false;
}

// A cancelled touch must lift the freeze as well, or nothing could be bought until the next touch
// on the board or strip ended.
void CH_PrepareMaterialScene::ccTouchCancelled(engine::Touch* touch) { ccTouchEnded(touch); }

// --- leaving ----------------------------------------------------------------------------

void CH_PrepareMaterialScene::onToolBarClickNext() {
    // A second press (in the same frame or during the wait) would dispatch twice.
    if (leaving) return;
    leaving = true;
    scheduleOnce(engine::scheduleSelector(&CH_PrepareMaterialScene::nextScene), kNextDelay);
}

void CH_PrepareMaterialScene::nextScene(float) {
    engine::Scene* next = startRecipeLine(GameSharedService::getGameInstance()->cakeType);
    if (!next) return;
    if (auto* slide = engine::TransitionSlideIn::createFromRight(kTransitionSeconds, next))
        engine::Director::getInstance()->replaceScene(slide);
}

void CH_PrepareMaterialScene::onToolBarClickBack() {
    if (leaving) return;
    if (engine::Scene* hallScene = CH_CakeHallScene::scene())
        if (auto* slide = engine::TransitionSlideIn::createFromLeft(kTransitionSeconds, hallScene)) {
            // Set once the hall and the transition exist; if either cannot be made, the shop stays
            // and its buttons keep working.
            leaving = true;
            engine::Director::getInstance()->replaceScene(slide);
        }
}

// --- unused by the game -----------------------------------------------------------------

void CH_PrepareMaterialScene::deduceTheMaterialsNum() {
    for (const auto& object : needList->items()) {
        auto* need = static_cast<CH_CakeNeedMaterialOb*>(object.get());
        CH_CakeMaterialInfo* material = materialAt(need->materialIndex - 1);
        const int owned = ownedCount(material);
        // A material below its need is passed over, so the stock cannot become negative: 5 owned
        // with a need of 3 leave 2, while 2 owned stay 2.
        if (!material || owned < need->needNum) continue;
        store().setIntegerForKey(material->getKeyName(), owned - need->needNum);
        store().flush();
    }
    // cakeType counts from 1 and the lookup from 0, as in initCakeMaterials.
    if (CH_CakeInfo* cake = QBUtilities::getCakeByIndex(GameSharedService::getGameInstance()->cakeType - 1)) {
        store().setBoolForKey(cake->getMakeKeyName(), true);
        store().flush();
    }
}

void CH_PrepareMaterialScene::coinsDeduceAnimationEnd(engine::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

// A pulse on a board picture: up to 0.6, back to the 0.4 it has on the board, then a rest, 0.9 s
// in all before the board is asked to go down.
void CH_PrepareMaterialScene::matertialIconScaleEndCallback(engine::Node* node) {
    if (!node) return;
    node->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 0.6f), engine::ScaleTo::create(0.3f, 0.4f),
         engine::DelayTime::create(0.3f),
         engine::CallFunc::create(this, engine::callfuncSelector(&CH_PrepareMaterialScene::lowerBoardIfUp))}));
}
