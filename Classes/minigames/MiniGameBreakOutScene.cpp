// MiniGameBreakOutScene: the field and its frame, balls and pick-ups, the paddle's drag, the
// end of play and the payout.
#include "minigames/MiniGameBreakOutScene.h"

#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "foundation/GameGlobals.h"
#include "minigames/Ball.h"
#include "minigames/BreakOutLayouts.h"
#include "minigames/Brick.h"
#include "minigames/MiniGameCommomBgLayer.h"
#include "minigames/MiniGameUtil.h"
#include "minigames/Plate.h"
#include "minigames/PropElement.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
const char* path(const char* file) { return MiniGameUtil::getBreakOutPath(file); }

// Sizes are read from the pictures, so the layout follows the artwork and not fixed numbers.
engine::Size sizeOf(const char* file) { return MiniGameUtil::pictureSize(path(file)); }

constexpr float kBallSpeed = 4;
constexpr float kCoinsPerPoint = 0.25f;
// The rows above this many bricks from the top never drop pick-ups.
constexpr float kDropRows = 6;
// Draws from 61 up drop a pick-up; up to 75 a rocket is tried first.
constexpr int kFirstDrop = 61;
constexpr int kLastRocketFirst = 75;
// A tap must be above this share of the height to fire the rocket.
constexpr float kFireLine = 0.3f;

// Returns a pointer to rows of 12 cells. Any number other than 0 or 1 selects the third table, so
// callers check the range first.
const int (*layoutCells(int layout))[12] {
    return layout == 0 ? brick0 : layout == 1 ? brick1 : brick2;
}
const int (*layoutColours(int layout))[12] {
    return layout == 0 ? color0 : layout == 1 ? color1 : color2;
}
}  // namespace

// The frame limit is 0 because this game has no clock; play ends through the balls or the bricks.
MiniGameBreakOutScene::MiniGameBreakOutScene() : MiniGamePlayLayer(kHighScoreKey, 0) {}

engine::Scene* MiniGameBreakOutScene::scene() {
    engine::Scene* scene = createGameScene(path("bj.png"));
    MiniGameBreakOutScene* game = create();
    if (!scene || !game) return scene;
    if (MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(false, 60)) {
        // The game keeps the bar so that update can write the score into it. If the bar could not
        // be made, uiLayer is not assigned and update skips it.
        game->uiLayer = bar;
        scene->addChild(bar, 3);
    }
    scene->addChild(game, 0);
    return scene;
}

MiniGameBreakOutScene* MiniGameBreakOutScene::create() { return engine::createObject<MiniGameBreakOutScene>(); }

bool MiniGameBreakOutScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    const float W = kMiniGameSizeDevice.width;
    // The sizes come first, since the paddle, the ball, the bricks and the frame are all placed
    // from them. The rest of the order matters too: the ball starts at the paddle's x, the bricks
    // need the colour map, and addFrame needs the field edges set by InitBrickMatrix.
    brickSize = sizeOf("zhuankuai1.png");
    stripSize = sizeOf("tiao.png");
    plateSize = sizeOf("hengtiao.png");
    ballSize = sizeOf("qiu.png");

    plate = Plate::create(this);
    if (!plate) return false;
    plate->setPosition(W * 0.5f, stripSize.height + plateSize.height * 0.5f);
    plate->scheduleUpdate();
    addChild(plate, 2);
    wallBase = plateSize.height * 0.8f + stripSize.height;

    AddBallToScene();
    // Draws without repetition, so the layout's colour numbers are shuffled for this game and two
    // of them never share a picture.
    for (int& colour : colourMap) colour = confirmColorId();
    InitBrickMatrix();
    addFrame();

    // One hidden object of each kind is made here and reused for every drop, so at most one
    // pick-up of a kind falls at a time.
    extraBallProp = PropElement::create(this, "daoju3.png", PropElement::kExtraBall);
    rocketProp = PropElement::create(this, "daoju1.png", PropElement::kRocketPickUp);
    for (PropElement* prop : {extraBallProp, rocketProp}) {
        if (!prop) return false;
        prop->setVisible(false);
        prop->scheduleUpdate();
        addChild(prop, 3);
    }
    // These are the drops allowed in a whole game, counted for each kind.
    extraBallsLeft = rocketsLeft = kPickUpsEach;
    scheduleUpdate();
    setTouchEnabled(true);
    return true;
}

