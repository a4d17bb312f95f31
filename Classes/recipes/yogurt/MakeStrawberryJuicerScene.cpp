// MakeStrawberryJuicerScene: the juicer and its button, the juicing animations, Next.
#include "recipes/yogurt/MakeStrawberryJuicerScene.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "foundation/GameSharedService.h"
#include "recipes/yogurt/HeatMilkScene.h"
#include "recipes/yogurt/YogurtLine.h"

namespace {

// Runs one juicing from one press of the juicer's button. init hangs the pictures on the juicer
// sprite and leaves the juice and its flow transparent; the press then starts parallel actions on
// four of those sprites. The sequence on juiceSprite doubles as the clock: at 4 s it calls
// switchButtonMenuUnselected, and at 4.5 s nextMenuCallFunc. The stage goes Ready, Juicing,
// Stopped, Done and not back, so a second press starts nothing.
constexpr StepSkeleton kSkeleton =
    YogurtLine::skeleton({StepLayer::Bottom, StepLayer::RightBottom, StepLayer::Top, StepLayer::Scene}, StepAd::Banner);

constexpr float kFrameSeconds = 0.25f;
// The blade's 3 pictures x 0.03 s x 43 rounds take 3.87 s, just inside the 4 s run; a change here
// needs a new round count.
constexpr float kBladeFrameSeconds = 0.03f;

}  // namespace

const StepSkeleton& MakeStrawberryJuicerScene::skeleton() const { return kSkeleton; }

MakeStrawberryJuicerScene* MakeStrawberryJuicerScene::create() {
    return engine::createObject<MakeStrawberryJuicerScene>();
}

engine::Scene* MakeStrawberryJuicerScene::scene() { return sceneOf<MakeStrawberryJuicerScene>(); }

bool MakeStrawberryJuicerScene::init() {
    if (!LineStepScene::init()) return false;
    // The line runs on as plain.
    GameSharedService::getGameInstance()->yogurtTaste = 0;
    engine::Layer* bottom = getBottomLayer();
    YogurtLine::place(bottom, YogurtLine::yogurt("zzcm_bg_2.png"), at(0.5f, 0), {0.5f, 0}, 1);
    juicerSprite = YogurtLine::place(bottom, YogurtLine::yogurt("zzcm_zzj_1.png"), at(0.5f, 0), {0.5f, 0}, 5);
    const engine::Size jw = juicerSprite->getContentSize();
    // Places a picture by fractions of the juicer's own size, not the screen's. The negative z
    // values below put juice, fruit and blade behind the juicer's picture, the blade nearest to
    // it.
    auto onJuicer = [&](const char* file, float fy, int z) {
        return YogurtLine::place(juicerSprite, YogurtLine::yogurt(file), {0.5f * jw.width, fy * jw.height},
                                 {0.5f, 0.5f}, z);
    };
    juiceSprite = onJuicer("zzcm_cmz_3.png", 0.68f, -3);
    juiceSprite->setOpacity(0);
    strawberriesSprite = onJuicer("zzcm_cmz_1.png", 0.68f, -2);
    bladeSprite = onJuicer("zzcm_zzj_2.png", 0.58f, -1);
    switchItem = engine::MenuItemImage::create(
        YogurtLine::yogurt("zzcm_kg_1.png"), YogurtLine::yogurt("zzcm_kg_2.png"), this,
        engine::menuSelector(&MakeStrawberryJuicerScene::switchButtonMenuCallFunc));
    if (!switchItem) return false;
    engine::Menu* button = engine::Menu::createWithItem(switchItem);
    button->setPosition(0.5f * jw.width, 0.54f * jw.height);
    juicerSprite->addChild(button, 3);
    YogurtLine::place(juicerSprite, YogurtLine::yogurt("zzcm_bz_2.png"), {0.56f * jw.width, 0.07f * jw.height},
                      {0.5f, 0}, 2);
    // Anchored by its top edge, so the flow hangs down from 0.46 of the juicer's height, behind
    // the picture at z 2.
    juiceFlowSprite = YogurtLine::place(juicerSprite, YogurtLine::yogurt("zzcm_cmzlr_1.png"),
                                        {0.5f * jw.width, 0.46f * jw.height}, {0.5f, 1}, 1);
    juiceFlowSprite->setOpacity(0);
    return true;
}

void MakeStrawberryJuicerScene::switchButtonMenuCallFunc(engine::Ref*) {
    if (stage != Stage::Ready) return;
    stage = Stage::Juicing;
    startRepeating(machineSound);
    startRepeating(pourSound);
    switchItem->setEnabled(false);
    switchItem->selected();

    // 2 pictures x 0.25 s x 4 rounds make 2 s, so the fruit's cutting ends together with its fade.
    strawberriesSprite->runAction(engine::Spawn::create(
        YogurtLine::framesOf({"zzcm_cmz_1.png", "zzcm_cmz_2.png"}, kFrameSeconds, 4), engine::FadeOut::create(2)));
    // 2 s of fading in and 2 s of sinking and shrinking make the 4 s of kRunSeconds; the two
    // callbacks hang on this timing.
    juiceSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(2),
        engine::Spawn::create(engine::MoveBy::create(2, engine::Point(0, -0.2f * size.height)),
                              engine::ScaleTo::create(2, 0.8f)),
        engine::CallFunc::create(this, engine::callfuncSelector(&MakeStrawberryJuicerScene::switchButtonMenuUnselected)),
        engine::DelayTime::create(kNextDelaySeconds),
        engine::CallFunc::create(this, engine::callfuncSelector(&MakeStrawberryJuicerScene::nextMenuCallFunc))));
    // A separate action, since an endless repeat inside the sequence would keep its callbacks from
    // being reached.
    juiceSprite->runAction(engine::RepeatForever::create(
        YogurtLine::framesOf({"zzcm_cmz_3.png", "zzcm_cmz_4.png", "zzcm_cmz_5.png"}, kFrameSeconds)));
    juiceFlowSprite->runAction(engine::Sequence::create(
        engine::FadeIn::create(1), YogurtLine::framesOf({"zzcm_cmzlr_1.png", "zzcm_cmzlr_2.png"}, kFrameSeconds, 8)));
    // Fades from 4 s to 4.5 s, so the flow is gone just as Next shows, though its picture loop
    // above would last 5 s.
    juiceFlowSprite->runAction(engine::Sequence::create(engine::DelayTime::create(4), engine::FadeOut::create(0.5f)));
    bladeSprite->runAction(
        YogurtLine::framesOf({"zzcm_zzj_2.png", "zzcm_zzj_4.png", "zzcm_zzj_5.png"}, kBladeFrameSeconds, 43));
}

void MakeStrawberryJuicerScene::switchButtonMenuUnselected() {
    stage = Stage::Stopped;
    stopRepeating(machineSound);
    stopRepeating(pourSound);
    stopAllActions();
    // Hidden, not removed: the sequence that will call nextMenuCallFunc is still running on this
    // sprite.
    juiceSprite->setVisible(false);
    // It stays disabled: the juicer runs once.
    switchItem->unselected();
}

void MakeStrawberryJuicerScene::nextMenuCallFunc() {
    stage = Stage::Done;
    showNextSceneButton();
}

engine::Scene* MakeStrawberryJuicerScene::nextStepScene() { return HeatMilkScene::scene(); }
