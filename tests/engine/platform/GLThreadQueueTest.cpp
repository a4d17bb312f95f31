// Tests of the queue of calls handed to the GL thread.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/platform/GLThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Posts calls to a GLThreadQueue and drains it by hand, checking order, object lifetime and use
// from several threads. Probe counts its live instances, so a reference that the queue loses or
// keeps too long shows up as a wrong count. The count is atomic because the last test creates and
// destroys probes on several threads.
struct Probe : Ref {
    static std::atomic<int> alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
};
std::atomic<int> Probe::alive{0};

}  // namespace

TEST(GLThreadQueue, RunsInPostingOrderAndDefersWhatIsPostedWhileRunning) {
    GLThreadQueue queue;
    std::vector<int> order;
    queue.post([&] { order.push_back(1); });
    queue.post([&] {
        order.push_back(2);
        queue.post([&] { order.push_back(4); });
    });
    queue.post([&] { order.push_back(3); });
    EXPECT_EQ(queue.pendingCount(), 3u);
    // The run takes what was pending when it began; the call posted by the second one waits, or a
    // call that reposts itself would keep one run going forever.
    EXPECT_EQ(queue.runPending(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pendingCount(), 1u);
    EXPECT_EQ(queue.runPending(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.runPending(), 0u);
}

TEST(GLThreadQueue, HeldObjectLivesUntilItsCallHasRun) {
    GLThreadQueue queue;
    auto* probe = new Probe();  // our reference
    bool sawAlive = false;
    // The lambda copies a bare pointer, which owns nothing; the second argument is what keeps the
    // probe alive.
    queue.post([&, probe] { sawAlive = probe->retainCount() >= 1 && Probe::alive == 1; }, probe);
    probe->release();  // only the queue holds it now
    EXPECT_EQ(Probe::alive, 1);
    queue.runPending();
    EXPECT_TRUE(sawAlive);
    EXPECT_EQ(Probe::alive, 0);

    // Dropped calls give their reference back too.
    bool ran = false;
    auto* dropped = new Probe();
    queue.post([&] { ran = true; }, dropped);
    EXPECT_EQ(dropped->retainCount(), 2u);
    queue.clear();
    EXPECT_EQ(dropped->retainCount(), 1u);
    dropped->release();
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(queue.runPending(), 0u);
    EXPECT_FALSE(ran);
}

TEST(GLThreadQueue, CallsPostedFromManyThreadsRunExactlyOnce) {
    GLThreadQueue queue;
    constexpr int kThreads = 6, kPosts = 500;
    std::atomic<int> ran{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < kPosts; ++i) {
                auto* keep = new Probe();
                queue.post([&ran] { ++ran; }, keep);
                // The call may already have run by now, so the last release can happen on this
                // thread or on the draining one.
                keep->release();
            }
        });
    }
    std::thread frames([&] {
        while (!done) queue.runPending();
    });
    for (auto& p : posters) p.join();
    done = true;
    frames.join();
    // Picks up calls posted after the draining thread's last pass.
    queue.runPending();
    EXPECT_EQ(ran, kThreads * kPosts);
    EXPECT_EQ(Probe::alive, 0);
}
