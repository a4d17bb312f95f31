// QBUtilities: layout, paths, purse and progression, nodes and touches, screenshots.
#include "foundation/QBUtilities.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/data/FileUtils.h"
#include "engine/data/NotificationCenter.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/CH_CakeInfo.h"
#include "foundation/CH_CakeMaterialInfo.h"
#include "foundation/GameGlobals.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRImageLabelSpriteFormated.h"
#include "foundation/QBScrollViewDelegate.h"
#include "foundation/WVSharers.h"
#include "foundation/WVSpread.h"
#include "foundation/HallDigitLabels.h"
#include "foundation/GameNames.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// Compared with the stored daily-bonus count by sendLifeFullNotification: a count of 9 still
// schedules, 10 cancels.
constexpr int kMaxDailyBonuses = 10;

// Entry k is the price of level k + 2.
constexpr int kLevelPrices[] = {40,  60,  80,  100, 120, 140, 160, 180, 200, 220,
                                240, 260, 280, 300, 320, 340, 360, 380, 400, 420};
// Turns a level into an index of kLevelPrices: level 2 gives entry 0, level 21 gives entry 19, the
// last. Adding a price at the front of the table means lowering this number too.
constexpr int kLowestPricedLevel = 2;

// Asked of the director at each call and never cached, so every layout uses the size the window
// has at that moment.
engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

// The anchoring functions' common part: anchor (0, 0), fit scale, then the position
// computed from the window, the scale and the design size.
template <class Place>
void anchorLayer(engine::Node* layer, const engine::Size& design, Place place) {
    // Covers all six scaleLayerTo functions: a null layer is ignored.
    if (!layer) return;
    const engine::Size win = windowSize();
    // One scale serves both axes, so the design keeps its proportions. A 480 x 320 design in a 960
    // x 800 window has the ratios 2 and 2.5; s is 2 and the layer covers 960 x 640.
    const float s = QBUtilities::calculateFitScaleTimes(design);
    // With the anchor in the lower left corner, the position set below is that of this corner,
    // which is why the callers only subtract sizes.
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setScale(s);
    // The callback gets the scaled width and height. With the unscaled design size, the right, top
    // and middle positions would be wrong for any s other than 1.
    layer->setPosition(place(win, s * design.width, s * design.height));
}

const char* folderPath(const char* folder, const char* file) {
    // A null file yields "folder/", because a null must not reach %s.
    return engine::String::createWithFormat("%s/%s", folder, file ? file : "")->getCString();
}

}  // namespace

// --- layout ----------------------------------------------------------------------------

float QBUtilities::calculateFitScaleTimes(const engine::Size& design) {
    const engine::Size win = windowSize();
    // The smaller ratio keeps the whole design inside the window and may leave spare room along
    // one axis.
    return std::min(win.width / design.width, win.height / design.height);
}

float QBUtilities::calculateFillScaleTimes(const engine::Size& design) {
    const engine::Size win = windowSize();
    // The larger ratio leaves no part of the window uncovered, but the design may stick out along
    // one axis: 480 x 320 in 960 x 800 gives 2.5, so 1200 x 800.
    return std::max(win.width / design.width, win.height / design.height);
}

void QBUtilities::scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& design) {
    // The corner is the window's origin, so neither the window nor the scaled size matters.
    anchorLayer(layer, design, [](const engine::Size&, float, float) { return engine::Point(0, 0); });
}

void QBUtilities::scaleLayerToRightbottom(engine::Node* layer, const engine::Size& design) {
    anchorLayer(layer, design, [](const engine::Size& win, float w, float) {
        // Puts the layer's right edge on the window's: a 480 x 320 design in a 1000 x 640 window
        // has s = 2 and w = 960, so x is 40.
        return engine::Point(win.width - w, 0);
    });
}

void QBUtilities::scaleLayerToLeftTop(engine::Node* layer, const engine::Size& design) {
    anchorLayer(layer, design, [](const engine::Size& win, float, float h) {
        // The spare height goes below the layer: in an 800 high window a 640 high layer starts at
        // y = 160.
        return engine::Point(0, win.height - h);
    });
}

