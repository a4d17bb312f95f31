// The web sprite: the default picture at once, the downloaded one swapped in on the GL
// thread at a frame, the failure picture (or the default kept) when the download fails or
// cannot be decoded, sharing through the cache, and leaving or dying while loading.
#include "support/DownloadTest.h"

#include "engine/base/RefPtr.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "foundation/QBCacheManager.h"
#include "foundation/QBDownloadManager.h"
#include "foundation/QBSpriteWeb.h"
#include "foundation/QBSpriteWebDelegate.h"
#include "foundation/QBThread.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace download_test {
namespace {

using QBUI::QBSpriteWeb;

// The four colours tell the pictures apart: red is the default, blue the failure picture, green
// the download and white the bundled asset. Alpha is 255 in each because pngBytes() writes opaque
// texels, so whole colours can be compared exactly.
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};

// What the sprite told its delegate, with the thread each report came on.
class RecordingSpriteDelegate : public QBUI::QBSpriteWebDelegate {
public:
    void spriteWebDidFail(QBSpriteWeb*) override { record("failed"); }
    void spriteWebDidFinish(QBSpriteWeb*) override { record("finished"); }

    std::vector<std::string> reports;
    std::vector<std::thread::id> threads;

private:
    // Both vectors grow together, so the thread at an index belongs to the report at that index.
    // Neither has a lock, so reports must arrive on the thread that reads them, which the first
    // test checks.
    void record(const char* what) {
        reports.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
};

// The colour of the texture the sprite shows, at its centre.
engine::Color4B shownColour(const QBSpriteWeb* sprite) {
    const engine::Texture2D* texture = sprite->getTexture();
    // Without a texture the result is a default-constructed colour, so a comparison fails instead
    // of dereferencing null.
    if (!texture) return {};
    const std::vector<uint8_t> texels = texture->readPixels();
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    // The texels are read as rows of four bytes each. For the 10 x 10 default the centre is texel
    // 5 * 10 + 5 = 55, which starts at byte 220.
    const std::size_t at = 4u * static_cast<std::size_t>((h / 2) * w + w / 2);
    return {texels[at], texels[at + 1], texels[at + 2], texels[at + 3]};
}

// Writes the pictures before a test body runs, so any sprite can find its default and failure
// picture. The sizes differ on purpose: 10 x 10 for those two, 6 x 6 for the bundled asset and 20
// x 12 for the download, so a texture rectangle shows whether a sprite took on the new picture's
// size.
class SpriteWebTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        writeAsset("web/default.png", pngBytes(10, 10, 255, 0, 0));
        writeAsset("web/failed.png", pngBytes(10, 10, 0, 0, 255));
        writeAsset("web/local.png", pngBytes(6, 6, 255, 255, 255));
        picture = pngBytes(20, 12, 0, 255, 0);
    }

    engine::RefPtr<QBSpriteWeb> makeSprite(const std::string& url, const std::string& failed = "web/failed.png",
                                           bool autoResize = false) {
        // The RefPtr holds a reference of its own beside the auto-release pool's, which lasts
        // until a frame is stepped. The sprite gets the address of the fixture's delegate, which
        // outlives the sprites local to a test body.
        return engine::RefPtr<QBSpriteWeb>(QBSpriteWeb::create(url, "web/default.png", failed, &delegate, autoResize));
    }

    std::string picture;  // a 20 x 12 green PNG
    RecordingSpriteDelegate delegate;
};

TEST_F(SpriteWebTest, ShowsTheDefaultAtOnceAndTheDownloadOnlyAtAFrame) {
    server.route("/pic.png", HttpReply::of(200, picture));
    for (bool autoResize : {false, true}) {
        SCOPED_TRACE(autoResize ? "auto-resize" : "keeps the default's rectangle");
        // Assigning a fresh recorder empties the reports but keeps the object's address, so
        // sprites made with &delegate still report to it.
        delegate = RecordingSpriteDelegate();
        // The query makes the second round a different URL, so the first round's cached picture
        // cannot answer it. The server leaves the query out when it looks up a route, so both
        // rounds get the same reply.
        const std::string url = server.url("/pic.png") + (autoResize ? "?resize" : "");
        auto sprite = makeSprite(url, "web/failed.png", autoResize);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(shownColour(sprite.get()), kRed);
        EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kLoading);

        // The download is in the cache and its worker gone, but nothing of the sprite
        // changes before the GL thread's next frame.
        ASSERT_TRUE(waitUntil([&] { return QBSupports::QBDownloadManager::shareManager()->downloadCount() == 0; }));
        // Waiting goes through waitUntil() and not stepUntil(), because stepping would run the
        // GL-thread queue and the check for red below would come too late.
        ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
        EXPECT_EQ(shownColour(sprite.get()), kRed);
        EXPECT_TRUE(delegate.reports.empty());
        step();
        EXPECT_EQ(shownColour(sprite.get()), kGreen);
        EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kLoaded);
        EXPECT_EQ(delegate.reports, std::vector<std::string>{"finished"});
        // The test thread calls step(), so it plays the part of the GL thread; a report made
        // directly from the download's worker would show another id here.
        EXPECT_EQ(delegate.threads.front(), std::this_thread::get_id());
        const engine::Rect rect = sprite->getTextureRect();
        // With auto-resize the rectangle follows the 20 x 12 download; without it the default's 10
        // x 10 stays, although the texture shown is the new one.
        EXPECT_EQ(rect.size.width, autoResize ? 20.f : 10.f);
        EXPECT_EQ(rect.size.height, autoResize ? 12.f : 10.f);
    }
}