void MiniGameBreakOutScene::addFrame() {
    const float W = kMiniGameSizeDevice.width;
    const float sh = stripSize.height, sw = stripSize.width;
    // Scale is given in the picture's own axes: after the quarter turn used for the walls, scaleX
    // sets the height and scaleY the thickness.
    auto strip = [&](engine::Point at, float scaleX, float scaleY, float rotation) {
        engine::Sprite* bar = engine::Sprite::create(path("tiao.png"));
        if (!bar) return;
        bar->setPosition(at);
        bar->setScaleX(scaleX);
        bar->setScaleY(scaleY);
        bar->setRotation(rotation);
        addChild(bar, 4);
    };
    strip({W * 0.5f, fieldTop}, 1, 2, 0);
    strip({W * 0.5f, sh * 0.5f}, 1, 1, 0);
    const float length = fieldTop - wallBase + 2 * sh;
    const float wallY = wallBase + length * 0.5f;
    // The extra 3 lengthens each wall by one and a half picture widths at both ends, beyond the
    // measured length. The test avoids a division by zero when the picture has no width.
    const float scaleX = sw > 0 ? length / sw + 3 : 1;
    // A wall is twice the strip height thick and centred one strip height outside the field, so
    // its inner face lies exactly on the field's edge.
    strip({fieldLeft - sh, wallY}, scaleX, 2, 90);
    strip({fieldRight + sh, wallY}, scaleX, 2, 90);
}

bool MiniGameBreakOutScene::isExistBrick(int layout, int row, int column) {
    // The bounds are tested before the table is read, and the row limit depends on the layout.
    if (layout < 0 || layout >= kBreakOutLayouts || row < 0 || row >= kBreakOutRows[layout] || column < 0 ||
        column >= kBreakOutColumns)
        return false;
    return layoutCells(layout)[row][column] == 1;
}

int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    if (layout < 0 || layout >= kBreakOutLayouts || row < 0 || row >= kBreakOutRows[layout] || column < 0 ||
        column >= kBreakOutColumns)
        return 0;
    const int colour = layoutColours(layout)[row][column];
    // The table holds colour numbers 1 to 5, which index the shuffled map from 0. If the third
    // entry of colourMap is 5, a cell with 3 gives 5 and the brick uses "zhuankuai5.png". Any
    // other number gives 0.
    return colour >= 1 && colour <= 5 ? colourMap[static_cast<std::size_t>(colour - 1)] : 0;
}

int MiniGameBreakOutScene::confirmColorId() {
    // All five handed out: no draw can succeed, so none is made.
    if (std::all_of(colourSlots.begin(), colourSlots.end(), [](const ColourSlot& s) { return s.taken; })) return 0;
    // Draws again until a free slot turns up. The check above guarantees that one exists, so the
    // loop can end.
    for (;;) {
        const int a = createRandomInt(0, 4);
        ColourSlot& slot = colourSlots[static_cast<std::size_t>(a)];
        if (slot.taken) continue;
        slot.taken = true;
        slot.id = a + 1;
        return a + 1;
    }
}

