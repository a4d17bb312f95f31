// MiniGameWhackBooLayer: the holes, the clock, the bands and their quotas, the waves, taps
// and the payout.
#include "minigames/MiniGameWhackBooLayer.h"

#include "engine/audio/SoundEngine.h"
#include "engine/platform/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "foundation/GameGlobals.h"
#include "foundation/WVAD.h"
#include "minigames/MiniGameBgLayer.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/MiniGameWhackItem.h"
#include "minigames/whackSelectState.h"

#include <algorithm>
#include <string>

namespace {
// Runs a timed round of tapping items that rise from a three by three grid of holes. Three
// scheduled callbacks drive it: update counts frames and ends the round, updateTime counts
// seconds, and createWhack starts a wave. The seconds select a band, whose quotas composeWave
// turns into counts per type; those counts fill the wave slots, and initWhackType hands each
// filled slot to a random free item. Taps arrive in selectCardItemMenuCallFunc, which changes the
// score and, for clocks and bombs, the frame count.
const char* path(const char* file) { return MiniGameUtil::getWhackBooPath(file); }
// Gives 0 to m - 1, so 3 + lrand(3) is 3, 4 or 5. An m of zero or less answers 0 instead of
// dividing by zero.
int lrand(int m) { return m > 0 ? static_cast<int>(engine::Random::lrand48() % m) : 0; }

// A row's place in kTypes is its type number; pointsOf and the tap handler index by it, so the
// rows must stay in step with the type constants.
struct TypeRow {
    int points;
    const char* sound;
};
// By type; the armoured coin's first tap has a sound of its own.
constexpr TypeRow kTypes[kWhackTypeCount] = {
    {40, "WhackBoo_normal.mp3"}, {200, "WhackBoo_coin.mp3"}, {100, "WhackBoo_normal.mp3"},
    {5, "WhackBoo_time.mp3"},    {-5, "WhackBoo_boom.mp3"},
};
constexpr const char* kArmourSound = "WhackBoo_baohu.mp3";
constexpr int kFramesPerSecond = 60;
}  // namespace

MiniGameWhackBooLayer::MiniGameWhackBooLayer() : MiniGamePlayLayer(kHighScoreKey, 2700) {}

engine::Scene* MiniGameWhackBooLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(MiniGameUtil::getUICommonPath("gamebg.png")))
        scene->addChild(background, 0);
    MiniGameWhackBooLayer* game = create();
    if (!game) return scene;
    // The higher z is drawn later, so the game at 4 lies over the bar at 3 although the bar is
    // added after it.
    scene->addChild(game, 4);
    if (MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(true, 60)) {
        game->uiLayer = bar;
        scene->addChild(bar, 3);
        // Fills the bar before the first update. A round can also run without a bar, since update
        // checks uiLayer.
        bar->getScoreAndTimer(45, 0);
    }
    game->initCountDownLayer();
    return scene;
}

MiniGameWhackBooLayer* MiniGameWhackBooLayer::create() { return engine::createObject<MiniGameWhackBooLayer>(); }

bool MiniGameWhackBooLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    WVAD::showAD(true);
    setTouchEnabled(true);
    score = 0;
    // 2700 frames at 60 a second are the 45 s first shown on the bar.
    frameLimit = 2700;
    frameCount = 0;
    designSize = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, designSize);
    // The slots have to exist before resetCardTypeInfo, which writes to them without a null check.
    for (auto& slot : waveSlots) slot = engine::RefPtr<whackSelectState>(whackSelectState::create());
    resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    schedule(engine::scheduleSelector(&MiniGameWhackBooLayer::createWhack), kWaveSeconds);
    schedule(engine::scheduleSelector(&MiniGameWhackBooLayer::updateTime), 1.0f);
    return true;
}