TEST_F(SpriteWebTest, TheDownloadedPictureIsDrawnInTheDefaultsPlace) {
    HttpReply slow = HttpReply::of(200, picture);
    // The delay keeps the download pending while the first frame is drawn, so that frame can be
    // checked for the default picture.
    slow.delaySeconds = 0.1;
    server.route("/pic.png", slow);
    // The director takes ownership through the unique_ptr below; the raw pointer is kept only to
    // read pixels and is valid as long as the director keeps this renderer.
    auto* frame = new engine::FrameRenderer();
    director().setSceneRenderer(std::unique_ptr<engine::SceneRenderer>(frame));
    engine::Scene* scene = engine::Scene::create();
    auto sprite = makeSprite(server.url("/pic.png"));
    sprite->setPosition(100, 100);
    scene->addChild(sprite.get());
    director().runWithScene(scene);
    step(1, true);
    EXPECT_EQ(frame->pixelAt(100, 100), kRed);
    ASSERT_TRUE(stepUntil([&] { return !delegate.reports.empty(); }));
    // stepUntil() steps with the default arguments, so one more step(1, true) is made before the
    // pixels are read again.
    step(1, true);
    EXPECT_EQ(frame->pixelAt(100, 100), kGreen);
    // Drawn into the default's 10 x 10 points, not at the download's own size.
    EXPECT_EQ(frame->pixelAt(103, 100), kGreen);
    // Ten points centred on 100 reach from 95 to 105, so 103 lies inside and 108 outside. At the
    // download's own width of 20 the sprite would reach from 90 to 110 and 108 would be green.
    EXPECT_NE(frame->pixelAt(108, 100), kGreen);
}

TEST_F(SpriteWebTest, AFailureShowsTheFailurePictureOrKeepsTheDefault) {
    // The 404 carries a valid picture, so only the status can make this case fail; if the body
    // were decoded regardless, the sprite would turn green.
    server.route("/missing.png", HttpReply::of(404, picture));
    server.route("/text.png", HttpReply::of(200, "this is not a picture"));
    struct Case {
        const char* name;
        std::string url;
        bool cacheFileLeft;  // the undecodable body did arrive whole
    };
    const Case cases[] = {
        {"404 with a picture for a body", server.url("/missing.png"), false},
        {"an undecodable body", server.url("/text.png"), true},
        {"a refused connection", "http://127.0.0.1:1/none.png", false},
    };
    for (const Case& c : cases) {
        // Both rounds use the same URL. For the undecodable body, the first round leaves a cache
        // file behind, so the second checks that a sprite still fails when such a file is already
        // there.
        for (bool withFailedImage : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (withFailedImage ? ", failure picture" : ", no failure picture"));
            delegate = RecordingSpriteDelegate();
            auto sprite = makeSprite(c.url, withFailedImage ? "web/failed.png" : "");
            ASSERT_TRUE(sprite);
            ASSERT_TRUE(stepUntil([&] { return !delegate.reports.empty(); }));
            EXPECT_EQ(delegate.reports, std::vector<std::string>{"failed"});
            EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kFailed);
            EXPECT_EQ(shownColour(sprite.get()), withFailedImage ? kBlue : kRed);
            // The report can arrive while a worker is still running, so the cache folder is looked
            // at only after the threads have ended.
            ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
            const bool cached = std::filesystem::exists(QBSupports::QBCacheManager::shareManager()->fullFilePathForURL(c.url.c_str()));
            EXPECT_EQ(cached, c.cacheFileLeft);
        }
    }
}

