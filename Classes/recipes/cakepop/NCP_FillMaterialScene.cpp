// NCP_FillMaterialScene: the bowl taken over, the spoon and ball under the finger, the cavities.
#include "recipes/cakepop/NCP_FillMaterialScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/KRTouchableSprite.h"
#include "foundation/QBUtilities.h"
#include "recipes/cakepop/NCP_BakeMaterialScene.h"
#include "recipes/cakepop/NCP_MaterialObj.h"
#include "recipes/common/StepPictures.h"

#include <string>

namespace {

const NextButtonLook kMouldNext = {"NewCakePop/ui_xyy.png", "NewCakePop/ui_xyy1.png", nullptr,
                                   {0.92f, 0.05f}, {0, 0}, {0.5f, 0.5f}};

const PopStepLook kMouldLook = {
    false, false, &QBUtilities::scaleLayerToLeftTop,
    {PopLayer::RightBottom, PopLayer::Bowl, PopLayer::None}, PopLayer::LeftTop,
    PopLayer::LeftTop, 1, kMouldNext, PopLayer::RightBottom, 4, "main_button.wav"};

// Each cavity's zone as fractions of the mould's size from its centre (x from, x to, y from,
// y to; all bounds strict), and where its ball comes to rest.
struct CavityZone {
    // For a mould 200 by 160 centred at (160, 96), the upper left zone runs from x 100 to 160 and
    // y 96 to 136, and its ball rests at (127.6, 115.2).
    float left, right, bottom, top;
    engine::Point target;
};
// Indexed by Cavity, so the rows must keep the enum's order. The zones meet at the centre lines
// without overlapping, and a point exactly on such a line belongs to none.
constexpr CavityZone kZones[NCP_FillMaterialScene::kCavities] = {
    {-0.3f, 0, 0, 0.25f, {-0.162f, 0.12f}},
    {0, 0.3f, 0, 0.25f, {0.175f, 0.12f}},
    {-0.3f, 0, -0.25f, 0, {-0.162f, -0.15f}},
    {0, 0.3f, -0.25f, 0, {0.175f, -0.15f}},
};

}  // namespace

// The bowl is handed over only after the scene has been built, because takeBowl() needs the
// bowlLayer that exists by then.
engine::Scene* NCP_FillMaterialScene::scene(engine::Sprite* bowl) {
    NCP_FillMaterialScene* layer = nullptr;
    engine::Scene* scene = sceneOf<NCP_FillMaterialScene>(&layer);
    if (!scene) return nullptr;
    layer->takeBowl(bowl);
    return scene;
}

NCP_FillMaterialScene* NCP_FillMaterialScene::create() {
    return engine::createObject<NCP_FillMaterialScene>();
}

const PopStepLook& NCP_FillMaterialScene::popLook() const { return kMouldLook; }

engine::Scene* NCP_FillMaterialScene::nextStepScene() { return NCP_BakeMaterialScene::scene(); }

bool NCP_FillMaterialScene::init() {
    if (!PopStepScene::init()) return false;
    NCP_MaterialObj* record = NCP_MaterialObj::getInstance();
    // The record's index starts at 0 and the files at 1: popIndex 0 gives "mj_pz_1.png" for the
    // mould and "mj_mft_1.png" for the ball.
    const std::string number = std::to_string(record->popIndex + 1);
    mouldSprite = StepPictures::sprite(pop(("mj_pz_" + number + ".png").c_str()));
    mouldSprite->setPosition(at(0.5f, 0.2f));
    rightBottomLayer->addChild(mouldSprite, 1);
    record->batterBallImage = pop(("mj_mft_" + number + ".png").c_str());
    ballPicture = record->batterBallImage;

    setTouchEnabled(true);
    cavityFilled.fill(false);
    stage = Stage::Waiting;
    return true;
}

void NCP_FillMaterialScene::takeBowl(engine::Sprite* bowl) {
    // The RefPtr keeps the bowl alive between leaving its old parent and joining bowlLayer;
    // without it, removeFromParent() could drop the last reference. Afterwards bowlLayer owns the
    // bowl, and bowlSprite is a plain pointer to it.
    engine::RefPtr<engine::Sprite> kept(bowl ? bowl : StepPictures::sprite(pop("mj_lp_1.png")));
    kept->removeFromParent();
    bowlLayer->addChild(kept.get(), 2);
    kept->setPosition(at(0.5f, 0.62f));
    bowlSprite = kept.get();
}

engine::Point NCP_FillMaterialScene::touchIn(const engine::TouchSet& touches, engine::Node* node) const {
    return QBUtilities::getLocationByTouchesInNode(touches, node);
}

// Says nothing about whether the cavity is free; dropBall() checks that. The point must be in
// rightBottomLayer's coordinates, like the mould's position.
int NCP_FillMaterialScene::cavityAt(engine::Point point) const {
    const engine::Point m = mouldSprite->getPosition();
    const engine::Size size = mouldSprite->getContentSize();
    for (int cavity = 0; cavity < kCavities; ++cavity) {
        const CavityZone& zone = kZones[cavity];
        if (point.x > m.x + zone.left * size.width && point.x < m.x + zone.right * size.width &&
            point.y > m.y + zone.bottom * size.height && point.y < m.y + zone.top * size.height)
            return cavity;
    }
    return -1;
}