void QBUtilities::scaleLayerToRightTop(engine::Node* layer, const engine::Size& design) {
    anchorLayer(layer, design, [](const engine::Size& win, float w, float h) {
        // The fit scale fills at least one axis, so apart from rounding one of the two differences
        // is 0.
        return engine::Point(win.width - w, win.height - h);
    });
}

void QBUtilities::scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& design) {
    anchorLayer(layer, design, [](const engine::Size& win, float w, float h) {
        // Half the spare width goes to each side: a window of 1000 and a layer of 960 give x = 20.
        return engine::Point(win.width * 0.5f - w * 0.5f, win.height - h);
    });
}

void QBUtilities::scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& design) {
    anchorLayer(layer, design, [](const engine::Size& win, float w, float) {
        return engine::Point(win.width * 0.5f - w * 0.5f, 0);
    });
}

// --- asset paths -----------------------------------------------------------------------

const char* QBUtilities::getBonusPath(const char* file) { return folderPath("bonus", file); }
const char* QBUtilities::getCakeHallPath(const char* file) { return folderPath("UiHall", file); }
// The folder's words are in another order than the method's. Asset names are case-sensitive on
// Android, so the text must match the folder exactly.
const char* QBUtilities::getNewPopCakePath(const char* file) { return folderPath("NewCakePop", file); }
const char* QBUtilities::getIceCreamCakePath(const char* file) {
    return folderPath("IceCreamCake", file);
}
const char* QBUtilities::getCheeseCakePath(const char* file) { return folderPath("CheeseCake", file); }
const char* QBUtilities::getChocolatePath(const char* file) { return folderPath("Chocolate", file); }
const char* QBUtilities::getDonutPath(const char* file) { return folderPath("Donut", file); }
const char* QBUtilities::getBrowniePath(const char* file) { return folderPath("Brownie", file); }
// The folder is "FrozenYogurt", which can't be derived from the method's name.
const char* QBUtilities::getYoghourtPath(const char* file) { return folderPath("FrozenYogurt", file); }
// addLockOnNode and addAdvert also take their pictures from this folder, so renaming it affects
// them too.
const char* QBUtilities::getUICommonPath(const char* file) { return folderPath("Uicommon", file); }
const char* QBUtilities::getCupCakePath(const char* file) { return folderPath("CupCake", file); }
const char* QBUtilities::getCakePopPath(const char* file) { return folderPath("PopCake", file); }

// --- text ------------------------------------------------------------------------------

std::string QBUtilities::convertIntToString(int value) {
    // The longest 32-bit value, "-2147483648", needs 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// --- purse and progression -------------------------------------------------------------

int QBUtilities::getMyCoins() {
    return engine::SettingsStore::instance().getIntegerForKey(gamekeys::kCoins, 0);
}

void QBUtilities::setMyCoins(int coins) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // Replaces the total instead of adding to it, and stores the value as given, negative ones
    // included. A caller that spends or earns coins works out the new total from getMyCoins first.
    store.setIntegerForKey(gamekeys::kCoins, coins);
    store.flush();
    // Posted after the write, so an observer that calls getMyCoins in response reads the new
    // total.
    engine::NotificationCenter::instance().postNotification(gamekeys::kTopBarRefresh);
}

int QBUtilities::getLevelUpNeedCoins(int level) {
    const int entry = level - kLowestPricedLevel;
    // Level 1 gives entry -1 and level 22 gives entry 20, both outside the table. A result of 0
    // therefore means "no price", not "free".
    if (entry < 0 || entry >= static_cast<int>(std::size(kLevelPrices))) return 0;
    return kLevelPrices[entry];
}

CH_CakeInfo* QBUtilities::getCakeByIndex(int index) {
    engine::Array* cakes = GameSharedService::getGameInstance()->cakesArray;
    // The negative test has to come before the cast below, which would turn -1 into a huge index.
    if (!cakes || index < 0) return nullptr;
    // An element of another type comes back as null, so callers need a single null check.
    return dynamic_cast<CH_CakeInfo*>(cakes->objectAtIndex(static_cast<std::size_t>(index)));
}