TEST_F(SpriteWebTest, AnEmptyUrlLeavesANewSpriteIdleAndMakesALoadingOneFail) {
    // An empty URL at creation counts as nothing to load: the state is kLoaded, the default stays
    // and the delegate hears nothing.
    auto idle = makeSprite("");
    EXPECT_EQ(idle->getLoadState(), QBSpriteWeb::kLoaded);
    EXPECT_EQ(shownColour(idle.get()), kRed);
    EXPECT_TRUE(delegate.reports.empty());

    HttpReply slow = HttpReply::of(200, picture);
    slow.delaySeconds = 0.2;
    server.route("/pic.png", slow);
    auto loading = makeSprite(server.url("/pic.png"));
    // Here the empty URL replaces a request under way. The failure is reported inside this call,
    // as no frame is stepped before the checks below.
    loading->setRequestUrl("");
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"failed"});
    EXPECT_EQ(loading->getLoadState(), QBSpriteWeb::kFailed);
    EXPECT_EQ(shownColour(loading.get()), kBlue);
    // The withdrawn download is not shown when it ends.
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
    step(3);
    EXPECT_EQ(delegate.reports.size(), 1u);
    // Zero or one request is accepted, because the withdrawal may come before or after the worker
    // reaches the server.
    EXPECT_TRUE(server.requests().size() <= 1u);
}

TEST_F(SpriteWebTest, SpritesOfOneUrlShareADownloadAndLaterOnesUseTheCache) {
    HttpReply slow = HttpReply::of(200, picture);
    // The delay keeps the first sprite's download open while the second asks for the same URL; the
    // single hit below then proves that they shared it.
    slow.delaySeconds = 0.1;
    server.route("/shared.png", slow);
    const std::string url = server.url("/shared.png");
    auto first = makeSprite(url);
    auto second = makeSprite(url);
    ASSERT_TRUE(stepUntil([&] { return delegate.reports.size() == 2; }));
    EXPECT_EQ(shownColour(first.get()), kGreen);
    EXPECT_EQ(shownColour(second.get()), kGreen);
    EXPECT_EQ(server.hits("/shared.png"), 1);

    // From the texture cache, and, once that has let go, from the cache file.
    for (bool dropTextures : {false, true}) {
        SCOPED_TRACE(dropTextures ? "from the cache file" : "from the texture cache");
        if (dropTextures) {
            // The sprites are released before the cache is emptied, because a living sprite would
            // keep its texture in use.
            first = nullptr;
            second = nullptr;
            engine::TextureCache::instance().removeAllTextures();
        }
        auto later = makeSprite(url);
        // No frame is stepped after creation, so a cached picture has to be shown within create()
        // itself.
        EXPECT_EQ(later->getLoadState(), QBSpriteWeb::kLoaded);
        EXPECT_EQ(shownColour(later.get()), kGreen);
    }
    EXPECT_EQ(server.hits("/shared.png"), 1);
}

TEST_F(SpriteWebTest, TheSameUrlWhileLoadingStartsNothingButAfterAFailureTriesAgain) {
    HttpReply slow = HttpReply::of(500, "busy");
    slow.delaySeconds = 0.1;
    server.route("/flaky.png", slow);
    const std::string url = server.url("/flaky.png");
    auto sprite = makeSprite(url);
    // Both ways of setting a URL are tried with the one already loading; the single hit after the
    // failure shows that neither started a second request.
    sprite->setRequestUrl(url);
    sprite->setImage(url.c_str(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return !delegate.reports.empty(); }));
    EXPECT_EQ(server.hits("/flaky.png"), 1);
    EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kFailed);

    server.route("/flaky.png", HttpReply::of(200, picture));
    // The URL is unchanged, but the state is now kFailed, so the same call starts a new download.
    // The recorder is not reset, hence two reports in all: "failed", then "finished".
    sprite->setRequestUrl(url);
    EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kLoading);
    ASSERT_TRUE(stepUntil([&] { return delegate.reports.size() == 2; }));
    EXPECT_EQ(delegate.reports.back(), "finished");
    EXPECT_EQ(server.hits("/flaky.png"), 2);
    EXPECT_EQ(shownColour(sprite.get()), kGreen);
}

