// Static helpers of the mini-game screens: asset paths per game, fit and fill scales and
// anchoring to the mini-game design size, conversions, the fixed platform answers and a
// coin key nothing reads. Also the subsystem's random range and layout pass-through.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"

#include <string>

#include <vector>

namespace engine {
class Animate;
class Node;
class Sprite;
}  // namespace engine

class MiniGameUtil {
public:
    // --- asset paths: the text of an auto-released engine string, valid for this frame --
    static const char* getFoodTransferPath(const char* file);
    static const char* getChangeColorPath(const char* file);
    static const char* getGetIcecreamPath(const char* file);
    static const char* getGetJumpLadderPath(const char* file);
    static const char* getTrunOverMeatPath(const char* file);
    static const char* getBirdFlyPath(const char* file);
    static const char* getFishingPath(const char* file);
    static const char* getBreakOutPath(const char* file);
    static const char* getWhackBooPath(const char* file);
    static const char* getSortingPath(const char* file);
    static const char* getFindDiffPath(const char* file);
    static const char* getCardMemoryPath(const char* file);
    static const char* getJumpPath(const char* file);
    static const char* getGetThingPath(const char* file);
    // Pictures shared by the framework and the hub.
    static const char* getUICommonPath(const char* file);
    // The content size of a picture (a path the folder helpers give); zero when it is missing.
    static engine::Size pictureSize(const char* path);

    // --- layout (W x H the director's window size in points) ---------------------------
    // min(W / size.width, H / size.height).
    static float calculateFitScaleTimes(const engine::Size& size);
    // max(W / size.width, H / size.height).
    static float calculateFillScaleTimes(const engine::Size& size);
    // Anchor (0, 0), the fit scale f, and the layer's corner or edge middle on the window's.
    static void scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToLeftTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToRightTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToRightbottom(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& size);
    static void scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& size);

    // --- conversions ---------------------------------------------------------------------
    static std::string convertIntToString(int value);
    // A touch of the set (the first), in the node's space; (0, 0) for an empty set.
    static engine::Point getLocationByTouchesInNode(const engine::TouchSet& touches,
                                                    engine::Node* node);

    // --- platform answers: fixed, the game targets phones without high-resolution art ---
    static bool isIpad();
    static bool isPhoneRetina();
    static bool shouldShowHighRetinaImages();

    // --- the int key "F_GAME_COIN" (flushed on write) --------------------------------------
    static void setTotalCoins(int coins);
    static int getTotalCoins();
};

// A value in [a, b] from the engine's arc4random: a draw modulo (b + 1), drawn again while
// below a. An empty range (b < a) answers a without drawing, so that it cannot spin.
int createRandomInt(int a, int b);

// Swaps the sprite's picture for the whole of `file` (through the texture cache); nothing
// for a null sprite or a picture that cannot be loaded.
void showPicture(engine::Sprite* sprite, const char* file);

// The pictures `files` shown one after the other, `delay` seconds each, once; null when
// none of them loads.
engine::Animate* animatePictures(const std::vector<std::string>& files, float delay);

// A points or time picture that floats up: `file` at `at` on `parent` (z `z`), moving up
// by `rise` in `riseSeconds`, then fading out in `fadeSeconds` and leaving. Null when the
// picture cannot be loaded.
engine::Sprite* showRisingPicture(engine::Node* parent, const char* file, const engine::Point& at, int z, float rise,
                                  float riseSeconds, float fadeSeconds);

// Layout constants of the mini-games pass through here unchanged.
float dynamicValue(float value);
