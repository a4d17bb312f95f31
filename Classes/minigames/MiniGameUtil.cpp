// MiniGameUtil: paths, scales, anchoring and the small helpers of the mini-games.
#include "minigames/MiniGameUtil.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Touch.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "foundation/QBUtilities.h"

#include <algorithm>
#include <cstdint>

namespace {

// Builds asset paths and gives the mini-games their small shared helpers. The folder getters all
// go through inFolder, whose text belongs to an auto-released string, so a caller must use or copy
// it before the frame ends. Scales and anchoring are handed to QBUtilities and the coin total to
// the settings store. The picture helpers answer null or do nothing when a picture cannot be
// loaded, so their results need a check before use.
const char* inFolder(const char* folder, const char* file) {
    return engine::String::createWithFormat("MiniGames/%s/%s", folder, file ? file : "")->getCString();
}

// Names the stored total; under another key getTotalCoins would answer its default of 0 to players
// who already have a saved value.
constexpr const char* kTotalCoinsKey = "F_GAME_COIN";

}  // namespace

// Takes the bare file name: "a.png" gives "MiniGames/FoodTransfer/a.png", while null gives the
// folder with its closing slash. The getters below differ only in the folder.
const char* MiniGameUtil::getFoodTransferPath(const char* f) { return inFolder("FoodTransfer", f); }
const char* MiniGameUtil::getChangeColorPath(const char* f) { return inFolder("ChangeColor", f); }
const char* MiniGameUtil::getGetIcecreamPath(const char* f) { return inFolder("GetIcecream", f); }
const char* MiniGameUtil::getGetJumpLadderPath(const char* f) { return inFolder("JumpLadder", f); }
const char* MiniGameUtil::getTrunOverMeatPath(const char* f) { return inFolder("TurnOverMeat", f); }
const char* MiniGameUtil::getBirdFlyPath(const char* f) { return inFolder("BirdFly", f); }
const char* MiniGameUtil::getFishingPath(const char* f) { return inFolder("Fishing", f); }
const char* MiniGameUtil::getBreakOutPath(const char* f) { return inFolder("BreakOut", f); }
const char* MiniGameUtil::getWhackBooPath(const char* f) { return inFolder("WhackBoo", f); }
const char* MiniGameUtil::getSortingPath(const char* f) { return inFolder("Sorting", f); }
const char* MiniGameUtil::getFindDiffPath(const char* f) { return inFolder("FindDifferences", f); }
const char* MiniGameUtil::getCardMemoryPath(const char* f) { return inFolder("CardMemory", f); }
const char* MiniGameUtil::getJumpPath(const char* f) { return inFolder("Jump", f); }
const char* MiniGameUtil::getGetThingPath(const char* f) { return inFolder("GetThing", f); }
const char* MiniGameUtil::getUICommonPath(const char* f) { return inFolder("UICommon", f); }

// Creates a sprite just to read its size and gives it no parent, so a caller that needs the size
// often should keep the result.
engine::Size MiniGameUtil::pictureSize(const char* path) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    return sprite ? sprite->getContentSize() : engine::Size(0, 0);
}

// The same layout rules as the rest of the game, at the size given.
using Layout = QBUtilities;

// For a window of 640 x 960 and a size of 320 x 400 the ratios are 2 and 2.4: fit takes 2 and
// shows the whole design, fill takes 2.4 and covers the whole window.
float MiniGameUtil::calculateFitScaleTimes(const engine::Size& s) { return Layout::calculateFitScaleTimes(s); }
float MiniGameUtil::calculateFillScaleTimes(const engine::Size& s) { return Layout::calculateFillScaleTimes(s); }

