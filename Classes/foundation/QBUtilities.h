// Static helpers every scene uses: layout and anchoring, asset paths per folder, the coin
// purse and level prices, the cake reward, notifications, lock badges, touches, screenshots.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"

#include <string>

namespace engine {
class Array;
class Node;
class Ref;
class Sprite;
class Touch;
}  // namespace engine

class CH_CakeInfo;
class KRImageLabelSpriteFormated;
enum KRImageLabelSpriteFileType : int;
enum KRImageLabelSpriteTextAlignment : int;
class QBScrollView;
class QBScrollViewDelegate;

class QBUtilities {
public:
    // --- layout (d is a design size; W x H the director's window size) ------------------
    // min(W / d.width, H / d.height).
    static float calculateFitScaleTimes(const engine::Size& design);
    // max(W / d.width, H / d.height).
    static float calculateFillScaleTimes(const engine::Size& design);
    // Each sets the anchor to (0, 0) and the scale to the fit scale s, then places the
    // layer at a corner or edge middle of the window.
    static void scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToRightbottom(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToLeftTop(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToRightTop(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& design);

    // --- asset paths: "<folder>/<file>", text of an auto-released engine string ---------
    // Valid until the end of the frame: pass it on at once.
    static const char* getBonusPath(const char* file);
    static const char* getCakeHallPath(const char* file);
    static const char* getNewPopCakePath(const char* file);
    static const char* getIceCreamCakePath(const char* file);
    static const char* getCheeseCakePath(const char* file);
    static const char* getChocolatePath(const char* file);
    static const char* getDonutPath(const char* file);
    static const char* getBrowniePath(const char* file);
    static const char* getYoghourtPath(const char* file);
    static const char* getUICommonPath(const char* file);
    static const char* getCupCakePath(const char* file);
    static const char* getCakePopPath(const char* file);

    // --- text ---------------------------------------------------------------------------
    // Decimal text ("%d").
    static std::string convertIntToString(int value);

    // --- purse and progression ----------------------------------------------------------
    // "My_Coins", default 0.
    static int getMyCoins();
    // Writes "My_Coins", flushes, then posts "NOTIFICATION_TOPBAR_REFRESH" (also when the
    // value is unchanged).
    static void setMyCoins(int coins);
    // The price of reaching `level` from level - 1 (20 x level) for levels 2 to 21; 0
    // outside them.
    static int getLevelUpNeedCoins(int level);
    // Element i (0-based) of the cake catalogue; null outside it.
    static CH_CakeInfo* getCakeByIndex(int index);
    // The coin reward of cake i (0-based): trunc(1.5 x the sum of its material prices + 0.5),
    // a material listed twice counting twice; 0 outside the catalogue.
    static int getMaterialsNeedCoinsByCakeIndex(int index);
    // The first decoration cell a coin lock covers: the delegate's cell count for the view
    // times `fraction`, truncated (0 without a delegate).
    static int getBeginAddLockIndex(QBScrollViewDelegate* delegate, QBScrollView* view,
                                    float fraction);

    // --- notifications ------------------------------------------------------------------
    // Schedules the daily-bonus notifications `seconds` ahead while fewer than ten daily
    // bonuses were taken ("SANDBOX_CURRENT_BONUS_TIMES"); cancels them otherwise.
    static void sendLifeFullNotification(int seconds);

    // --- nodes and touches --------------------------------------------------------------
    // The lock badge "Uicommon/suo.png" with `tag`, centred on the node as its child at z 0;
    // null (nothing added) when the node is null or the picture is missing.
    static engine::Sprite* addLockOnNode(engine::Node* node, int tag);
    // The place-holder under the banner ad: "Uicommon/ui_ad.png", anchor (0.5, 1), at the
    // top centre of the design size, z 10.
    static void addAdvert(engine::Node* node);
    // Re-adds the node to its parent at z after removing it with cleanup, so its actions
    // and timers stop. A node without a parent is left alone.
    static void changZOrderForNode(engine::Node* node, int zOrder);
    // The touch's location in the node's space.
    static engine::Point getLocationByTouchPointInNode(engine::Touch* touch, engine::Node* node);
    // The same for the first touch of the set; (0, 0) for an empty set.
    static engine::Point getLocationByTouchesInNode(const engine::TouchSet& touches,
                                                    engine::Node* node);
    // The tool bar's coin digits: a formatted image label whose '0'..'9' show the hall
    // pictures "ui_fstd_lvsz_1.png".."ui_fstd_lvsz_10.png".
    static KRImageLabelSpriteFormated* font_gk_number(KRImageLabelSpriteFileType fileType,
                                                      KRImageLabelSpriteTextAlignment alignment,
                                                      unsigned int maxLength,
                                                      unsigned int remainder);

    // --- screenshots --------------------------------------------------------------------
    // Renders the nodes (in order, each with its own transform; a null array renders
    // nothing) into a window-sized picture and saves it as writable folder + name, a PNG
    // without alpha. False when the picture cannot be made or written.
    static bool saveScreenToFile(const char* fileName, engine::Array* nodes);
    // Asks the Java side to put writable folder + "<picture>.png" into the album.
    static void save(engine::Ref* sender);
    // Drops unused textures, then asks the Java side to mail writable folder + "screen.png".
    static void mail(engine::Ref* sender);

    // --- platform answers (fixed: the engine targets Android) ---------------------------
    static bool isGlVersionCorrect();
    static bool isPhoneRetina();
    static bool isIpad();
    static bool shouldShowHighRetinaImages();
    static bool isIpadShow();
    static bool isShowHighRetinaImages();
};
