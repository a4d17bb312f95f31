// Br_SliceBrowniesScene: the board, the brownie and its copy, the guides, the knife's cuts.
#include "recipes/brownie/Br_SliceBrowniesScene.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBBgLayer.h"
#include "foundation/QBUtilities.h"
#include "recipes/brownie/Br_DecorateScene.h"
#include "recipes/brownie/Br_TastePictures.h"
#include "recipes/brownie/BrownieLine.h"
#include "recipes/common/StepPictures.h"
#include "recipes/common/StepTextures.h"

#include <algorithm>

namespace {

// Next in the very corner.
const NextButtonLook kSliceNext = {"Uicommon/ui_button_next.png", "Uicommon/ui_button_nexta.png", nullptr,
                                   {1.0f, 0}, {0, 0}, {1.0f, 0}};

// skeleton() hands this table out by reference and the table points at kSliceNext, so both need
// static storage.
const StepSkeleton kSkeleton = {
    BrownieLine::kBackground,
    {StepLayer::Scene, StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top},
    &QBUtilities::scaleLayerToMiddleTop,
    StepAd::Banner,
    false,  // the layer's own init purges
    &kSliceNext,
};

const char* brownie(const char* file) { return BrownieLine::brownie(file); }

}  // namespace

engine::Scene* Br_SliceBrowniesScene::scene() {
    engine::Scene* scene = sceneOf<Br_SliceBrowniesScene>();
    if (!scene) return nullptr;
    // The factory's background, kept by the step.
    Br_SliceBrowniesScene* step = nullptr;
    QBBgLayer* background = nullptr;
    // The first child of each type is taken. bgLayer stays null when the scene holds no QBBgLayer,
    // so users of getBgLayer() must allow for that.
    for (const auto& child : scene->getChildren()) {
        if (!step) step = dynamic_cast<Br_SliceBrowniesScene*>(child.get());
        if (!background) background = dynamic_cast<QBBgLayer*>(child.get());
    }
    if (step) step->bgLayer = background;
    return scene;
}

Br_SliceBrowniesScene* Br_SliceBrowniesScene::create() { return engine::createObject<Br_SliceBrowniesScene>(); }

const StepSkeleton& Br_SliceBrowniesScene::skeleton() const { return kSkeleton; }

engine::Scene* Br_SliceBrowniesScene::nextStepScene() { return Br_DecorateScene::scene(); }

// The four edges are worked out from the sprite's centre and its unscaled content size, so they
// hold while the brownie keeps a centred anchor and scale 1. A brownie 300 wide at x 320 gives
// left 170 and right 470.
float Br_SliceBrowniesScene::left() const {
    return brownieSprite->getPositionX() - brownieSprite->getContentSize().width / 2;
}
float Br_SliceBrowniesScene::right() const {
    return brownieSprite->getPositionX() + brownieSprite->getContentSize().width / 2;
}
float Br_SliceBrowniesScene::bottom() const {
    return brownieSprite->getPositionY() - brownieSprite->getContentSize().height / 2;
}
float Br_SliceBrowniesScene::top() const {
    return brownieSprite->getPositionY() + brownieSprite->getContentSize().height / 2;
}
// The lines sit at thirds measured from the bottom and left edges, with y growing upwards. For a
// brownie 300 by 240 centred at (320, 300), upperY is 340, lowerY 260, leftX 270 and rightX 370.
float Br_SliceBrowniesScene::upperY() const { return bottom() + 2 * brownieSprite->getContentSize().height / 3; }
float Br_SliceBrowniesScene::lowerY() const { return bottom() + brownieSprite->getContentSize().height / 3; }
float Br_SliceBrowniesScene::leftX() const { return left() + brownieSprite->getContentSize().width / 3; }
float Br_SliceBrowniesScene::rightX() const { return left() + 2 * brownieSprite->getContentSize().width / 3; }

