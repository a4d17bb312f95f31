// DT_MakeDonutShapeScene: the mould dragged onto the dough's centre box, the cut, Next.
#include "recipes/donut/DT_MakeDonutShapeScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "foundation/KRMessageSprite.h"
#include "foundation/KRTouchableSprite.h"
#include "recipes/common/StepPictures.h"
#include "recipes/donut/DT_FryDonutScene.h"

#include <cmath>

namespace {

// Lets the player cut a donut out of the dough by dragging a mould onto it. The drag reports test
// the mould's position against the dough's centre box: moving only changes its scale and hides the
// tip, while releasing either replaces the mould or calls cutDough. That starts a single action
// sequence whose callbacks play the sound, reveal the donut, fade the dough and mould and finally
// show Next. The mould index in the shared game state ties the mould, the cut donut and the next
// step's pictures together.
const char* donut(const char* file) { return QBUtilities::getDonutPath(file); }

const DoughLayout kCuttingLayout = {&QBUtilities::scaleLayerToMiddleBottom, &QBUtilities::scaleLayerToMiddleTop,
                                    &QBUtilities::scaleLayerToRightbottom, false};

// Turns the index, which counts from 0, into a picture number counting from 1: index 0 with the
// prefix "dn_mj_mj_" gives "Donut/dn_mj_mj_1.png".
std::string mouldPicture(const char* prefix) {
    const int number = GameSharedService::getGameInstance()->donutMouldIndex + 1;
    return std::string("Donut/") + prefix + QBUtilities::convertIntToString(number) + ".png";
}

}  // namespace

engine::Scene* DT_MakeDonutShapeScene::scene() { return sceneOf<DT_MakeDonutShapeScene>(); }

DT_MakeDonutShapeScene* DT_MakeDonutShapeScene::create() {
    return engine::createObject<DT_MakeDonutShapeScene>();
}

DT_MakeDonutShapeScene::DT_MakeDonutShapeScene() : DT_DoughStepScene(kCuttingLayout) {}

engine::Scene* DT_MakeDonutShapeScene::nextStepScene() { return DT_FryDonutScene::scene(); }

const NextButtonLook& DT_MakeDonutShapeScene::nextButtonLook() const {
    static const NextButtonLook look = nextLookAt(0.992f, 0.7f, engine::Point(1, 0.5f));
    return look;
}

std::string DT_MakeDonutShapeScene::getMouldName() { return mouldPicture("dn_mj_mj_"); }
// The frying step calls this too, so donutMouldIndex has to keep its value from the cut until that
// scene is built, or the donut would change its shape between the steps.
std::string DT_MakeDonutShapeScene::getDonutName() { return mouldPicture("dn_mj_mft_"); }

bool DT_MakeDonutShapeScene::init() {
    if (!DT_DoughStepScene::init()) return false;
    // Must come before makeMould, which reads the index for its picture. Each run of this step
    // therefore starts with mould number 1.
    GameSharedService::getGameInstance()->donutMouldIndex = 0;
    QBUtilities::addAdvert(mainLayer.get());

    boardSprite = StepPictures::sprite(donut("bg_gj_gj_gj7.png"));
    boardSprite->setPosition(at(0.5f, 0.33f));
    mainLayer->addChild(boardSprite, 1);
    doughSheet = StepPictures::sprite(donut("bg_gj_gj_gj9.png"));
    doughSheet->setPosition(at(0.5f, 0.33f));
    // The sheet at z 3 leaves room for the cut donut at z 2, between it and the board at z 1; the
    // donut comes into view as the sheet fades above it.
    mainLayer->addChild(doughSheet, 3);

    makeMould();
    if (!mouldSprite) return false;
    makeNextButton(false, mainLayer.get());
    tipBubble = makeTipBubble(cornerLayer.get(), "mold_dough", at(0.5f, 0.15f), 8, true);
    return true;
}

void DT_MakeDonutShapeScene::makeMould() {
    mouldSprite = makeDragSprite(mainLayer.get(), getMouldName().c_str(), at(0.5f, 0.76f), 5);
    if (mouldSprite) mouldSprite->setScale(kMouldRestScale);
}

