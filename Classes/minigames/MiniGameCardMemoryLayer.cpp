// MiniGameCardMemoryLayer: the deal, the grid, the pair rule and the end.
#include "minigames/MiniGameCardMemoryLayer.h"

#include "engine/base/Array.h"
#include "engine/platform/Random.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/CarTpye.h"
#include "minigames/MiniGameBgLayer.h"
#include "minigames/MiniGameCardItem.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGamePurchasePopLayer.h"
#include "minigames/MiniGameUtil.h"

#include <algorithm>
#include <string>
#include <vector>

// Deals eight pairs into slot records, spreads them at random over a 4 x 4 menu and applies the
// pair rule to taps. `init` creates the records, then deals types into them, then builds the cards
// that draw from them; that order has to hold. A tap makes a card the first or second of a pair,
// the cards compare themselves and report a miss, and `update` polls their states and the score
// for the end. The dealt families sit in this global array, shared by every instance and refilled
// by each deal.
int cardMemoryPicTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {
// Family v stands for the two types 2v and 2v + 1, so nine families give types 0 to 17. `kPairs`
// must not exceed `kFamilies`, or the redraw loop in `resetCardTypeInfo` would never end.
constexpr int kFamilies = 9;
constexpr int kPairs = 8;
}  // namespace

engine::Scene* MiniGameCardMemoryLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")))
        scene->addChild(background, 0);
    MiniGameCardMemoryLayer* game = create();
    // Without a game layer the scene still comes back, with the background at most.
    if (!game) return scene;
    scene->addChild(game, 1);
    game->addTopBar(scene, 3, 0, false);
    game->initCountDownLayer();
    return scene;
}

MiniGameCardMemoryLayer* MiniGameCardMemoryLayer::create() { return engine::createObject<MiniGameCardMemoryLayer>(); }

MiniGameCardMemoryLayer::MiniGameCardMemoryLayer() : MiniGamePlayLayer(kHighScoreKey, 0) {}

bool MiniGameCardMemoryLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    WVAD::showAD(true);
    setTouchEnabled(true);
    designSize = kMiniGameSizeDevice;
    startNewPair = true;
    firstCard = secondCard = nullptr;
    score = kStartScore;
    gameState = 0;
    cards = engine::Array::create();
    cardRecords = engine::Array::create();
    if (!cards || !cardRecords) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize);
    // The high-resolution layout scale never applies: the platform answers are fixed.
    layoutScale = MiniGameUtil::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
    // The menu lies at the layer's origin, so the card positions worked out from `designSize` need
    // no offset.
    cardMenu = engine::Menu::create();
    cardMenu->setAnchorPoint(engine::Point(0, 0));
    cardMenu->setPosition(0, 0);
    addChild(cardMenu, 3);
    // All sixteen records must exist before the deal, which writes to them by index.
    for (int i = 0; i < kCards; ++i) cardRecords->addObject(CarTpye::create());
    resetCardTypeInfo();
    initAllCardItem();
    // `initAllCardItem` stops at the first card it cannot create; a short grid is caught here and
    // fails the whole layer.
    if (cards->count() != static_cast<std::size_t>(kCards)) return false;
    scheduleUpdate();
    return true;
}

void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    // The search below covers the whole array, and 0 is a real family, so entries not yet dealt
    // must hold -1 to avoid counting as used.
    std::fill(std::begin(cardMemoryPicTypeArry), std::end(cardMemoryPicTypeArry), -1);
    for (std::size_t i = 0; i < cardRecords->count(); ++i) {
        auto* record = static_cast<CarTpye*>(cardRecords->objectAtIndex(i));
        record->slotType = CarTpye::kNoType;
        record->slotTaken = false;
    }
    for (int i = 0; i < kPairs; ++i) {
        // Drawn again until the family is new, so both types of one family never appear in the
        // same game.
        int v = static_cast<int>(engine::Random::lrand48() % kFamilies);
        while (std::find(std::begin(cardMemoryPicTypeArry), std::end(cardMemoryPicTypeArry), v) !=
               std::end(cardMemoryPicTypeArry))
            v = static_cast<int>(engine::Random::lrand48() % kFamilies);
        cardMemoryPicTypeArry[i] = v;
        // Remainders 0 to 50 choose the odd type, 51 chances in 100. Family 4 gives type 9 or 8.
        const int type = engine::Random::lrand48() % 100 <= 50 ? 2 * v + 1 : 2 * v;
        // Pair i fills records 2i and 2i + 1, so pair 3 takes 6 and 7. `bPicSelected` relies on
        // this when it reads only even records.
        static_cast<CarTpye*>(cardRecords->objectAtIndex(static_cast<std::size_t>(2 * i)))->slotType = type;
        static_cast<CarTpye*>(cardRecords->objectAtIndex(static_cast<std::size_t>(2 * i + 1)))->slotType = type;
    }
}