// The order matters: the brownie must be in place before the copy is drawn and before a guide, cut
// or knife is placed, because those positions come from its edges. A missing slice texture makes
// init fail, since the erasing depends on it.
bool Br_SliceBrowniesScene::init() {
    if (!LineStepScene::init()) return false;
    engine::Layer* board = getBottomLayer();
    // Every piece of the step is in the board layer, anchored to the bottom-right corner.
    QBUtilities::scaleLayerToRightbottom(board, size);
    taste = GameSharedService::getGameInstance()->brownieTaste;

    boardSprite = StepPictures::sprite(brownie("qg_ab.png"));
    boardSprite->setPosition(at(0.5f, 0.45f));
    board->addChild(boardSprite, 1);
    brownieSprite = StepPictures::sprite(Br_TastePictures::numbered("qg_bln_%d.png", taste).c_str());
    brownieSprite->setPosition(boardSprite->getPosition());
    board->addChild(brownieSprite, 2);

    // The z values carry the effect: brownie 2, unfinished cuts 4, copy 6, guides 8, finished cuts
    // 12, knife 14. Erasing the copy uncovers the cut at 4, while off the line it uncovers the
    // same brownie picture, so a stray stroke hardly shows.
    sliceTexture = StepTextures::designTexture(size);
    if (!sliceTexture) return false;
    board->addChild(sliceTexture, 6);
    StepTextures::drawInto(sliceTexture, brownieSprite);
    eraseBrush = engine::RefPtr<engine::Sprite>(StepTextures::eraser(BrownieLine::uicommon("mouth.png")));
    if (eraseBrush) eraseBrush->setScale(0.6f);

    const float bx = brownieSprite->getPositionX();
    const float by = brownieSprite->getPositionY();
    auto place = [&](const char* picture, engine::Point at, int z, bool visible) {
        engine::Sprite* sprite = StepPictures::sprite(brownie(picture));
        sprite->setPosition(at);
        sprite->setVisible(visible);
        board->addChild(sprite, z);
        return sprite;
    };
    rowGuide = place("qg_xx.png", {bx, upperY()}, 8, true);
    columnGuide = place("qg_xx1.png", {leftX(), by}, 8, false);
    // The later cuts start hidden, so a stroke that strays over their lines reveals nothing early;
    // completeCut() shows each one when its turn comes.
    upperCut = place("qg_hx_1.png", {bx, upperY()}, 4, true);
    lowerCut = place("qg_hx_1.png", {bx, lowerY()}, 4, false);
    leftCut = place("qg_sx_1.png", {leftX(), by}, 4, false);
    rightCut = place("qg_sx_1.png", {rightX(), by}, 4, false);
    const engine::Color3B colour = Br_TastePictures::cutColour(taste);
    for (engine::Sprite* cut : {upperCut, lowerCut, leftCut, rightCut}) cut->setColor(colour);

    initKnifeTouchSprite({left(), upperY()});
    tipBubble = makeTipBubble(board, "slice", {0.5f * size.width, bottom()}, 10, false);
    // The anchor is the middle of the bubble's top edge, so the bubble hangs below the brownie
    // instead of covering it.
    if (tipBubble) tipBubble->setAnchorPoint(engine::Point(0.5f, 1));
    stage = Stage::UpperCut;
    return true;
}

// Replaces the knife instead of moving it. The new sprite has no drag in progress, so the player
// must take hold again, and late callbacks from the old one fail the comparison with knifeSprite.
void Br_SliceBrowniesScene::initKnifeTouchSprite(engine::Point at) {
    if (knifeSprite) knifeSprite->removeFromParentAndCleanup(true);
    knifeSprite = KRTouchableSprite::spriteWithFileName(brownie("qg_dao.png"));
    if (!knifeSprite) return;
    // The anchor is close to the picture's lower left corner, so the knife's position, used for
    // both the erasing and the line tests, is that point and not the middle of the picture.
    knifeSprite->setAnchorPoint(engine::Point(0.02f, 0.1f));
    knifeSprite->setDelegate(this);
    knifeSprite->setPosition(at);
    getBottomLayer()->addChild(knifeSprite, 14);
}

// Fills the erased strokes again. A finished cut must already have been raised above the copy, or
// this would cover it.
void Br_SliceBrowniesScene::redrawCopy() {
    StepTextures::clear(sliceTexture);
    StepTextures::drawInto(sliceTexture, brownieSprite);
}

// --- the knife --------------------------------------------------------------------------------

void Br_SliceBrowniesScene::didStartMovingSprite(KRTouchableSprite* sprite) {
    if (stage == Stage::Done || sprite != knifeSprite) return;
    if (tipBubble && tipBubble->getOpacity() != 0) hideTip();
    // Without this the first stroke after a new grab would be stamped from where the previous drag
    // ended, right across the brownie.
    lastKnifePoint = knifeSprite->getPosition();
    rowGuide->setVisible(false);
    columnGuide->setVisible(false);
}