// Precondition: cavity is 0 to 3. dropBall() passes on only what cavityAt() found, after ruling
// out -1.
engine::Point NCP_FillMaterialScene::cavityTarget(int cavity) const {
    const engine::Point m = mouldSprite->getPosition();
    const engine::Size size = mouldSprite->getContentSize();
    const engine::Point fraction = kZones[cavity].target;
    return {m.x + fraction.x * size.width, m.y + fraction.y * size.height};
}

void NCP_FillMaterialScene::ccTouchesBegan(const engine::TouchSet& touches) {
    if (stage == Stage::Done || !bowlSprite) return;
    const engine::Point t = touchIn(touches, bowlLayer.get());
    // The bowl's grab area is a circle around its centre: with a picture 100 high, touches less
    // than 40 away count.
    if (t.distance(bowlSprite->getPosition()) < 0.4f * bowlSprite->getContentSize().height) {
        engine::SoundEngine::getInstance()->playEffect("drag_up.mp3");
        // A pair can be left over from an earlier touch, as a cancelled touch does not remove it.
        // It goes first, so that each tag names one child only.
        if (batterBall) {
            bowlLayer->removeChildByTag(kSpoonTag);
            bowlLayer->removeChildByTag(kBatterBallTag);
        }
        spoonSprite = KRTouchableSprite::spriteWithFileName(pop("mj_sz_1.png"));
        batterBall = KRTouchableSprite::spriteWithFileName(ballPicture.c_str());
        if (!spoonSprite || !batterBall) {
            spoonSprite = batterBall = nullptr;
            return;
        }
        bowlLayer->addChild(spoonSprite, 3, kSpoonTag);
        spoonSprite->setPosition(t);
        spoonSprite->setDelegate(this);
        // The touch holds the spoon at this spot of its picture rather than at its middle, and the
        // ball is placed at the same point, one z step higher.
        spoonSprite->setAnchorPoint(engine::Point(0.35f, 0.25f));
        bowlLayer->addChild(batterBall, 4, kBatterBallTag);
        batterBall->setPosition(t);
        batterBall->setDelegate(this);
        // The ball's flag also tells ccTouchesMoved() that the pair may follow the finger.
        spoonSprite->setTouchEnabled(true);
        batterBall->setTouchEnabled(true);
        stage = Stage::Carrying;
    } else if (batterBall) {
        // A touch that starts off the bowl while a pair is out freezes the pair: ccTouchesMoved()
        // ignores it until a new touch on the bowl makes another.
        batterBall->setTouchEnabled(false);
        spoonSprite->setTouchEnabled(false);
    }
}

void NCP_FillMaterialScene::ccTouchesMoved(const engine::TouchSet& touches) {
    if (stage != Stage::Carrying || !batterBall || !batterBall->getTouchEnabled()) return;
    const engine::Point t = touchIn(touches, bowlLayer.get());
    batterBall->setPosition(t);
    spoonSprite->setPosition(t);
}

// The order counts here. dropBall() runs first so that the fourth ball is seen by the check below,
// and Done is set before dropCarried(), which resets only Carrying and so leaves Done standing.
// Later calls return at the top, so Next is queued once.
void NCP_FillMaterialScene::ccTouchesEnded(const engine::TouchSet& touches) {
    if (stage == Stage::Done) return;
    // The cavities are tested in the mould's own layer, wherever the bowl's layer stands.
    if (batterBall) dropBall(touchIn(touches, rightBottomLayer.get()));
    if (cavityFilled[UpperLeft] && cavityFilled[UpperRight] && cavityFilled[LowerLeft] && cavityFilled[LowerRight]) {
        stage = Stage::Done;
        // The 0.5 s wait is longer than the ball's 0.4 s glide, so the last ball is at rest when
        // Next appears.
        nextItem->runAction(engine::Sequence::create(
            engine::DelayTime::create(kNextDelaySeconds),
            engine::CallFunc::create(this, engine::callfuncSelector(&NCP_FillMaterialScene::next))));
        setTouchEnabled(false);
    }
    dropCarried();
}

void NCP_FillMaterialScene::dropBall(engine::Point t) {
    const int cavity = cavityAt(t);
    // Lifting outside the zones or over a filled cavity adds nothing; the carried ball just
    // vanishes in dropCarried().
    if (cavity < 0 || cavityFilled[cavity]) return;
    // The ball that stays is a new sprite in the mould's layer, above the mould (z 1). The carried
    // one belongs to bowlLayer and is removed separately.
    engine::Sprite* ball = StepPictures::sprite(ballPicture.c_str());
    ball->setPosition(t);
    rightBottomLayer->addChild(ball, 2);
    ball->runAction(engine::MoveTo::create(kBallDropSeconds, cavityTarget(cavity)));
    // Marked at once, not when the glide ends, so a second ball cannot enter the same cavity in
    // those 0.4 s.
    cavityFilled[cavity] = true;
    engine::SoundEngine::getInstance()->playEffect("drag_down.mp3");
}

// Pointers are cleared along with the removal, since bowlLayer owned the sprites and they may be
// gone afterwards. Calling it with nothing carried changes no sprites.
void NCP_FillMaterialScene::dropCarried() {
    if (batterBall) {
        bowlLayer->removeChildByTag(kBatterBallTag);
        batterBall = nullptr;
    }
    if (spoonSprite) {
        bowlLayer->removeChildByTag(kSpoonTag);
        spoonSprite = nullptr;
    }
    if (stage == Stage::Carrying) stage = Stage::Waiting;
}

void NCP_FillMaterialScene::next() { showNextSceneButton(); }
