// Animate with whole-picture frames and sprite frames: which frame shows when, loops,
// the restore flag, and calls next to an animation in spawns and sequences.
#include "ActionTestSupport.h"

#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <string>

using namespace engine;
using action_tests::ActionTest;
using action_tests::Probe;

namespace {

// Registers an in-memory picture whose width identifies it.
void putPicture(const std::string& name, int w, int h) {
    // Four bytes per pixel, all 255, give an opaque white picture; 5 by 5 takes 100 bytes. The
    // cast makes the whole product size_t.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
    TextureCache::instance().putPictureForTests(name, Image::createWithPixels(w, h, std::move(rgba)));
}

class AnimateTest : public ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The widths 5, 10, 20 and 30 all differ, so shown() can tell the start picture from the
        // three animation frames.
        putPicture("anim_start.png", 5, 5);
        putPicture("anim_0.png", 10, 10);
        putPicture("anim_1.png", 20, 12);
        putPicture("anim_2.png", 30, 30);
    }
    // Three whole pictures, 0.2 s each.
    Animation* pictures(unsigned int loops, bool restore) {
        Animation* a = Animation::create();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(a->addSpriteFrameWithFileName("anim_" + std::to_string(i) + ".png"));
        }
        a->setDelayPerUnit(0.2f);
        a->setLoops(loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }
    Sprite* sprite() {
        Sprite* s = Sprite::create("anim_start.png");
        scene->addChild(s);
        return s;
    }
    static float shown(Sprite* s) { return s->getContentSize().width; }
};

CallFunc* callOf(Probe* p) { return CallFunc::create(p, callfuncSelector(&Probe::call)); }

}  // namespace

TEST_F(AnimateTest, FrameKShowsAtKTimesTheDelayForEveryLoop) {
    // The table counts 60 frames to the second, so 0.2 s is 12 frames and a loop is 36. Picture k
    // of a round starts at frame 12k: frame 11 still shows width 10, frame 12 shows 20 and frame
    // 24 shows 30. In the two-loop case frame 36 is back at 10 and frame 48 at 20. With restore
    // set, the sprite ends on the start picture, width 5.
    struct Case {
        unsigned int loops;
        bool restore;
        std::vector<std::pair<int, float>> shownAt;  // frame -> picture width
        int lastFrame;
        float endWidth;
    } cases[] = {
        {1, false, {{1, 10}, {11, 10}, {12, 20}, {23, 20}, {24, 30}}, 36, 30},
        {1, true, {{1, 10}, {12, 20}, {35, 30}}, 36, 5},
        {2, false, {{35, 30}, {36, 10}, {48, 20}, {71, 30}}, 72, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, restore " << c.restore);
        Sprite* s = sprite();
        RefPtr<Animate> animate = Animate::create(pictures(c.loops, c.restore));
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f * c.loops);
        s->runAction(animate);
        // Starting the action changes nothing yet; the first picture appears with the first step.
        EXPECT_EQ(shown(s), 5);
        int frame = 0;
        for (const auto& [at, width] : c.shownAt) {
            // The table holds absolute frames in ascending order while step() takes a difference:
            // going from 12 to 35 steps 23 frames.
            step(at - frame);
            frame = at;
            EXPECT_EQ(shown(s), width) << "frame " << at;
            EXPECT_EQ(s->getTextureRect().size.width, width);
        }
        step(c.lastFrame - frame);
        EXPECT_EQ(s->numberOfRunningActions(), 0u);
        EXPECT_EQ(shown(s), c.endWidth);
        s->removeFromParent();
    }
}

TEST_F(AnimateTest, SpriteFramesFromOneSheetAndMissingPictures) {
    Texture2D* sheet = TextureCache::instance().addImage("anim_2.png");
    ASSERT_TRUE(sheet);
    // The null entry is left out, so three entries give two frames.
    Animation* a = Animation::create({SpriteFrame::create(sheet, Rect(0, 0, 8, 8)), nullptr,
                                      SpriteFrame::create(sheet, Rect(8, 0, 16, 8))},
                                     0.1f, 1);
    EXPECT_EQ(a->getFrames().size(), 2u);
    EXPECT_FALSE(a->addSpriteFrameWithFileName("no_such_picture.png"));
    EXPECT_EQ(a->getFrames().size(), 2u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    Sprite* s = sprite();
    // Both halves use the same two-frame animation at 0.1 s, or 6 frames, per picture. Forward
    // takes 12 frames and the reversed copy another 12, so the sequence is over at frame 24.
    s->runAction(Sequence::create(Animate::create(a), Animate::create(a)->reverse()));
    step();
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(s->getTexture(), sheet);
    // This reaches frame 7, just past the change at frame 6.
    step(6);
    EXPECT_EQ(s->getTextureRect(), Rect(8, 0, 16, 8));
    step(17);  // frame 24: the reversed copy ends on the first frame
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, CallNextToAnAnimationFiresPerRoundInASpawnAndAtTheEndInASequence) {
    Sprite* looping = sprite();
    Sprite* once = sprite();
    RefPtr<Probe> perRound = Probe::create();
    RefPtr<Probe> atEnd = Probe::create();
    // run() sets the base frame for both probes, as no step comes between it and the next
    // runAction. The spawn starts its call together with the animation, so the call comes at the
    // start of each 36-frame round, the first one in frame 1.
    run(looping, RepeatForever::create(Spawn::create(Animate::create(pictures(1, false)), callOf(perRound))));
    once->runAction(Sequence::create(Animate::create(pictures(1, false)), callOf(atEnd)));
    step(120);
    EXPECT_EQ(perRound->frames, (std::vector<long>{1, 36, 72, 108}));  // 0, 0.6, 1.2, 1.8 s
    EXPECT_EQ(atEnd->frames, (std::vector<long>{36}));
    EXPECT_EQ(shown(looping), 20);  // frame 120 is 0.2 s into a round: the second picture
}

TEST_F(AnimateTest, OnANodeThatIsNotASpriteAnimateOnlyTakesItsTime) {
    Node* plain = add();
    RefPtr<Probe> probe = Probe::create();
    // Two loops of 0.6 s still take 72 frames on a plain node, which is when the probe is called.
    // The FlipX after it has no sprite to flip.
    run(plain, Sequence::create(Animate::create(pictures(2, true)), callOf(probe),
                                FlipX::create(true)));
    step(80);
    EXPECT_EQ(probe->frames, (std::vector<long>{72}));

    Sprite* s = sprite();
    // Neither action takes any time, so one step runs both.
    s->runAction(Sequence::create(FlipX::create(true), FlipY::create(true)));
    step();
    EXPECT_TRUE(s->isFlipX());
    EXPECT_TRUE(s->isFlipY());
    s->runAction(Sequence::create(FlipX::create(true)->reverse(), Hide::create()));
    step();
    EXPECT_FALSE(s->isFlipX());
    EXPECT_FALSE(s->isVisible());
}

TEST_F(AnimateTest, SpriteDyingWithARestoringAnimationStillRegisteredIsSafe) {
    // The RefPtr keeps the sprite alive after it leaves the scene, so the test chooses when it
    // dies.
    RefPtr<Sprite> s = sprite();
    // The delay lasts 6 frames, so at frame 10 the first picture is showing and the start picture
    // has not been restored.
    s->runAction(Sequence::create(DelayTime::create(0.1f), Animate::create(pictures(1, true))));
    step(10);
    EXPECT_EQ(shown(s), 10);
    s->removeFromParentAndCleanup(false);  // keeps its actions, paused
    s = nullptr;                            // and dies with them
    // Nothing is expected of these frames except that they run without touching the dead sprite.
    step(2);
}