void MiniGameWhackBooLayer::initAllCardItem() {
    const float W = designSize.width, H = designSize.height, s = layoutScale;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            engine::Sprite* hole = engine::Sprite::create(path("dong2.png"));
            // A missing hole picture leaves its cell out, so whackItems can hold fewer than nine
            // items.
            if (!hole) continue;
            // Row 0 is the top one. The middle cell (i = 1, j = 1) lands on (W / 2, 0.4 H); its
            // neighbours are 200 s away across and 185 s up or down.
            hole->setPosition(W / 2 - 200 * s + static_cast<float>(j) * 200 * s,
                              0.4f * H + 185 * s - static_cast<float>(i) * 185 * s);
            addChild(hole);
            const engine::Size h = hole->getContentSize();
            MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(
                path("coins2.png"), path("coins2.png"), path("coins2.png"), this,
                engine::menuSelector(&MiniGameWhackBooLayer::selectCardItemMenuCallFunc));
            if (item) {
                item->setTag(3 * i + j + 1);
                item->setAnchorPoint(engine::Point(0.5f, 0.5f));
                // Measured in the hole's own space, since the menu that holds the item is a child
                // of the hole at (0, 0).
                item->initPosition = engine::Point(h.width / 2, h.height / 4);
                item->setPosition(item->initPosition);
                item->setVisible(false);
                whackItems.emplace_back(item);
                engine::Menu* menu = engine::Menu::createWithItem(item);
                menu->setPosition(0, 0);
                hole->addChild(menu, 1);
            }
            if (engine::Sprite* rim = engine::Sprite::create(path("dong1.png"))) {
                // The rim at z 2 covers the item's menu at z 1, so a rising item seems to come
                // from inside the hole.
                rim->setPosition(h.width / 2, h.height / 2);
                hole->addChild(rim, 2);
            }
        }
    }
}

void MiniGameWhackBooLayer::update(float) {
    if (gameState != 0) return;
    ++frameCount;
    // The division is cut to whole seconds: frame 1 leaves 2699 / 60 and shows 44. Zero is reached
    // once fewer than 60 frames are left, which is frame 2641 if no clock or bomb was hit. The
    // test for <= 0 also catches a bomb that jumps past the limit.
    const int t = static_cast<int>(static_cast<float>(frameLimit - frameCount) / kFramesPerSecond);
    if (uiLayer) uiLayer->getScoreAndTimer(t, score);
    if (t <= 0) endPlay();
}

void MiniGameWhackBooLayer::updateTime(float) {
    // Clocks and bombs do not touch this count, so the bands follow the time really played while
    // the countdown follows frameCount.
    if (gameState == 0) ++playSeconds;
}

void MiniGameWhackBooLayer::createWhack(float) {
    if (gameState != 0) return;
    // Cleared first because the new wave writes only the slots it needs; types left from the last
    // wave would otherwise be handed out again.
    for (auto& slot : waveSlots) {
        slot->slotType = kNoWhackType;
        slot->slotTaken = false;
    }
    // Has to come before composeWave, which reads the quotas and bandTicks set here.
    updateCurrentStep(playSeconds);
    const WhackWave wave = composeWave();
    resetCardTypeInfo(wave[0], wave[1], wave[2], wave[3], wave[4]);
    for (auto& slot : waveSlots) {
        if (slot->slotType == kNoWhackType || slot->slotTaken) continue;
        slot->slotTaken = true;
        initWhackType(slot->slotType);
    }
    const float rise = MiniGameWhackItem::kRise * layoutScale;
    for (auto& item : whackItems) {
        // Items still out from an earlier wave are not kHidden and carry on undisturbed.
        if (item->itemType == kNoWhackType || item->itemState != MiniGameWhackItem::kHidden) continue;
        item->busy = true;
        item->showPicture(picName[item->itemType]);
        item->goOut(engine::Point(0, rise), playSeconds);
    }
}

