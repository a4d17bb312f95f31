// The library's native entries: library load, renderer initialisation (first call and GL
// re-creation) and the PubShareService callbacks.
#include "CatalogueFixtures.h"
#include "GameTest.h"
#include "PostCounter.h"

#include "engine/audio/SoundEngine.h"
#include "engine/platform/GLThreadQueue.h"
#include "engine/platform/JavaVMHolder.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GLStandIns.h"
#include "jni/GameRenderer.h"
#include "jni/PubShareService.h"

#include <filesystem>

namespace {

// Drives the native entry points directly, through a JNI environment that records calls, and
// checks what they leave in the director, the store, the texture cache and the list of bridge
// calls. The fixture writes the assets and removes the GL view, so each test decides for itself
// whether a renderer call comes first or follows another. Work handed over by an entry is checked
// only after a frame has been stepped or the GL thread's queue has been run.
class EntryPointsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writeAsset("game.mp3", "");
        writeAsset("material.plist", testing_support::materialPlist(testing_support::completeMaterials()));
        writeAsset("cake.plist", testing_support::cakePlist(testing_support::completeCakes()));
        // With the view gone, hasOpenGLView() can turn true in the first-call test only through
        // nativeInit. The base set-up has to run before this.
        clearGLView();
    }
};

TEST_F(EntryPointsTest, LibraryLoadKeepsTheVmAndAsksForJni14) {
    // Emptied first, so that the pointer compared below can only have come from JNI_OnLoad.
    engine::JavaVMHolder::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(jni().vm(), nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(engine::JavaVMHolder::getJavaVM(), jni().vm());
}

TEST_F(EntryPointsTest, FirstRendererCallSetsTheFrameAndLaunches) {
    // The start screen is built from its pictures: lend the test's folder the generated ones.
    for (const char* folder : {"Uicommon", "zolq"})
        std::filesystem::copy(std::string(CAKE_ASSET_DIR) + "/" + folder,
                              useOwnAssetFolder() + folder, std::filesystem::copy_options::recursive);
    Java_org_cakeshop_game_GameRenderer_nativeInit(jni().env(), nullptr, 480, 800);
    EXPECT_TRUE(director().hasOpenGLView());
    EXPECT_EQ(director().getGLView().getFrameSize(), engine::Size(480, 800));
    // The height follows from a width of 320 units: 800 * 320 / 480 = 533.333.
    EXPECT_NEAR(director().getWinSize().height, 533.333, 0.001);
    ASSERT_FALSE(jni().calls().empty());
    EXPECT_EQ(jni().calls()[0].method, "loadAD");
    step();
    EXPECT_NE(director().getRunningScene(), nullptr);
}

TEST_F(EntryPointsTest, GLRecreationRestoresTheContextAndResetsNothing) {
    gameRendererInit(480, 800);
    step();
    store().setIntegerForKey("My_Coins", 55);
    store().flush();
    engine::Scene* scene = director().getRunningScene();
    std::size_t bridgeCalls = jni().calls().size();
    // A texture whose picture changes while the context is lost.
    auto picture = [](int side) {
        // Four bytes per pixel, so a side of 2 takes 16 bytes and a side of 4 takes 64.
        return engine::Image::createWithPixels(side, side, std::vector<uint8_t>(side * side * 4, 255));
    };
    engine::TextureCache& textures = engine::TextureCache::instance();
    textures.putPictureForTests("cake.png", picture(2));
    engine::RefPtr<engine::Texture2D> texture = textures.addImage("cake.png");
    ASSERT_NE(texture.get(), nullptr);
    // Only the cached source changes here; the texture object keeps its width of 2 until the
    // re-creation reloads it.
    textures.putPictureForTests("cake.png", picture(4));
    testing_support::PostCounter counter("event_come_to_foreground");

    // The swapped size is deliberate: a second call must keep the 480x800 frame, which the last
    // check compares.
    Java_org_cakeshop_game_GameRenderer_nativeInit(jni().env(), nullptr, 800, 480);
    step();

    EXPECT_EQ(counter.posts, 1);
    EXPECT_EQ(counter.lastObject, nullptr);
    const auto& counts = engine::GLStandIns::counts();
    EXPECT_EQ(counts.drawPrimitives, 1);
    EXPECT_EQ(counts.stateCache, 1);
    EXPECT_EQ(counts.shaders, 1);
    EXPECT_EQ(counts.glDefaults, 1);
    EXPECT_EQ(texture->getPixelsWide(), 4);  // reloaded in place
    // The launch did not run again.
    EXPECT_EQ(jni().calls().size(), bridgeCalls);
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 55);
    EXPECT_TRUE(sound().isMusicPlaying());
    EXPECT_EQ(director().getRunningScene(), scene);
    EXPECT_EQ(director().getGLView().getFrameSize(), engine::Size(480, 800));
}

TEST_F(EntryPointsTest, PubShareServiceCallbacks) {
    Java_org_cakeshop_game_PubShareService_pictureDidSave(jni().env(), nullptr, 0);
    EXPECT_EQ(store().getIntegerForKey("picture", -1), -1);
    // Both saves are queued before the queue runs, so the total of 2 shows that neither is lost
    // and that the earlier call with 0 queued no count of its own.
    Java_org_cakeshop_game_PubShareService_pictureDidSave(jni().env(), nullptr, 1);
    Java_org_cakeshop_game_PubShareService_pictureDidSave(jni().env(), nullptr, 1);
    engine::GLThreadQueue::instance().runPending();  // counted on the GL thread's next frame
    EXPECT_EQ(store().getIntegerForKey("picture"), 2);

    store().setIntegerForKey("My_Coins", 12);
    Java_org_cakeshop_game_PubShareService_changeTotalMoney(jni().env(), nullptr, 500);
    EXPECT_EQ(store().getIntegerForKey("My_Coins"), 12);
    EXPECT_TRUE(jni().calls().empty());
}

}  // namespace
