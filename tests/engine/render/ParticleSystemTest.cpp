// Particle systems: reading, emission, self-removal, re-entering, determinism, drawing.
#include "EngineTest.h"
#include "MalformedInputs.h"
#include "RenderNodeFixtures.h"

#include "engine/platform/LogCapture.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace engine;
using namespace render_fixtures;
using testing_support::EngineTest;

namespace {

// The tests write this small burst and a white 4 x 4 picture into the writable folder, then load
// the burst by path. An emitter created from it joins the running scene, and stepping frames of
// 1/60 s drives emission, ageing and self-removal, which the tests read back from the emitter and
// from the scene's child count. The drawing tests render the emitter into a small texture and
// compare single pixels. Lives run from 0.2 to 0.4 s, and the frame counts in the tests are chosen
// around those bounds and the 0.1 s duration.
const char* const kBurstPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>duration</key><real>0.1</real>
<key>maxParticles</key><integer>12</integer>
<key>particleLifespan</key><real>0.3</real>
<key>particleLifespanVariance</key><real>0.1</real>
<key>angle</key><real>90</real>
<key>angleVariance</key><real>40</real>
<key>speed</key><real>60</real>
<key>speedVariance</key><real>20</real>
<key>gravityx</key><real>0</real>
<key>gravityy</key><real>-150</real>
<key>startParticleSize</key><real>6</real>
<key>startParticleSizeVariance</key><real>2</real>
<key>finishParticleSize</key><real>2</real>
<key>startColorRed</key><real>1</real>
<key>startColorGreen</key><real>0.8</real>
<key>startColorBlue</key><real>0.5</real>
<key>startColorAlpha</key><real>1</real>
<key>startColorVarianceRed</key><real>0.2</real>
<key>finishColorAlpha</key><real>0</real>
<key>sourcePositionVariancex</key><real>4</real>
<key>sourcePositionVariancey</key><real>4</real>
<key>blendFuncSource</key><integer>1</integer>
<key>blendFuncDestination</key><integer>771</integer>
<key>emitterType</key><integer>0</integer>
<key>textureFileName</key><string>dot.png</string>
</dict></plist>
)";

class ParticleSystemTest : public EngineTest {
protected:
    // The plist names its texture as plain "dot.png", so the picture has to lie in the same folder
    // before any emitter is created.
    void SetUp() override {
        EngineTest::SetUp();
        plist_ = writablePath() + "burst.plist";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(plist_) << kBurstPlist;
        putSolidPicture(writablePath() + "dot.png", 4, 4, Color4B{255, 255, 255, 255});
        scene_ = Scene::create();
        director().runWithScene(scene_);
        step(1);
    }

    // Particle positions and sizes after `frames` frames of a burst from `seed`.
    std::vector<float> runBurst(long seed, int frames) {
        // Seeding comes before creation, so every random draw the burst makes starts from the same
        // state.
        Random::srand48(seed);
        ParticleSystem* burst = ParticleSystem::create(plist_);
        scene_->addChild(burst);
        step(frames);
        std::vector<float> out;
        // Four floats a particle in the emitter's own order, so a change in order counts as a
        // difference too. The burst must still be in the scene here, since nothing retains it:
        // eight frames are 0.13 s, less than the shortest life.
        for (const auto& p : burst->getParticles()) out.insert(out.end(), {p.pos.x, p.pos.y, p.size, p.color.r});
        // Left in the scene, this burst would go on stepping beside the next run's.
        burst->removeFromParent();
        return out;
    }

    std::string plist_;
    // A plain pointer: the fixture does not itself keep the scene alive.
    Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, ReadsTheFileOrGivesNull) {
    EXPECT_EQ(ParticleSystem::create("no/such.plist"), nullptr);
    std::ofstream(writablePath() + "broken.plist") << "not a property list";
    // A file that exists but does not parse gives the same null as a missing one.
    EXPECT_EQ(ParticleSystem::create(writablePath() + "broken.plist"), nullptr);

    ParticleSystem* burst = ParticleSystem::create(plist_);
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.1f);
    EXPECT_EQ(burst->getTotalParticles(), 12);
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 12 / 0.3f);  // no "emissionRate": max / lifespan
    // The plist's source 1 and destination 771 together read as this blend.
    EXPECT_EQ(burst->getBlendFunc(), kBlendPremultipliedOver);
    ASSERT_NE(burst->getTexture(), nullptr);  // found beside the file
    EXPECT_EQ(burst->getTexture()->getPixelsWide(), 4);
    // No key in the plist asks for this; it is on for an emitter read from a file.
    EXPECT_TRUE(burst->isAutoRemoveOnFinish());

    // The bursts the game ships find their textures and end.
    for (const char* shipped : {"Uicommon/eat.plist", "NewCakePop/Spread.plist", "gold.plist", "pop.plist"}) {
        SCOPED_TRACE(shipped);
        ParticleSystem* system = ParticleSystem::create(shipped);
        ASSERT_NE(system, nullptr);
        EXPECT_NE(system->getTexture(), nullptr);
        // The shipped bursts are only loaded, not run: a duration that is not negative stands for
        // their ending.
        EXPECT_GE(system->getDuration(), 0.0f);
    }
}