WhackWave MiniGameWhackBooLayer::composeWave() {
    WhackWaveInput in;
    in.seconds = playSeconds;
    in.bandTicks = bandTicks;
    // Entry i belongs to type i + 1; type 0 has no quota. A quota of 4 with 1 shown leaves 3,
    // while a type without a quota starts the band at -1, which differs from a used-up 0.
    for (int i = 0; i < 4; ++i) in.remaining[static_cast<std::size_t>(i)] = typeQuota[i] - typeShown[i];
    in.shownOfType1 = typeShown[0];
    return composeWhackWave(in, &lrand);
}

void MiniGameWhackBooLayer::updateCurrentStep(int seconds) {
    const int k = whackBandOf(seconds);
    if (k == 0) return;
    // Each band draws its quotas once. With both fields at 1, the first call in band 1 draws and
    // sets bandNext to 2, and the second sets bandCurrent to 2, so band 2 draws when it begins.
    // This takes at least two calls per band; after a single one the next band would match neither
    // branch and keep the old quotas.
    if (bandCurrent == k && bandNext == k) {
        bandNext = k + 1;
        bandTicks = 0;
        typeQuota.fill(-1);
        typeShown.fill(0);
        drawBandQuotas(k);
    } else if (bandNext == k + 1) {
        bandCurrent = k + 1;
    }
    ++bandTicks;
}

// Relies on typeQuota having just been filled with -1: entries a case leaves out stay without a
// quota. Band 2, for example, allows 3 to 5 of type 1 and 1 to 3 of type 2.
void MiniGameWhackBooLayer::drawBandQuotas(int band) {
    // Types 1 to 4 are entries 0 to 3.
    switch (band) {
    case 1: typeQuota[0] = 3 + lrand(3); break;
    case 2:
        typeQuota[0] = 3 + lrand(3);
        typeQuota[1] = 1 + lrand(3);
        break;
    case 3:
        typeQuota[0] = 3 + lrand(3);
        typeQuota[1] = 1 + lrand(3);
        typeQuota[2] = 1;
        break;
    case 4: typeQuota[3] = 1 + lrand(3); break;
    case 5:
        typeQuota[3] = 2 + lrand(3);
        typeQuota[2] = 1;
        // May be 0, a quota that is already used up, unlike the -1 of a type without one.
        typeQuota[1] = lrand(4);
        break;
    case 6: typeQuota[3] = 3 + lrand(2); break;
    default: break;
    }
}

void MiniGameWhackBooLayer::resetCardTypeInfo() {
    for (auto& slot : waveSlots) {
        slot->slotType = kNoWhackType;
        slot->slotTaken = false;
    }
    spriteTypeArry.fill(-1);
}

void MiniGameWhackBooLayer::resetCardTypeInfo(int c0, int c1, int c2, int c3, int c4) {
    // Tallied as the wave is laid down, so an item that later finds no free hole still counts
    // against its quota. c0 is not tallied.
    typeShown[0] += c1;
    typeShown[1] += c2;
    typeShown[2] += c3;
    typeShown[3] += c4;
    const int counts[kWhackTypeCount] = {c0, c1, c2, c3, c4};
    // Runs on across the types: counts of 2, 1, 0, 0, 1 fill the first four slots with types 0, 0,
    // 1 and 4. Anything beyond the last slot is dropped.
    std::size_t next = 0;
    for (int type = 0; type < kWhackTypeCount; ++type) {
        if (counts[type] < 0) break;  // ends the laying down of this wave
        for (int n = 0; n < counts[type] && next < waveSlots.size(); ++n) waveSlots[next++]->slotType = type;
    }
}

bool MiniGameWhackBooLayer::initWhackType(int type) {
    std::vector<MiniGameWhackItem*> free;
    for (auto& item : whackItems)
        if (!item->busy) free.push_back(item.get());
    // A wave larger than the free holes leaves the rest of it out.
    if (free.empty()) return false;
    MiniGameWhackItem* item = free[static_cast<std::size_t>(lrand(static_cast<int>(free.size())))];
    item->busy = true;
    item->itemType = type;
    // Set again for each use because a tap may have cleared it last time; the tap handler looks at
    // it only for the armoured coin.
    item->armoured = true;
    return true;
}