// The dough's position is taken as its centre, so half of the 30 % goes to each side: a sheet of
// 400 x 300 at (320, 300) gives a box from (260, 255) measuring 120 x 90.
engine::Rect DT_MakeDonutShapeScene::getRect() const {
    const engine::Point d = doughSheet->getPosition();
    const engine::Size s = doughSheet->getContentSize();
    return engine::Rect(d.x - 0.15f * s.width, d.y - 0.15f * s.height, 0.3f * s.width, 0.3f * s.height);
}

// --- the mould ------------------------------------------------------------------------

void DT_MakeDonutShapeScene::didMoveSprite(KRTouchableSprite* sprite) {
    if (sprite != mouldSprite || stage != Stage::WaitingForMould) return;
    if (getRect().containsPoint(sprite->getPosition())) {
        sprite->setScale(1.0f);
        hideTip();
    } else {
        // Leaving the box again shrinks the mould, so its size shows whether a release now would
        // cut. The tip stays hidden once the box has been reached.
        sprite->setScale(kMouldRestScale);
    }
}

void DT_MakeDonutShapeScene::didEndMovingSprite(KRTouchableSprite* sprite) {
    // Once the cut has begun, this check keeps a late report from removing the mould that the
    // running sequence still moves and fades.
    if (sprite != mouldSprite || stage != Stage::WaitingForMould) return;
    if (getRect().containsPoint(sprite->getPosition())) {
        cutDough();
        return;
    }
    // Back to the start with a fresh mould; the dispatcher keeps this one alive until its
    // report returns.
    sprite->removeFromParent();
    // Cleared first, so that mouldSprite is null and not left pointing at the removed sprite if
    // makeMould can't load the picture.
    mouldSprite = nullptr;
    makeMould();
}

void DT_MakeDonutShapeScene::cutDough() {
    // Changed before anything else, so that the cut can start only once.
    stage = Stage::Cutting;
    cutDonut = StepPictures::sprite(getDonutName().c_str());
    cutDonut->setPosition(at(0.5f, 0.33f));
    // Hidden until the mould has arrived; showDonut turns it visible in the same moment as the
    // cutting sound.
    cutDonut->setVisible(false);
    mainLayer->addChild(cutDonut, 2);

    const engine::Point target = doughSheet->getPosition();
    const engine::Point offset = target - mouldSprite->getPosition();
    // Constant speed whatever the release point: an offset of (30, 40) is 50 points long and takes
    // 0.625 s at 80 points per second.
    const float seconds = std::hypot(offset.x, offset.y) / kCutPointsPerSecond;
    auto call = [this](void (DT_MakeDonutShapeScene::*step)()) {
        return engine::CallFunc::create(this, engine::callfuncSelector(step));
    };
    mouldSprite->setTouchEnabled(false);
    // Counted from the mould's arrival, the sound, the donut and the dough's fade of 1 s come at 0
    // s, the mould's fade of 0.5 s at 0.5 s, and Next at 1 s. Both fades thus end as Next appears,
    // so the delays and the fade times have to be changed together.
    mouldSprite->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, target), call(&DT_MakeDonutShapeScene::playEffect_Cut),
        call(&DT_MakeDonutShapeScene::showDonut), call(&DT_MakeDonutShapeScene::doughFadeout),
        engine::DelayTime::create(0.5f), call(&DT_MakeDonutShapeScene::mouldDisappear),
        engine::DelayTime::create(0.5f), call(&DT_MakeDonutShapeScene::nextBtn)));
}

void DT_MakeDonutShapeScene::playEffect_Cut() { playStepEffect("cut.mp3"); }

void DT_MakeDonutShapeScene::showDonut() { cutDonut->setVisible(true); }

void DT_MakeDonutShapeScene::doughFadeout() { doughSheet->runAction(engine::FadeOut::create(1.0f)); }

void DT_MakeDonutShapeScene::mouldDisappear() { mouldSprite->runAction(engine::FadeOut::create(0.5f)); }

void DT_MakeDonutShapeScene::nextBtn() {
    stage = Stage::Done;
    showNextSceneButton();
}