TEST_F(ParticleSystemTest, EmitsFinishesAndRemovesItself) {
    ParticleSystem* burst = ParticleSystem::create(plist_);
    scene_->addChild(burst, 10);
    // Three frames are 0.05 s; at 40 particles a second that is time for about two.
    step(3);
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_TRUE(burst->isActive());
    step(6);  // past the 0.1 s duration: emission has stopped, particles still alive
    EXPECT_FALSE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    stepSeconds(0.5);  // longest life 0.4 s
    // The burst may be gone by now, so only the scene is asked. At 0.65 s even a particle born at
    // 0.1 s with a life of 0.4 s has died.
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, RestartsItsUpdateAfterReenteringAndKeepsItsTime) {
    ParticleSystem* burst = ParticleSystem::create(plist_);
    // Five seconds keep the emitter active through all the frames stepped below.
    burst->setDuration(5);
    // Removal gives up the scene's hold on the burst; this reference keeps it alive to be added
    // again.
    RefPtr<ParticleSystem> keep(burst);
    scene_->addChild(burst);
    step(10);
    double before = burst->getElapsed();
    EXPECT_NEAR(before, 10 / 60.0, 1e-6);

    burst->removeFromParent();  // with cleanup: the update is dropped
    step(10);
    // Exact equality, because no time at all may pass outside the scene.
    EXPECT_EQ(burst->getElapsed(), before);

    scene_->addChild(burst);
    step(10);
    // Ten frames before the removal and ten after it; the ten in between do not count.
    EXPECT_NEAR(burst->getElapsed(), 20 / 60.0, 1e-6);
    EXPECT_GT(burst->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, IsIdenticalAcrossRunsWithTheSameSeed) {
    std::vector<float> first = runBurst(42, 8);
    std::vector<float> second = runBurst(42, 8);
    std::vector<float> other = runBurst(43, 8);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST_F(ParticleSystemTest, DrawsTintedQuadsWithNormalAndAdditiveBlending) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B centre;
    };
    const Case cases[] = {
        {"normal", {kBlendOne, kBlendOneMinusSrcAlpha}, kRed},
        {"additive", {kBlendSrcAlpha, kBlendOne}, Color4B{255, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleEmitterConfig config;
        config.maxParticles = 1;
        // 100 a second is more than one per 1/60 s frame, so the single allowed particle appears
        // at once, and its life of 10 s outlasts the test.
        config.emissionRate = 100;
        config.life = 10;
        config.startSize = config.endSize = 4;
        config.startColor = config.endColor = Color4F{1, 0, 0, 1};
        config.blend = c.blend;
        ParticleSystem* one = ParticleSystem::createWithConfig(
            config, TextureCache::instance().addImage(writablePath() + "dot.png"));
        scene_->addChild(one);
        step(2);
        ASSERT_EQ(one->getParticleCount(), 1u);

        RenderTexture* rt = RenderTexture::create(20, 20);
        rt->clear(0, 0, 1, 1);
        one->setPosition(10, 10);  // the particle covers 8..11
        rt->begin();
        RenderTexture::visitNode(one);
        rt->end();
        EXPECT_EQ(rgba(rt->pixelAt(9, 9)), rgba(c.centre));
        // The first column past the particle's right edge must still be the cleared blue.
        EXPECT_EQ(rgba(rt->pixelAt(12, 9)), rgba(kBlue));
        one->removeFromParent();
    }
}

}  // namespace

namespace {

// A damaged particle description, copied beside the test's texture.
std::string damagedDescription(const std::string& folder, const char* fixture) {
    const std::string target = folder + "damaged.plist";
    // Both damaged fixtures go to the same name; without overwriting, the copy would throw when
    // the target exists.
    std::filesystem::copy_file(malformedInputPath(fixture), target,
                               std::filesystem::copy_options::overwrite_existing);
    return target;
}

}  // namespace

TEST_F(ParticleSystemTest, IntegerKeysOutOfRangeAreLoggedAndReadAsTheirDefaults) {
    // Capturing has to begin before the file is read, since reading is what logs.
    LogCapture log;
    ParticleSystem* system =
        ParticleSystem::create(damagedDescription(writablePath(), "particles/out-of-range-integers.plist"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), kMaxParticlesPerSystem);  // 3e9 is capped
    EXPECT_EQ(system->getBlendFunc(), kBlendPremultipliedOver);
    for (const char* key : {"blendFuncSource", "blendFuncDestination", "emitterType"}) {
        SCOPED_TRACE(key);
        // The quotes make the search match the whole key rather than part of a longer word.
        EXPECT_TRUE(log.contains(std::string("\"") + key + "\"")) << ::testing::PrintToString(log.lines());
    }
    scene_->addChild(system);
    step(5);
    EXPECT_GT(system->getParticleCount(), 0u);  // still a working gravity emitter
}

TEST_F(ParticleSystemTest, ParticlesWhoseMotionRunsToInfinityAreNotDrawn) {
    ParticleSystem* runaway =
        ParticleSystem::create(damagedDescription(writablePath(), "particles/runaway-motion.plist"));
    ASSERT_NE(runaway, nullptr);
    scene_->addChild(runaway);
    runaway->setPosition(10, 10);
    // Floats end near 3.4e38, so the velocity passes that after about 1.1 s.
    step(120);  // two seconds of a gravity of 3e38 overflow the velocity
    ASSERT_GT(runaway->getParticleCount(), 0u);
    bool ranAway = false;
    for (const auto& p : runaway->getParticles())
        ranAway = ranAway || !std::isfinite(p.pos.x) || !std::isfinite(p.pos.y);
    // Without this the blue pixels below could merely mean that the particles stayed finite and
    // drifted out of view.
    ASSERT_TRUE(ranAway);

    RenderTexture* rt = RenderTexture::create(20, 20);
    rt->clear(0, 0, 1, 1);
    rt->begin();
    RenderTexture::visitNode(runaway);
    rt->end();
    // Every third pixel each way, 49 in all, must keep the cleared colour.
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 20; x += 3) EXPECT_EQ(rgba(rt->pixelAt(x, y)), rgba(kBlue)) << x << "," << y;
}