void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    // The shuffle happens here: each card picks evenly among the records still free, so
    // neighbouring records end up anywhere in the grid.
    std::vector<CarTpye*> free;
    for (std::size_t i = 0; i < cardRecords->count(); ++i) {
        auto* record = static_cast<CarTpye*>(cardRecords->objectAtIndex(i));
        if (!record->slotTaken) free.push_back(record);
    }
    // Also keeps the remainder below from dividing by zero; the card then keeps its type 0.
    if (free.empty()) return;
    CarTpye* record = free[static_cast<std::size_t>(engine::Random::lrand48() % static_cast<long>(free.size()))];
    card->cardType = record->slotType;
    record->slotTaken = true;
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    const float s = layoutScale;
    // Half of four 125-wide columns is 250, and half a column more reaches the first centre. At
    // scale 0.5 the columns lie 93.75 and 31.25 either side of the middle. Rows work the same way
    // with 165, centred on 0.4 of the height, the first row on top.
    const float x0 = designSize.width / 2 - 250 * s + 62.5f * s;
    const float y0 = 0.4f * designSize.height + 330 * s - 82.5f * s;
    const char* back = MiniGameUtil::getCardMemoryPath("p19.png");
    for (int i = 0; i < 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            MiniGameCardItem* card = MiniGameCardItem::createCardItem(
                back, back, back, this, engine::menuSelector(&MiniGameCardMemoryLayer::selectCardItemMenuCallFunc));
            if (!card) return;
            // Tags run from 1 to 16 row by row: i = 2, j = 3 gives 11.
            card->setTag(4 * i + j);
            initCardInfo(card);
            card->setAnchorPoint(engine::Point(0.5f, 0.5f));
            card->setPosition(x0 + static_cast<float>(j - 1) * 125 * s, y0 - static_cast<float>(i) * 165 * s);
            cardMenu->addChild(card);
            cards->addObject(card);
        }
    }
}

MiniGameCardItem* MiniGameCardMemoryLayer::cardAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= cards->count()) return nullptr;
    return static_cast<MiniGameCardItem*>(cards->objectAtIndex(static_cast<std::size_t>(index)));
}

void MiniGameCardMemoryLayer::openFirst(MiniGameCardItem* card) {
    firstCard = card;
    // Clearing the second card is what lets the next tap fill that place; the null below tells
    // this card not to compare.
    secondCard = nullptr;
    card->turnFrontWithPreItem(nullptr);
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(engine::Ref* sender) {
    auto* card = dynamic_cast<MiniGameCardItem*>(sender);
    // Also drops a second tap on the first card, which is turning or face up by then.
    if (gameState != 0 || !card || card->itemState != MiniGameCardItem::kFaceDown) return;
    // A pair is over when both cards have turned back or both are up and match. Until then, with
    // both places filled, no branch below applies and the tap is ignored, so no third card opens.
    const bool pairSettled =
        firstCard && secondCard &&
        ((firstCard->itemState == MiniGameCardItem::kFaceDown && secondCard->itemState == MiniGameCardItem::kFaceDown) ||
         (firstCard->itemState == MiniGameCardItem::kFaceUp && secondCard->itemState == MiniGameCardItem::kFaceUp &&
          firstCard->cardType == secondCard->cardType));
    if (pairSettled) {
        openFirst(card);
    } else if (startNewPair) {
        // Needed for the very first tap only; from then on `pairSettled` opens each new pair.
        startNewPair = false;
        openFirst(card);
    } else if (!secondCard) {
        // The first card may still be turning; its state is not asked for here.
        secondCard = card;
        card->turnFrontWithPreItem(firstCard);
    }
}

void MiniGameCardMemoryLayer::update(float) {
    if (gameState != 0) return;
    if (uiLayer) uiLayer->getScoreAndTimer(0, score);
    // A turning card does not count as up, so the last pair ends the game only after its look.
    // Mismatched cards leave `kFaceUp` within the callback that set it, so they cannot pass for a
    // finished grid.
    bool allUp = true;
    for (std::size_t i = 0; i < cards->count(); ++i)
        allUp = allUp && cardAt(static_cast<int>(i))->itemState == MiniGameCardItem::kFaceUp;
    if (allUp || score <= 0) endPlay();
}

void MiniGameCardMemoryLayer::restMenu() {
    if (getParent()) getParent()->addChild(MiniGamePurchasePopLayer::scene(kUnlockPrice, this), 50);
}

void MiniGameCardMemoryLayer::purchaseFinished(engine::Node*) {}

bool MiniGameCardMemoryLayer::bTypeSelected(int value) const {
    return std::find(std::begin(cardMemoryPicTypeArry), std::end(cardMemoryPicTypeArry), value) !=
           std::end(cardMemoryPicTypeArry);
}

bool MiniGameCardMemoryLayer::bPicSelected(int type, int n) const {
    // Rounds n down to even, turns negatives into 0 and caps at the record count: n = 5 gives 4,
    // so records 0 and 2 are read.
    const std::size_t end = std::min(static_cast<std::size_t>(std::max(n / 2 * 2, 0)), cardRecords->count());
    for (std::size_t i = 0; i < end; i += 2)
        if (static_cast<CarTpye*>(cardRecords->objectAtIndex(i))->slotType == type) return true;
    return false;
}

void MiniGameCardMemoryLayer::updaScore() {
    if (scoreLabel) scoreLabel->setString(std::to_string(score));
}

void MiniGameCardMemoryLayer::setScoreLabel(engine::Label* label) { scoreLabel = label; }

MiniGameCardMemoryLayer::~MiniGameCardMemoryLayer() = default;