int MiniGameWhackBooLayer::pointsOf(int type) {
    return type >= 0 && type < kWhackTypeCount ? kTypes[type].points : 0;
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(engine::Ref* sender) {
    auto* item = dynamic_cast<MiniGameWhackItem*>(sender);
    if (!item || item->itemState != MiniGameWhackItem::kUp) return;
    const int type = item->itemType;
    if (type < 0 || type >= kWhackTypeCount) return;
    engine::SoundEngine* sound = engine::SoundEngine::getInstance();
    // The first tap only takes the armour off and swaps the picture; the second passes this branch
    // and scores.
    if (type == kWhackArmouredCoin && item->armoured) {
        item->armoured = false;
        item->showPicture("coins1.png");
        sound->playEffect(kArmourSound);
        return;
    }
    sound->playEffect(kTypes[type].sound);
    // The time left is frameLimit - frameCount, so lowering frameCount adds a second for each 60
    // frames and raising it takes time away.
    if (type == kWhackClock) frameCount -= kClockFrames;
    if (type == kWhackBomb) frameCount += kClockFrames;
    item->playHit(type == kWhackBomb);
    item->showPoints(type, kTypes[type].points);
    score += kTypes[type].points;
}

int MiniGameWhackBooLayer::coinsForScore(int points) const {
    // Rounds up to the next coin: 250 points pay 1 and 251 pay 2. Division cuts toward zero, so
    // -600 gives -2 + 1 = -1 and needs the floor below.
    const int coins = points / 250 + (points % 250 != 0 ? 1 : 0);
    // A bomb-heavy round may end below zero; it pays nothing rather than taking coins.
    return std::max(coins, 0);
}

bool MiniGameWhackBooLayer::bTypeSelected(int value) const {
    return std::find(spriteTypeArry.begin(), spriteTypeArry.end(), value) != spriteTypeArry.end();
}

bool MiniGameWhackBooLayer::bPicSelected(whackType type, int n) const {
    // Rounds n down to an even number and the loop looks at even slots only: n = 5 checks slots 0
    // and 2.
    const int end = std::min(n / 2 * 2, kHoles);
    for (int i = 0; i < end; i += 2)
        if (waveSlots[static_cast<std::size_t>(i)] && waveSlots[static_cast<std::size_t>(i)]->slotType == type)
            return true;
    return false;
}

// Works from the item's side, where initWhackType works from the slot's. It copies the type of a
// random untaken slot and marks the slot taken, so that no second item draws it. An untaken slot
// may be empty, which gives the item kNoWhackType; with no slot left the item stays as it was.
void MiniGameWhackBooLayer::initCardInfo(MiniGameWhackItem* item) {
    if (!item) return;
    std::vector<whackSelectState*> free;
    for (auto& slot : waveSlots)
        if (slot && !slot->slotTaken) free.push_back(slot.get());
    if (free.empty()) return;
    whackSelectState* slot = free[static_cast<std::size_t>(lrand(static_cast<int>(free.size())))];
    item->itemType = slot->slotType;
    slot->slotTaken = true;
}

void MiniGameWhackBooLayer::restMenu() {
    for (auto& slot : waveSlots) {
        if (!slot) continue;
        slot->slotType = kNoWhackType;
        slot->slotTaken = false;
    }
    initAllCardItem();
}

void MiniGameWhackBooLayer::updaScore() {
    // The bar gets its score from update, so a null label costs only this second display.
    if (scoreLabel) scoreLabel->setString(std::to_string(score));
}

void MiniGameWhackBooLayer::setScoreLabel(engine::Label* label) { scoreLabel = label; }

// Defaulted in this source, where the item and slot types held by the layer are complete, as
// releasing them requires.
MiniGameWhackBooLayer::~MiniGameWhackBooLayer() = default;
