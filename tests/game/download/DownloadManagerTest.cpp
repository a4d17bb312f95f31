// The download manager against the test's loopback server: one transfer per URL shared by
// its delegates, the cache file under the URL's MD5 name, failures that leave no file,
// and delegates withdrawing while their transfer runs or ends.
#include "support/DownloadTest.h"
#include "support/RecordingDelegates.h"

#include "foundation/QBCacheManager.h"
#include "foundation/QBDownloadManager.h"
#include "foundation/QBThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace download_test {
namespace {

using QBSupports::QBCacheManager;
using QBSupports::QBDownloadManager;

// Runs the shared download manager against a local server and checks what its delegates are told,
// which files remain and how many transfers are counted. A test sets up replies, adds delegates
// for a URL and waits for their events, then for the worker threads to end, because a late report
// or a leftover file can be ruled out only after that. The delegates live on the stack while the
// manager outlives them, so a test must not leave a transfer that could still report to one.
// Replies sent in 1024-byte pieces keep a transfer open long enough to join it or withdraw from
// it.
HttpReply slowReply(std::size_t size, double pieceDelay) {
    return HttpReply::inPieces(std::string(size, 'x'), 1024, pieceDelay);
}

class DownloadManagerTest : public DownloadTest {
protected:
    QBDownloadManager& manager() { return *QBDownloadManager::shareManager(); }
};

// The first add starts the transfer and fixes its save path and tag. The second add joins it, so
// its own path and tag 9 go unused. The count is of transfers and not of delegates, which is why
// three adds give 1.
TEST_F(DownloadManagerTest, DelegatesOfOneUrlShareOneTransferAndAreToldOnceEach) {
    HttpReply reply = slowReply(8 * 1024, 0.01);
    reply.body = "cake picture bytes";
    server.route("/pic", reply);
    const std::string url = server.url("/pic");
    RecordingDownloadDelegate first;
    RecordingDownloadDelegate second;
    const std::string savePath = writablePath() + "first.bin";
    manager().addDownloadURL(&first, url, savePath, 7);
    manager().addDownloadURL(&second, url, writablePath() + "second.bin", 9);
    manager().addDownloadURL(&first, url, savePath, 7);  // already waiting: not added twice
    EXPECT_EQ(manager().downloadCount(), 1u);

    ASSERT_TRUE(first.waitForEvents(1, 10));
    ASSERT_TRUE(second.waitForEvents(1, 10));
    // Each delegate has its event by now, but a wrong second one could still follow. Only when the
    // threads have ended does a size of 1 prove that each was told once.
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
    for (RecordingDownloadDelegate* delegate : {&first, &second}) {
        const std::vector<DownloadEvent> events = delegate->events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].finished);
        EXPECT_EQ(events[0].url, url);
        // The first caller's save path and tag.
        EXPECT_EQ(events[0].filePath, savePath);
        EXPECT_EQ(events[0].tag, 7);
        // A remote download is reported on a worker thread, so a delegate has to cope with calls
        // from a thread other than the one that added it.
        EXPECT_NE(events[0].thread, std::this_thread::get_id());
    }
    EXPECT_EQ(server.hits("/pic"), 1);
    EXPECT_EQ(readFile(savePath), "cake picture bytes");
    EXPECT_FALSE(std::filesystem::exists(writablePath() + "second.bin"));
    EXPECT_EQ(manager().downloadCount(), 0u);
}

TEST_F(DownloadManagerTest, WithoutASavePathTheFileGoesToTheCacheUnderTheMd5NameOfItsUrl) {
    server.route("/a%20b", HttpReply::of(200, "first"));
    server.route("/other", HttpReply::of(200, "second"));
    // The first URL's query holds slashes and dots that would lead out of the cache folder if the
    // URL's text became a file name. Its route is registered without the query, which therefore
    // does not affect the reply.
    for (const char* path : {"/a%20b?x=1&y=../../z", "/other"}) {
        SCOPED_TRACE(path);
        const std::string url = server.url(path);
        RecordingDownloadDelegate delegate;
        manager().addDownloadURL(&delegate, url, std::string(), 0);
        ASSERT_TRUE(delegate.waitForEvents(1, 10));
        const DownloadEvent event = delegate.events().front();
        ASSERT_TRUE(event.finished);
        const std::string key = QBCacheManager::keyForURL(url.c_str());
        // A name of 32 lowercase hex digits can hold neither a slash nor a dot, so it cannot point
        // outside the cache folder.
        EXPECT_EQ(key.size(), 32u);
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(event.filePath, writablePath() + key);
        EXPECT_EQ(readFile(event.filePath), std::string(path) == "/other" ? "second" : "first");
    }
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
    // Nothing but the two cache files: no name taken from the URL's text, no leftovers.
    std::vector<std::string> files = cacheFiles();
    // The order of the listing is not relied on, and which of the two hashes sorts first depends
    // on the URLs, so both lists are sorted before they are compared.
    std::sort(files.begin(), files.end());
    std::vector<std::string> expected = {
        QBCacheManager::keyForURL(server.url("/a%20b?x=1&y=../../z").c_str()),
        QBCacheManager::keyForURL(server.url("/other").c_str())};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);
}