void Br_SliceBrowniesScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (stage == Stage::Done || sprite != knifeSprite) return;
    // followRow() and followColumn() read this raw position, so it must be taken before they put
    // the knife back on the line.
    knifePoint = knifeSprite->getPosition();
    // The path from the last reported place, before the knife is held back on the line.
    if (lastKnifePoint.distance(knifePoint) > 1) {
        // The last point moves on only when something is stamped, so tiny moves add up instead of
        // being lost: three moves of 0.4 along the line are stamped together as one stroke of 1.2.
        StepTextures::stampAlong(sliceTexture, eraseBrush.get(), lastKnifePoint, knifePoint);
        lastKnifePoint = knifePoint;
    }
    bool complete = false;
    switch (stage) {
        case Stage::UpperCut: complete = followRow(upperY()); break;
        case Stage::LowerCut: complete = followRow(lowerY()); break;
        case Stage::LeftCut:
            // The column ends a little above the edge: with a height of 240 and bottom at 180, the
            // margin is 4.8 and the cut completes at about y 184.8.
            complete = followColumn(leftX(), knifePoint.y <= bottom() + 0.02f * brownieSprite->getContentSize().height);
            break;
        case Stage::RightCut:
            complete = followColumn(rightX(), knifePoint.y < bottom() + 0.02f * brownieSprite->getContentSize().height);
            break;
        case Stage::Done: break;
    }
    if (complete) completeCut();
}

// The finish is tested before the knife is held. With a width of 300 and right at 470 the cut
// completes past x 452, while the clamp's upper limit is 458, so during a cut only the left limit
// takes effect.
bool Br_SliceBrowniesScene::followRow(float lineY) {
    const float bw = brownieSprite->getContentSize().width;
    if (knifePoint.x > right() - 0.06f * bw) return true;
    knifeSprite->setPosition(std::clamp(knifePoint.x, left(), right() - 0.04f * bw), lineY);
    return false;
}

// The caller decides when the bottom is reached. Until then x is fixed to the line and y is kept
// within the brownie, so the knife can slide back up but not leave the top edge.
bool Br_SliceBrowniesScene::followColumn(float lineX, bool reachedBottom) {
    if (reachedBottom) return true;
    knifeSprite->setPosition(lineX, std::clamp(knifePoint.y, bottom(), top()));
    return false;
}

// Moves to the next stage and prepares it: the finished cut goes above the copy, the next cut and
// its guide appear, and a fresh knife waits at the start of the line. The tip returns until
// didStartMovingSprite() hides it again.
void Br_SliceBrowniesScene::completeCut() {
    switch (stage) {
        case Stage::UpperCut:
            stage = Stage::LowerCut;
            if (tipBubble) tipBubble->fadeIn();
            // From here the finished line no longer depends on how much of the copy was erased;
            // gaps in the player's stroke stop showing.
            QBUtilities::changZOrderForNode(upperCut, 12);
            lowerCut->setVisible(true);
            rowGuide->setVisible(true);
            rowGuide->setPosition(brownieSprite->getPositionX(), lowerY());
            initKnifeTouchSprite({left(), lowerY()});
            break;
        case Stage::LowerCut:
            stage = Stage::LeftCut;
            if (tipBubble) tipBubble->fadeIn();
            QBUtilities::changZOrderForNode(lowerCut, 12);
            leftCut->setVisible(true);
            columnGuide->setVisible(true);
            columnGuide->setPosition(leftX(), brownieSprite->getPositionY());
            initKnifeTouchSprite({leftX(), top()});
            // The raised row lines stay visible over the restored copy, and the column is cut
            // through an unbroken surface.
            redrawCopy();
            break;
        case Stage::LeftCut:
            stage = Stage::RightCut;
            if (tipBubble) tipBubble->fadeIn();
            QBUtilities::changZOrderForNode(leftCut, 12);
            rightCut->setVisible(true);
            columnGuide->setVisible(true);
            columnGuide->setPosition(rightX(), brownieSprite->getPositionY());
            initKnifeTouchSprite({rightX(), top()});
            redrawCopy();
            break;
        case Stage::RightCut:
            // Done makes the movement callbacks return at once, which matters because there is no
            // knife after this. Next is shown here and not in init(), so the step can't be left by
            // it before the fourth cut.
            stage = Stage::Done;
            knifeSprite->removeFromParentAndCleanup(true);
            knifeSprite = nullptr;
            showNextSceneButton();
            break;
        case Stage::Done: break;
    }
}