int QBUtilities::getMaterialsNeedCoinsByCakeIndex(int index) {
    CH_CakeInfo* cake = getCakeByIndex(index);
    // A cake without a material list is worth 0, just like an unknown index. An empty list also
    // ends at 0, since 0.5 is truncated.
    if (!cake || !cake->materials) return 0;
    float sum = 0;
    for (const auto& item : cake->materials->items()) {
        if (auto* material = dynamic_cast<CH_CakeMaterialInfo*>(item.get()))
            sum += static_cast<float>(material->getCoinsNum());
    }
    // Adding 0.5 before the truncation rounds a positive reward to the nearest coin, halves
    // upwards: prices of 10 and 15 give 25, then 37.5 + 0.5 = 38. A double holds both int limits
    // exactly, which the comparisons below rely on.
    double reward = static_cast<double>(sum) * 1.5 + 0.5;
    // Out-of-range prices must not make the conversion undefined.
    if (reward >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (reward <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(reward);
}

int QBUtilities::getBeginAddLockIndex(QBScrollViewDelegate* delegate, QBScrollView* view,
                                      float fraction) {
    if (!delegate) return 0;
    // With 30 cells and a fraction of 0.25 this is 7.5, so the locks begin at cell 7, counted from
    // 0.
    float first = static_cast<float>(delegate->numberOfCellInScrollView(view)) * fraction;
    // Written as a negated range test so that a NaN, for which every comparison is false, also
    // returns 0. INT_MAX rounds up to 2147483648 as a float, so the strict "<" is needed to keep
    // the cast in range.
    if (!(first > static_cast<float>(INT_MIN) && first < static_cast<float>(INT_MAX))) return 0;
    return static_cast<int>(first);
}

// --- notifications ---------------------------------------------------------------------

void QBUtilities::sendLifeFullNotification(int seconds) {
    // The count is read from the store, so a caller that has just granted a bonus must store the
    // new count before calling.
    int taken = engine::SettingsStore::instance().getIntegerForKey(gamekeys::kBonusTimes, 0);
    if (taken < kMaxDailyBonuses)
        WVSpread::scheduleBonusNotification(seconds);
    else
        WVSpread::cancelBonusNotification();
}

// --- nodes and touches -----------------------------------------------------------------

engine::Sprite* QBUtilities::addLockOnNode(engine::Node* node, int tag) {
    if (!node) return nullptr;
    // Loaded before the node is touched, so a missing picture leaves the node unchanged.
    engine::Sprite* lock = engine::Sprite::create(getUICommonPath("suo.png"));
    if (!lock) return nullptr;
    // The centre is taken from the content size at this moment; a node resized later does not move
    // its badge.
    const engine::Size& size = node->getContentSize();
    lock->setPosition(size.width * 0.5f, size.height * 0.5f);
    // The tag is how a caller finds the badge again to remove it. Each call adds another badge, as
    // existing ones are not looked for.
    node->addChild(lock, 0, tag);
    return lock;
}

void QBUtilities::addAdvert(engine::Node* node) {
    if (!node) return;
    engine::Sprite* advert = engine::Sprite::create(getUICommonPath("ui_ad.png"));
    if (!advert) return;
    // Anchored at its top centre, the picture hangs down from the position set next.
    advert->setAnchorPoint(engine::Point(0.5f, 1.0f));
    // Uses the design size, not the node's own size, so the node should be one laid out in design
    // coordinates from the lower left corner.
    advert->setPosition(kSizeDevice.width * 0.5f, kSizeDevice.height);
    node->addChild(advert, 10);
}

void QBUtilities::changZOrderForNode(engine::Node* node, int zOrder) {
    if (!node) return;
    // Fetched before the removal, after which the node no longer knows its parent.
    engine::Node* parent = node->getParent();
    if (!parent) return;
    // The parent holds the only reference the caller may count on.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(true);
    parent->addChild(node, zOrder);
}

engine::Point QBUtilities::getLocationByTouchPointInNode(engine::Touch* touch, engine::Node* node) {
    // A null touch gives (0, 0), which a caller can't tell from a real touch at the origin.
    if (!touch) return engine::Point();
    // Without a node the touch's own location is returned unconverted.
    return node ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
}

engine::Point QBUtilities::getLocationByTouchesInNode(const engine::TouchSet& touches,
                                                      engine::Node* node) {
    if (touches.empty()) return engine::Point();
    // Further touches in the set are ignored; a null first touch is handled by the called
    // function.
    return getLocationByTouchPointInNode(touches.front(), node);
}

KRImageLabelSpriteFormated* QBUtilities::font_gk_number(KRImageLabelSpriteFileType fileType,
                                                        KRImageLabelSpriteTextAlignment alignment,
                                                        unsigned int maxLength,
                                                        unsigned int remainder) {
    KRImageLabelSpriteFormated* label =
        KRImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    // The 1 shifts the picture numbers: digit 0 shows picture 1 and digit 9 shows picture 10.
    mapHallDigits(label, "ui_fstd_lvsz_%d.png", 1);
    return label;
}

// --- screenshots -----------------------------------------------------------------------

bool QBUtilities::saveScreenToFile(const char* fileName, engine::Array* nodes) {
    // Tested first because the name goes into both the log text and the path.
    if (!fileName) return false;
    const engine::Size win = windowSize();
    // Fractions of the window size are cut off: a width of 853.3 gives a picture 853 wide.
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    if (!target) {
        engine::log("QBUtilities: no %dx%d picture for %s", static_cast<int>(win.width),
                    static_cast<int>(win.height), fileName);
        return false;
    }
    target->setPosition(win.width * 0.5f, win.height * 0.5f);
    // What is visited between begin and end is drawn into the target. The picture is read only
    // after end.
    target->begin();
    if (nodes) {
        // A visit may change the array: walk a copy.
        for (const auto& item : nodes->snapshot()) {
            // Elements that are not nodes are skipped, and the nodes are drawn without being moved
            // to another parent.
            if (auto* node = dynamic_cast<engine::Node*>(item.get()))
                engine::RenderTexture::visitNode(node);
        }
    }
    target->end();
    engine::Image* image = target->newImage();
    // The name is appended with no separator and must bring its own file extension.
    const std::string path = engine::FileUtils::instance().getWritablePath() + fileName;
    // A picture that can't be read back and a file that can't be written share this exit and log
    // text.
    if (!image || !image->saveToFile(path, false)) {
        engine::log("QBUtilities: could not save the screenshot %s", path.c_str());
        return false;
    }
    return true;
}

void QBUtilities::save(engine::Ref*) {
    // The stored number is the file name: 3 means "3.png", and a missing key means "0.png".
    const int picture = engine::SettingsStore::instance().getIntegerForKey("picture", 0);
    const std::string path =
        engine::FileUtils::instance().getWritablePath() + convertIntToString(picture) + ".png";
    // Nothing is rendered here and no result comes back; the file has to be written beforehand,
    // for example with saveScreenToFile.
    WVSharers::saveToAlbumWithFile(path.c_str());
}

void QBUtilities::mail(engine::Ref*) {
    engine::TextureCache::instance().removeUnusedTextures();
    // The name is fixed and this function doesn't create the file, so a screenshot must have been
    // saved as "screen.png" earlier.
    const std::string path = engine::FileUtils::instance().getWritablePath() + "screen.png";
    WVSharers::shareByEmailWithFile(path.c_str());
}

// --- platform answers ------------------------------------------------------------------

bool QBUtilities::isGlVersionCorrect() { return true; }

bool QBUtilities::isPhoneRetina() { return false; }

// The engine knows no iPad target: every device it runs on is an Android one.
bool QBUtilities::isIpad() { return false; }

// High-retina pictures are an iPad or wide-iPhone matter; the engine reports neither.
bool QBUtilities::shouldShowHighRetinaImages() { return isIpad(); }

// Follows isIpad, as does shouldShowHighRetinaImages, so a change to that one answer changes all
// of them.
bool QBUtilities::isIpadShow() { return isIpad(); }

// Reaches isIpad through shouldShowHighRetinaImages and so is false as well.
bool QBUtilities::isShowHighRetinaImages() { return shouldShowHighRetinaImages(); }