void MiniGameBreakOutScene::AddBallToScene() {
    Ball* ball = Ball::create(this);
    if (!ball) return;
    ball->setPosition(plate ? plate->getPositionX() : kMiniGameSizeDevice.width * 0.5f,
                      stripSize.height + plateSize.height + ballSize.height * 0.6f);
    // Half of the balls start to the right, at 25 to 75 degrees, and half to the left, at 115 to
    // 165. This avoids nearly flat and straight vertical starts.
    const int c = createRandomInt(0, 99) < 50 ? 25 : 115;
    ball->angle = static_cast<float>(createRandomInt(c, c + 50)) * 3.1415926f / 180;
    // The parts come from one angle, so the speed is 4 in every direction: at 60 degrees they are
    // 2 and about 3.46.
    ball->velocityX = kBallSpeed * std::cos(ball->angle);
    ball->velocityY = kBallSpeed * std::sin(ball->angle);
    // The serial only grows here, so a new ball does not take the tag of an earlier one. liveBalls
    // is a separate count, the one update tests for the end of play.
    ball->setTag(ballSerial + kFirstBallTag);
    ball->scheduleUpdate();
    addChild(ball, 2);
    ++ballSerial;
    ++liveBalls;
}

void MiniGameBreakOutScene::InitBrickMatrix(int chosen) {
    // A number outside the known layouts asks for a random one.
    layout = chosen >= 0 && chosen < kBreakOutLayouts ? chosen : createRandomInt(0, 2);
    const float W = kMiniGameSizeDevice.width;
    const float bw = brickSize.width, bh = brickSize.height;
    // The columns are centred in the design width; these two edges later place the walls and limit
    // the paddle.
    fieldLeft = (W - kBreakOutColumns * bw) * 0.5f;
    fieldRight = fieldLeft + kBreakOutColumns * bw;
    fieldTop = engine::Director::getInstance()->getWinSize().height - 100;
    // Pick-ups can come only from below this line, six brick heights under the top.
    dropLineY = fieldTop - kDropRows * bh;
    for (int i = 0; i < kBreakOutRows[layout]; ++i) {
        for (int j = 0; j < kBreakOutColumns; ++j) {
            if (!isExistBrick(layout, i, j)) continue;
            const std::string picture = "zhuankuai" + std::to_string(getColorMatrixId(layout, i, j)) + ".png";
            Brick* brick = Brick::create(this, path(picture.c_str()));
            if (!brick) continue;
            // The first row is centred one brick height below fieldTop and each further row one
            // height lower, which leaves half a brick free under the top strip.
            brick->setPosition(fieldLeft + (static_cast<float>(j) + 0.5f) * bw,
                               fieldTop - bh * 0.5f - (static_cast<float>(i) + 0.5f) * bh);
            brick->scheduleUpdate();
            addChild(brick, 1);
            // Only bricks really added are counted, since the game is won when this number reaches
            // 0.
            ++brickCount;
        }
    }
}

PropElement* MiniGameBreakOutScene::getRocket() const {
    // The rocket is looked up by tag each time and not kept as a pointer, so the result is null
    // when no such child exists.
    return dynamic_cast<PropElement*>(getChildByTag(kRocketTag));
}

void MiniGameBreakOutScene::dropPickUp(engine::Point at) {
    if (extraBallsLeft <= 0 && rocketsLeft <= 0) return;
    const int r = createRandomInt(0, 99);
    if (r < kFirstDrop) return;
    // A kind may drop if its stock is not used up and its object is not already falling. A rocket
    // pick-up also waits until no rocket is active.
    const bool extraMay = extraBallsLeft > 0 && extraBallProp && !extraBallProp->isFalling;
    const bool rocketMay = rocketsLeft > 0 && rocketProp && !rocketProp->isFalling && !rocketActive;
    PropElement* chosen = nullptr;
    // Of 100 draws, 0 to 60 drop nothing, 61 to 75 try the rocket first and 76 to 99 the extra
    // ball; the other kind steps in when the first may not drop. A draw of 70 while a rocket is
    // active therefore drops an extra ball, if that one is allowed.
    if (r <= kLastRocketFirst && rocketsLeft > 0) chosen = rocketMay ? rocketProp : (extraMay ? extraBallProp : nullptr);
    else chosen = extraMay ? extraBallProp : (rocketMay ? rocketProp : nullptr);
    if (!chosen) return;
    chosen->setPosition(at);
    chosen->setVisible(true);
    chosen->isFalling = true;
    chosen->fallSpeed = PropElement::kDropSpeed;
    // The stock is charged at the drop and not at the catch, so a missed pick-up is spent too.
    if (chosen == extraBallProp) --extraBallsLeft;
    else --rocketsLeft;
}