void MiniGameUtil::scaleLayerToLeftbottom(engine::Node* l, const engine::Size& s) { Layout::scaleLayerToLeftbottom(l, s); }
void MiniGameUtil::scaleLayerToLeftTop(engine::Node* l, const engine::Size& s) { Layout::scaleLayerToLeftTop(l, s); }
void MiniGameUtil::scaleLayerToRightTop(engine::Node* l, const engine::Size& s) { Layout::scaleLayerToRightTop(l, s); }
void MiniGameUtil::scaleLayerToRightbottom(engine::Node* l, const engine::Size& s) { Layout::scaleLayerToRightbottom(l, s); }
void MiniGameUtil::scaleLayerToMiddleTop(engine::Node* l, const engine::Size& s) { Layout::scaleLayerToMiddleTop(l, s); }
void MiniGameUtil::scaleLayerToMiddleBottom(engine::Node* l, const engine::Size& s) { Layout::scaleLayerToMiddleBottom(l, s); }

std::string MiniGameUtil::convertIntToString(int value) { return std::to_string(value); }

engine::Point MiniGameUtil::getLocationByTouchesInNode(const engine::TouchSet& touches, engine::Node* node) {
    // A null first touch or a null node gets the same answer. As (0, 0) is also a real place in
    // the node, the caller cannot tell it from a touch at the origin.
    if (touches.empty() || !touches.front() || !node) return engine::Point(0, 0);
    return node->convertTouchToNodeSpace(touches.front());
}

bool MiniGameUtil::isIpad() { return false; }
bool MiniGameUtil::isPhoneRetina() { return false; }
bool MiniGameUtil::shouldShowHighRetinaImages() { return false; }

void MiniGameUtil::setTotalCoins(int coins) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // Replaces the stored total; a caller that wants to add coins has to read getTotalCoins first.
    store.setIntegerForKey(kTotalCoinsKey, coins);
    store.flush();
}

int MiniGameUtil::getTotalCoins() { return engine::SettingsStore::instance().getIntegerForKey(kTotalCoinsKey, 0); }

int createRandomInt(int a, int b) {
    if (b < a) return a;
    // Added as unsigned, so b at the largest int gives 2147483648 instead of overflowing.
    const std::uint32_t modulus = static_cast<std::uint32_t>(b) + 1u;
    // b = -1 (a <= -1) would divide by zero: outside the range callers use.
    if (modulus == 0) return a;
    // For [1, 4] the modulus is 5 and a remainder of 0 is drawn again, about one draw in five. A
    // narrow range far above zero costs more: [90, 99] keeps 10 of 100 remainders, about ten draws
    // per value.
    for (;;) {
        const int r = static_cast<int>(engine::Random::arc4random() % modulus);
        if (r >= a && r <= b) return r;
    }
}

void showPicture(engine::Sprite* sprite, const char* file) {
    if (!sprite || !file) return;
    // The new picture may differ in size from the old one, so the sprite's rectangle has to change
    // along with the texture.
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(file)) sprite->setTextureWithFullRect(texture);
}

engine::Animate* animatePictures(const std::vector<std::string>& files, float delay) {
    engine::Animation* frames = engine::Animation::create();
    for (const std::string& file : files) frames->addSpriteFrameWithFileName(file);
    // Tested before the Animate is built; a caller must check for null before running the result.
    // Three loaded pictures at a delay of 0.1 play for 0.3 s.
    if (frames->getFrames().empty()) return nullptr;
    frames->setDelayPerUnit(delay);
    return engine::Animate::create(frames);
}

engine::Sprite* showRisingPicture(engine::Node* parent, const char* file, const engine::Point& at, int z, float rise,
                                  float riseSeconds, float fadeSeconds) {
    if (!parent) return nullptr;
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) return nullptr;
    picture->setPosition(at);
    parent->addChild(picture, z);
    // The steps run in turn, not together: with 0.5 and 0.3 s the picture rises at full opacity,
    // then fades, and leaves its parent after 0.8 s. The returned pointer is not to be used after
    // that unless the caller holds a reference.
    picture->runAction(engine::Sequence::create(engine::MoveBy::create(riseSeconds, engine::Point(0, rise)),
                                                engine::FadeOut::create(fadeSeconds), engine::RemoveSelf::create()));
    return picture;
}

float dynamicValue(float value) { return value; }