TEST_F(SpriteWebTest, LeavingTheSceneWhileLoadingWithdrawsAndComingBackAsksAgain) {
    // Even a tiny PNG has more than 48 bytes of signature and chunks, so it needs at least four
    // pieces of 16 and three pauses of 0.5 seconds. That leaves well over a second to withdraw the
    // download in mid-body.
    const HttpReply slow = HttpReply::inPieces(picture, 16, 0.5);
    server.route("/slow.png", slow);
    engine::Scene* scene = engine::Scene::create();
    director().runWithScene(scene);
    step();
    auto sprite = makeSprite(server.url("/slow.png"));
    scene->addChild(sprite.get());
    // Waiting for the hit makes sure the request has reached the server, so the removal below
    // interrupts a real transfer and not one still to be started.
    ASSERT_TRUE(server.waitForHits("/slow.png", 1, 10));

    sprite->removeFromParentAndCleanup(false);
    EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kCancelled);
    EXPECT_EQ(QBSupports::QBDownloadManager::shareManager()->downloadCount(), 0u);
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
    // The frames give a report that was queued despite the withdrawal the chance to run and be
    // noticed.
    step(3);
    EXPECT_TRUE(delegate.reports.empty());
    EXPECT_EQ(shownColour(sprite.get()), kRed);
    EXPECT_TRUE(cacheFiles().empty());

    server.route("/slow.png", HttpReply::of(200, picture));
    // Adding the sprite to the scene again is enough to restart the load; the URL is not set a
    // second time. The new route answers at once, and the second hit shows that nothing of the
    // broken-off transfer was reused.
    scene->addChild(sprite.get());
    EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kLoading);
    ASSERT_TRUE(stepUntil([&] { return !delegate.reports.empty(); }));
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"finished"});
    EXPECT_EQ(server.hits("/slow.png"), 2);
    EXPECT_EQ(shownColour(sprite.get()), kGreen);
}

TEST_F(SpriteWebTest, ASpriteGoneBeforeItsReportRunsIsLeftAlone) {
    struct Case {
        const char* name;
        bool reportQueued;  // the download ended before the sprite went
    };
    HttpReply slow = HttpReply::of(200, picture);
    slow.delaySeconds = 0.2;
    server.route("/pic.png", slow);
    for (const Case& c : {Case{"while downloading", false}, Case{"with its report queued", true}}) {
        SCOPED_TRACE(c.name);
        // Both the texture and the cache file must go, or the second round would be served from
        // the first round's leftovers and never download. In the first round there may be nothing
        // to remove, which is no error.
        engine::TextureCache::instance().removeAllTextures();
        std::filesystem::remove(QBSupports::QBCacheManager::shareManager()->fullFilePathForURL(
            server.url("/pic.png").c_str()));
        delegate = RecordingSpriteDelegate();
        auto sprite = makeSprite(server.url("/pic.png"));
        step();  // the auto-release pool lets go: the test holds the only reference
        // Hits add up over the rounds: the first round waits for hit 1 and the second for hit 2.
        ASSERT_TRUE(server.waitForHits("/pic.png", c.reportQueued ? 2 : 1, 10));
        if (c.reportQueued) {
            // The worker ends without a frame being stepped, so its report stays in the queue and
            // the sprite is released before it can run.
            ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
            EXPECT_EQ(QBSupports::QBDownloadManager::shareManager()->downloadCount(), 0u);
        }
        // A count of 1 shows that neither the download nor the queued report holds a reference, so
        // the next line really destroys the sprite.
        ASSERT_EQ(sprite->retainCount(), 1u);
        sprite = nullptr;
        ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
        step(3);
        EXPECT_TRUE(delegate.reports.empty());
        EXPECT_EQ(QBSupports::QBDownloadManager::shareManager()->downloadCount(), 0u);
    }
}

TEST_F(SpriteWebTest, ABundleAddressShowsTheAssetAtOnceWithoutTheNetwork) {
    // Auto-resize is on so that the width of 6 below proves the asset's own size was taken, not
    // the default's 10.
    auto sprite = makeSprite("bundle://web/local.png", "web/failed.png", true);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getLoadState(), QBSpriteWeb::kLoaded);
    EXPECT_EQ(shownColour(sprite.get()), kWhite);
    EXPECT_EQ(sprite->getTextureRect().size.width, 6.f);
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"finished"});
    EXPECT_EQ(QBSupports::QBDownloadManager::shareManager()->downloadCount(), 0u);

    // A name outside the assets is not looked up at all.
    delegate = RecordingSpriteDelegate();
    sprite->setRequestUrl("bundle://../web/local.png");
    // The refusal is reported within setRequestUrl(), like the success above; neither needs a
    // frame.
    EXPECT_EQ(delegate.reports, std::vector<std::string>{"failed"});
    EXPECT_EQ(shownColour(sprite.get()), kBlue);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SpriteWebTest, AMissingDefaultPictureMakesNoSprite) {
    allowMissingPictures();
    // The result is null even though the URL is valid, and the empty request list shows that no
    // download was begun for a sprite that could not be made.
    EXPECT_EQ(QBSpriteWeb::create(server.url("/pic.png"), "web/none.png", "", nullptr, false), nullptr);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace download_test