TEST_F(DownloadManagerTest, AFailedDownloadIsReportedToEveryDelegateAndLeavesNoCacheFile) {
    // The server's replies wait a little, so that the second delegate surely joins the
    // transfer the first one started.
    const auto held = [](HttpReply reply) {
        // The reply is taken by value, so the delay is set on a copy and the caller's reply stays
        // as it was.
        reply.delaySeconds = 0.3;
        return reply;
    };
    HttpReply cut = slowReply(64 * 1024, 0);
    // The reply breaks off after 5000 of its 65536 bytes, so the client already holds part of a
    // body when the transfer fails.
    cut.cutAfter = 5000;
    server.route("/missing", held(HttpReply::of(404, "an error page")));
    server.route("/broken", held(HttpReply::of(503, "try later")));
    server.route("/cut", held(cut));
    struct Case {
        const char* name;
        std::string url;
        // A refused connection can fail before the second delegate asks, which then starts
        // (and fails) a transfer of its own, reported with its own tag.
        bool secondMayStartAnew;
    };
    const Case cases[] = {
        {"404 with a body", server.url("/missing"), false},
        {"503", server.url("/broken"), false},
        {"connection cut mid-body", server.url("/cut"), false},
        {"refused connection", "http://127.0.0.1:1/none", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDownloadDelegate first;
        RecordingDownloadDelegate second;
        manager().addDownloadURL(&first, c.url, std::string(), 3);
        manager().addDownloadURL(&second, c.url, std::string(), 4);
        ASSERT_TRUE(first.waitForEvents(1, 20));
        ASSERT_TRUE(second.waitForEvents(1, 20));
        // The cache folder and the count are checked only after the workers have ended, and the
        // next case starts with nothing running.
        ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
        for (RecordingDownloadDelegate* delegate : {&first, &second}) {
            const std::vector<DownloadEvent> events = delegate->events();
            ASSERT_EQ(events.size(), 1u);
            EXPECT_FALSE(events[0].finished);
            // Joined delegates both get the first caller's tag, 3. Tag 4 is accepted from the
            // second delegate alone, and only for the refused connection, where it may have
            // started its own transfer. In the other cases a 4 fails the check below.
            if (delegate == &second && c.secondMayStartAnew && events[0].tag == 4) continue;
            EXPECT_EQ(events[0].tag, 3);
        }
        EXPECT_TRUE(cacheFiles().empty());
        EXPECT_EQ(manager().downloadCount(), 0u);
    }

    // The URL's entry is gone: asking again starts a new transfer.
    server.route("/missing", HttpReply::of(200, "found now"));
    RecordingDownloadDelegate again;
    manager().addDownloadURL(&again, server.url("/missing"), std::string(), 0);
    ASSERT_TRUE(again.waitForEvents(1, 10));
    EXPECT_TRUE(again.events().front().finished);
    // One hit comes from the transfer both delegates shared in the loop and one from this new
    // request. A failure that was remembered for the URL would leave the number at 1.
    EXPECT_EQ(server.hits("/missing"), 2);
}

TEST_F(DownloadManagerTest, WithdrawingOneDelegateLeavesTheTransferToTheOthers) {
    // 32 pieces with 0.01 seconds between them take about 0.3 seconds, enough to withdraw one
    // delegate while the body is still coming in.
    server.route("/slow", slowReply(32 * 1024, 0.01));
    const std::string url = server.url("/slow");
    RecordingDownloadDelegate leaving;
    RecordingDownloadDelegate staying;
    manager().addDownloadURL(&leaving, url, std::string(), 0);
    manager().addDownloadURL(&staying, url, std::string(), 0);
    // Once the server has seen the request, the withdrawal below meets a running transfer and not
    // one that has yet to connect.
    ASSERT_TRUE(server.waitForHits("/slow", 1, 10));
    manager().cancelDelegateForURL(&leaving, url);
    EXPECT_EQ(manager().downloadCount(), 1u);
    ASSERT_TRUE(staying.waitForEvents(1, 10));
    EXPECT_TRUE(staying.events().front().finished);
    // The check that the withdrawn delegate heard nothing means something only after the worker
    // has ended and can make no more reports.
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
    EXPECT_TRUE(leaving.events().empty());
    EXPECT_EQ(server.hits("/slow"), 1);
}

TEST_F(DownloadManagerTest, WithdrawingTheLastDelegateStopsTheTransferAndRemovesItsFile) {
    // 256 pieces at 0.01 seconds each need more than 2.5 seconds, so neither transfer can finish
    // by itself before it is withdrawn.
    server.route("/slow", slowReply(256 * 1024, 0.01));
    server.route("/slow2", slowReply(256 * 1024, 0.01));
    struct Case {
        const char* name;
        bool everyUrl;  // cancelDelegate rather than cancelDelegateForURL
    };
    for (const Case& c : {Case{"one URL at a time", false}, Case{"every URL at once", true}}) {
        SCOPED_TRACE(c.name);
        RecordingDownloadDelegate first;
        RecordingDownloadDelegate second;
        const std::string url = server.url("/slow");
        const std::string url2 = server.url("/slow2");
        // The server's counters keep growing over both cases, so each case compares with the
        // values it started from.
        const int closedBefore = server.closedByClient();
        const int hitsBefore = server.hits("/slow") + server.hits("/slow2");
        manager().addDownloadURL(&first, url, std::string(), 0);
        manager().addDownloadURL(&second, url, std::string(), 0);
        manager().addDownloadURL(&first, url2, std::string(), 0);
        // Three adds over two URLs make two transfers, hence two more hits. Both must have reached
        // the server first, or there would be no open connection for the client to close and the
        // last check would fail.
        ASSERT_TRUE(waitUntil([&] { return server.hits("/slow") + server.hits("/slow2") == hitsBefore + 2; }));
        // The first delegate still waits for this URL, so the transfer goes on until the
        // withdrawal below takes the last one away.
        manager().cancelDelegateForURL(&second, url);
        if (c.everyUrl) {
            manager().cancelDelegate(&first);
        } else {
            manager().cancelDelegateForURL(&first, url);
            manager().cancelDelegateForURL(&first, url2);
        }
        // The entries are gone as soon as the withdrawal returns, before the workers have been
        // waited for.
        EXPECT_EQ(manager().downloadCount(), 0u);
        ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
        EXPECT_TRUE(first.events().empty());
        EXPECT_TRUE(second.events().empty());
        EXPECT_TRUE(cacheFiles().empty());
        // The client hung up rather than reading the bodies to their end.
        EXPECT_TRUE(waitUntil([&] { return server.closedByClient() >= closedBefore + 2; }, 5));
    }
}

TEST_F(DownloadManagerTest, WithdrawingWhileTheTransferEndsNeverReachesAFreedRequest) {
    // The answer arrives after a delay that sweeps across the moment of the withdrawal,
    // so some rounds withdraw before the end, some while the request is being reported
    // and some after it has gone.
    int heard = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // A path of its own gives every round a hit count that starts at zero, so the wait below
        // cannot be satisfied by an earlier round.
        const std::string path = "/race" + std::to_string(round);
        HttpReply reply = HttpReply::of(200, "body");
        // The reply waits 0 to 9.5 ms and the withdrawal 0 to 1.75 ms after the hit. In round 23
        // that is 1.5 ms against 1.75 ms, so the two nearly meet, while in round 19 it is 9.5 ms
        // against 0.75 ms and the withdrawal comes well before the answer.
        reply.delaySeconds = 0.0005 * (round % 20);
        server.route(path, reply);
        RecordingDownloadDelegate delegate;
        manager().addDownloadURL(&delegate, server.url(path), writablePath() + "race.bin", 0);
        ASSERT_TRUE(server.waitForHits(path, 1, 10));
        std::this_thread::sleep_for(std::chrono::microseconds(250 * (round % 8)));
        manager().cancelDelegateForURL(&delegate, server.url(path));
        // The number is read after the withdrawal has returned and must not change from then on. A
        // caller may destroy its delegate at that point, as this loop does at the end of each
        // round.
        const std::size_t atWithdrawal = delegate.events().size();
        ASSERT_LE(atWithdrawal, 1u);
        heard += static_cast<int>(atWithdrawal);
        ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
        EXPECT_EQ(delegate.events().size(), atWithdrawal);
        EXPECT_EQ(manager().downloadCount(), 0u);
    }
    // Not a requirement, only a sign that the sweep covered both sides.
    RecordProperty("finished_before_withdrawal", heard);
}

TEST_F(DownloadManagerTest, ABundleAddressIsReportedBeforeAddReturns) {
    writeAsset("pics/local.png", "asset");
    RecordingDownloadDelegate delegate;
    manager().addDownloadURL(&delegate, "bundle://pics/local.png", std::string(), 5);
    // The events are read without any wait, since a bundle address is answered inside
    // addDownloadURL, on the caller's own thread. A caller must therefore be ready for the report
    // before it makes the call.
    const std::vector<DownloadEvent> events = delegate.events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].finished);
    EXPECT_EQ(events[0].tag, 5);
    EXPECT_EQ(events[0].thread, std::this_thread::get_id());
    EXPECT_EQ(manager().downloadCount(), 0u);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace download_test