void MiniGameBreakOutScene::addRocket() {
    PropElement* rocket = PropElement::create(this, "daoju2.png", PropElement::kRocket);
    if (!rocket) return;
    rocket->setPosition(plate ? plate->getPositionX() : kMiniGameSizeDevice.width * 0.5f,
                        plateSize.height + rocket->getContentSize().height * 0.5f);
    rocket->fallSpeed = PropElement::kRocketSpeed;
    // The rocket waits on the paddle until a tap in ccTouchesBegan sets it flying.
    rocket->rocketState = PropElement::kOnPaddle;
    rocket->setTag(kRocketTag);
    rocket->scheduleUpdate();
    addChild(rocket, 3);
    // While this is true dropPickUp offers no further rocket, which keeps the tag lookup in
    // getRocket unambiguous.
    rocketActive = true;
}

void MiniGameBreakOutScene::update(float) {
    if (gameState == 0) {
        if (uiLayer) uiLayer->getScoreAndTimer(0, score);
        // Losing the last ball and clearing the last brick end play alike. The panel follows on
        // the next frame, and state 2 then makes this method do nothing.
        if (liveBalls == 0 || brickCount == 0) gameState = 1;
    } else if (gameState == 1) {
        addGameOver();
        gameState = 2;
    }
}

void MiniGameBreakOutScene::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addStandardDelegate(this, this, 0);
}

void MiniGameBreakOutScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (gameState != 0) return;
    for (engine::Touch* touch : touches) {
        const engine::Point point = touch->getLocation();
        PropElement* rocket = getRocket();
        // A tap above 0.3 of the height fires, so touches lower down can drag the paddle without
        // launching. The state test makes a rocket already in flight ignore further taps.
        if (point.y > kMiniGameSizeDevice.height * kFireLine && rocketActive && rocket &&
            rocket->rocketState == PropElement::kOnPaddle)
            rocket->rocketState = PropElement::kFlying;
        // Sets the start of the drag, so the first move is measured from this touch and the paddle
        // does not jump.
        lastTouch = point;
    }
}

void MiniGameBreakOutScene::ccTouchesMoved(const engine::TouchSet& touches) {
    if (gameState != 0 || !plate) return;
    for (engine::Touch* touch : touches) {
        touchPoint = touch->getLocation();
        const float half = plateSize.width * 0.5f;
        // The paddle follows the finger's movement, not its position: a finger going from 300 to
        // 320 moves it by 20. Its centre stays half a paddle inside the field, so with edges 20
        // and 620 and a width of 100 it runs from 70 to 570.
        const float x = std::clamp(plate->getPositionX() + (touchPoint.x - lastTouch.x), fieldLeft + half,
                                   fieldRight - half);
        plate->setPositionX(x);
        // Updated even when the paddle is held at an edge, so it moves back as soon as the finger
        // turns round.
        lastTouch = touchPoint;
    }
}

// Nothing needs resetting when a finger lifts, because the next touch sets lastTouch anew.
void MiniGameBreakOutScene::ccTouchesEnded(const engine::TouchSet&) {}

void MiniGameBreakOutScene::ccTouchesCancelled(const engine::TouchSet&) {}

int MiniGameBreakOutScene::coinsForScore(int points) const {
    // The cast rounds down for positive scores: 10 points pay 2 coins and 3 points pay none.
    return static_cast<int>(static_cast<float>(points) * kCoinsPerPoint);
}
