// One HTTP request against the test's loopback server: outcomes by status and transport,
// the body in memory or in a file, progress, POST fields, time-outs, cancellation during
// a transfer, and addresses among the assets.
#include "support/DownloadTest.h"
#include "support/RecordingDelegates.h"
#include "support/SlowCurlCleanup.h"

#include "engine/base/RefPtr.h"
#include "foundation/QBHttpRequest.h"
#include "foundation/QBThread.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

namespace download_test {
namespace {

using QBSupports::QBHttpRequest;

// Sends single HTTP requests and checks the reports, the response and the files they leave. A test
// builds a request here, sets its options, sends it and waits on a recording delegate, which a
// worker thread calls for remote addresses and the sending thread for bundle ones. Files and
// leftover reports are checked after the worker threads have ended, because a worker may still be
// busy after its last report. Waiting zero seconds for the end and getting an empty string means
// that neither success nor failure was reported. The returned pointer is the test's own hold on
// the request, and dropping it does not stop a running transfer.
engine::RefPtr<QBHttpRequest> makeRequest(const std::string& url, QBSupports::QBHttpRequestDelegate* delegate) {
    auto request = engine::adoptRef(new QBHttpRequest());
    request->initWithURL(url.c_str(), delegate);
    return request;
}

// Looks for the marker anywhere in the name, since more text follows it. A match means that a
// transfer left its unfinished file behind.
bool hasPartFile(const std::vector<std::string>& names) {
    for (const auto& n : names)
        if (n.find(".part-") != std::string::npos) return true;
    return false;
}

// Makes a body in which lost, repeated or misplaced data shows. Within a 4096-byte block the
// values repeat every 256 bytes, and the second term shifts each block by one: byte 0 is 0, byte 1
// is 131 and byte 4096 is 1. Zero bytes occur too, so code that treats the body as a C string
// would cut it short.
std::string bigBody(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 131 + i / 4096) & 0xff);
    return body;
}

using HttpRequestTest = DownloadTest;

TEST_F(HttpRequestTest, OutcomeFollowsTheAnswer) {
    HttpReply cut;
    cut.body = bigBody(200000);
    // The connection ends after 1000 of the 200000 bytes, so the status is 200 and only the
    // missing rest makes this a failure.
    cut.cutAfter = 1000;
    HttpReply moved;
    // The redirect names only a path, so the client has to resolve it against the address it asked
    // first.
    moved.status = 302;
    moved.headers = {{"Location", "/target"}};
    HttpReply error;
    error.status = 500;
    error.body = "server error page";
    HttpReply notFound;
    notFound.status = 404;
    notFound.body = "not here";
    server.route("/ok", HttpReply::of(200, "hello body"));
    server.route("/target", HttpReply::of(200, "moved here"));
    server.route("/moved", moved);
    server.route("/error", error);
    server.route("/missing", notFound);
    server.route("/cut", cut);
    server.route("/large", HttpReply::of(200, bigBody(6 * 1024 * 1024)));

    struct Case {
        const char* name;
        std::string url;
        const char* end;
        std::string body;  // the body in memory, and the file's contents, when finished
    };
    const Case cases[] = {
        {"200 with a body", server.url("/ok"), "finished", "hello body"},
        {"redirect followed", server.url("/moved"), "finished", "moved here"},
        {"large body", server.url("/large"), "finished", bigBody(6 * 1024 * 1024)},
        {"404 with a body is a failure", server.url("/missing"), "failed", ""},
        {"500 is a failure", server.url("/error"), "failed", ""},
        {"connection cut mid-body", server.url("/cut"), "failed", ""},
        {"nothing listens on the port", "http://127.0.0.1:1/", "failed", ""},
        {"a local file address is refused", "file:///etc/hostname", "failed", ""},
    };
    for (const Case& c : cases) {
        // Each case runs twice, because the body takes a different way into memory than into a
        // file while the outcome must be the same.
        for (bool toFile : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (toFile ? ", into a file" : ", in memory"));
            RecordingRequestDelegate delegate;
            auto request = makeRequest(c.url, &delegate);
            const std::string savePath = writablePath() + "saved.bin";
            // An older file at the save path is replaced, or gone after a failure.
            std::ofstream(savePath) << "older contents";
            if (toFile) request->setFileSavePath(savePath);
            request->sendRequest();
            ASSERT_EQ(delegate.waitForEnd(20), c.end);
            ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
            if (std::string(c.end) == "finished") {
                // With a save path the body goes to the file alone and the response in memory
                // stays empty.
                EXPECT_EQ(request->getResponseData().size(), toFile ? 0u : c.body.size());
                // The bodies are compared inside EXPECT_TRUE so that a mismatch does not print 6
                // MiB of bytes. The test before the "or" skips the check that does not apply to
                // this mode.
                EXPECT_TRUE(toFile || request->getResponseData() == c.body);
                EXPECT_TRUE(!toFile || readFile(savePath) == c.body);
            } else if (toFile) {
                // The older contents must not survive a failure, or a caller could take them for
                // the new download.
                EXPECT_FALSE(std::filesystem::exists(savePath));
            }
            EXPECT_FALSE(hasPartFile(cacheFiles()));
            // Even the refused local file address reports its start first and fails afterwards, on
            // a worker thread like the rest.
            EXPECT_EQ(delegate.reports().front(), "started");
            for (std::thread::id id : delegate.threads()) EXPECT_NE(id, std::this_thread::get_id());
        }
    }
}

TEST_F(HttpRequestTest, ProgressComesInOrderAndReachesOne) {
    // 20 pieces with 0.01 seconds between them spread the body over about 0.2 seconds, which
    // leaves time for several progress reports.
    const HttpReply slow = HttpReply::inPieces(bigBody(40 * 1024), 2048, 0.01);
    server.route("/slow", slow);
    RecordingRequestDelegate delegate;
    auto request = makeRequest(server.url("/slow"), &delegate);
    request->sendRequest();
    ASSERT_EQ(delegate.waitForEnd(20), "finished");

    const std::vector<double> progress = delegate.progress();
    ASSERT_GE(progress.size(), 3u);
    // Equal neighbours are allowed, since progress may be reported again without new data. Only a
    // step backwards is wrong.
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1], progress[i]) << "at " << i;
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    // If progress jumped to 1 at once and was then repeated, the order check would still pass. The
    // report in the middle of the list rules that out.
    EXPECT_DOUBLE_EQ(request->getCurrentProgress(), 1.0);
    // Some progress was reported while the body was still coming in.
    EXPECT_LT(progress[progress.size() / 2], 1.0);
    const std::vector<std::string> reports = delegate.reports();
    EXPECT_EQ(reports.front(), "started");
    EXPECT_EQ(reports.back(), "finished");
    EXPECT_EQ(delegate.body(), slow.body);
}

// Fields alone do not make a request a POST: without the flag they are left out and a plain GET is
// sent. In the POST body a space becomes %20 and a plus becomes %2B, because a bare plus would be
// read as a space in form data.
TEST_F(HttpRequestTest, PostSendsTheFieldsAndGetSendsNoBody) {
    server.route("/form", HttpReply::of(200, "thanks"));
    struct Case {
        const char* name;
        bool post;
        const char* method;
        const char* body;
    };
    const Case cases[] = {
        {"post method", true, "POST", "name=cake%20shop&sum=1%2B1"},
        {"fields without the post method", false, "GET", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRequestDelegate delegate;
        auto request = makeRequest(server.url("/form"), &delegate);
        request->putPostField("name", "cake shop");
        request->putPostField("sum", "1+1");
        request->setIsPostMethod(c.post);
        // The server's list keeps the requests of earlier cases, so the check is for exactly one
        // more than before.
        const std::size_t before = server.requests().size();
        request->sendRequest();
        ASSERT_EQ(delegate.waitForEnd(20), "finished");
        const std::vector<SeenRequest> seen = server.requests();
        ASSERT_EQ(seen.size(), before + 1);
        EXPECT_EQ(seen.back().method, c.method);
        EXPECT_EQ(seen.back().body, c.body);
    }
}

// A loopback port whose accept queue is full: new connections are never accepted, so
// connecting hangs until the client gives up. Closed with the object.
class UnacceptingPort {
public:
    // Binds to port 0, which lets the system choose a free port, and reads the choice back with
    // getsockname. If any step fails the constructor returns early and port() stays 0, so a user
    // has to check it before connecting.
    UnacceptingPort() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 0) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        // Fill the queue; later connection attempts get no answer.
        for (int i = 0; i < 4; ++i) {
            // Non-blocking sockets let connect return at once. With blocking ones the constructor
            // itself would hang as soon as the queue was full.
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            // The sockets stay open for the object's whole life, since closing them could free
            // places in the queue.
            fillers_.push_back(fd);
        }
    }
    ~UnacceptingPort() {
        for (int fd : fillers_) ::close(fd);
        // The listener is closed only if it was created; it is negative if socket() failed.
        if (listener_ >= 0) ::close(listener_);
    }
    int port() const { return port_; }

private:
    int listener_ = -1;
    // Stays 0 until the listener is ready, so 0 also means that the setup failed.
    int port_ = 0;
    std::vector<int> fillers_;
};

TEST_F(HttpRequestTest, TimeOutsEndATransferThatTakesTooLong) {
    HttpReply stalled;
    stalled.body = "late";
    // Longer than the 4 seconds allowed below, so an end within that limit cannot come from the
    // reply itself.
    stalled.delaySeconds = 6;
    server.route("/stalled", stalled);
    UnacceptingPort unaccepting;
    ASSERT_NE(unaccepting.port(), 0);
    struct Case {
        const char* name;
        std::string url;
        unsigned int timeout;
        unsigned int connectTimeout;
    };
    // Each case sets one limit to 1 second and passes 0 for the other, so the two limits are tried
    // separately.
    const Case cases[] = {
        {"the whole transfer", server.url("/stalled"), 1, 0},
        {"connecting", "http://127.0.0.1:" + std::to_string(unaccepting.port()) + "/", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRequestDelegate delegate;
        auto request = makeRequest(c.url, &delegate);
        request->setTimeout(c.timeout);
        request->setConnectTimeout(c.connectTimeout);
        const auto started = std::chrono::steady_clock::now();
        request->sendRequest();
        ASSERT_EQ(delegate.waitForEnd(10), "failed");
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The lower bound shows that the request waited for its limit and did not fail at once for
        // another reason. It lies a little under 1 second to allow for timer rounding.
        EXPECT_GT(took, 0.9);
        EXPECT_LT(took, 4.0);
        ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
    }
}

TEST_F(HttpRequestTest, CancelledDuringTheTransferReportsNothingAndLeavesNoFile) {
    // 64 pieces at 0.02 seconds each take about 1.3 seconds, so the cancellation falls well inside
    // the transfer.
    const HttpReply slow = HttpReply::inPieces(bigBody(64 * 1024), 1024, 0.02);
    server.route("/slow", slow);
    for (bool releaseAtOnce : {false, true}) {
        SCOPED_TRACE(releaseAtOnce ? "owner lets go right after cancelling" : "owner keeps the request");
        RecordingRequestDelegate delegate;
        auto request = makeRequest(server.url("/slow"), &delegate);
        request->setFileSavePath(writablePath() + "cancelled.bin");
        request->sendRequest();
        ASSERT_TRUE(delegate.waitForReport("progress", 10));
        // Part of the body has arrived.
        ASSERT_TRUE(waitUntil([&] {
            // The first progress report may be 0, so a report alone does not prove that data has
            // come. A value above 0 does.
            const std::vector<double> p = delegate.progress();
            return !p.empty() && p.back() > 0;
        }));
        // The delegate is taken away before the cancellation, so the worker has nobody to report
        // to while it winds down.
        request->setDelegate(nullptr);
        request->cancelRequest();
        // Reports made before this point are allowed. The number is compared again after the
        // threads have ended, and any growth would be a report after cancelling.
        const std::size_t reportsAtCancel = delegate.reports().size();
        // The worker keeps the request alive until it has wound down.
        if (releaseAtOnce) request = nullptr;
        ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
        EXPECT_EQ(delegate.reports().size(), reportsAtCancel);
        EXPECT_EQ(delegate.waitForEnd(0), "");
        EXPECT_FALSE(std::filesystem::exists(writablePath() + "cancelled.bin"));
        EXPECT_FALSE(hasPartFile(cacheFiles()));
    }
}

TEST_F(HttpRequestTest, ACancelledRequestCanBeSentAgainOnceItsTransferHasEnded) {
    server.route("/ok", HttpReply::of(200, "again"));
    const HttpReply slow = HttpReply::inPieces(bigBody(64 * 1024), 1024, 0.02);
    server.route("/slow", slow);
    RecordingRequestDelegate first;
    auto request = makeRequest(server.url("/slow"), &first);
    request->sendRequest();
    ASSERT_TRUE(server.waitForHits("/slow", 1, 10));
    request->cancelRequest();
    // While the cancelled transfer winds down a new send is refused, rather than reviving it.
    request->sendRequest();
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
    EXPECT_EQ(first.waitForEnd(0), "");
    // A second hit would mean that the send made right after the cancellation had gone out.
    EXPECT_EQ(server.hits("/slow"), 1);

    RecordingRequestDelegate second;
    // The delegate and the address are changed only after the old worker has ended, so it can
    // neither report to the new delegate nor see the new address.
    request->setDelegate(&second);
    request->setRequestURL(server.url("/ok"));
    request->sendRequest();
    EXPECT_EQ(second.waitForEnd(10), "finished");
    EXPECT_EQ(second.body(), "again");
}

TEST_F(HttpRequestTest, BundleAddressesAreServedFromTheAssetsBeforeSendReturns) {
    writeAsset("pics/cake.txt", "asset bytes");
    writeAsset("empty.txt", "");
    struct Case {
        const char* name;
        const char* url;
        const char* end;
        const char* body;
    };
    // An empty asset counts as a failure, just like a missing one. Paths that climb out with ".."
    // or start at the root fail as well and are not looked up outside the assets.
    const Case cases[] = {
        {"an asset", "bundle://pics/cake.txt", "finished", "asset bytes"},
        {"a missing asset", "bundle://pics/none.txt", "failed", ""},
        {"an empty asset", "bundle://empty.txt", "failed", ""},
        {"a path out of the assets", "bundle://../escape.txt", "failed", ""},
        {"an absolute path", "bundle:///etc/hostname", "failed", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRequestDelegate delegate;
        auto request = makeRequest(c.url, &delegate);
        request->setFileSavePath(writablePath() + "never.bin");
        request->sendRequest();
        // The whole list is compared, so a bundle address gives its end report and nothing else,
        // not even "started".
        EXPECT_EQ(delegate.reports(), std::vector<std::string>{c.end});
        EXPECT_EQ(delegate.threads().front(), std::this_thread::get_id());
        EXPECT_EQ(request->getResponseData(), c.body);
        // The save path is ignored for assets: the bytes are in the response and no file is
        // written.
        EXPECT_FALSE(std::filesystem::exists(writablePath() + "never.bin"));
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpRequestTest, CancellingAllStopsEveryTransferSilently) {
    const HttpReply slow = HttpReply::inPieces(bigBody(64 * 1024), 1024, 0.05);
    server.route("/slow", slow);
    RecordingRequestDelegate delegates[3];
    for (RecordingRequestDelegate& delegate : delegates) {
        // The owner lets go at once: only the workers keep the requests alive.
        auto request = makeRequest(server.url("/slow"), &delegate);
        // The pointer difference is the delegate's index, 0 to 2, which gives each request a file
        // of its own.
        request->setFileSavePath(writablePath() + "all-" + std::to_string(&delegate - delegates));
        request->sendRequest();
    }
    ASSERT_TRUE(server.waitForHits("/slow", 3, 10));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(QBHttpRequest::cancelAllRequests(10));
    // Left alone, each body would take 64 times 0.05 or 3.2 seconds. Ending in under 2 shows that
    // the transfers were stopped and not waited out.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 2.0);
    // The delegates were never taken off their requests, so here the cancellation alone has to
    // keep the end from being reported.
    for (RecordingRequestDelegate& delegate : delegates) EXPECT_EQ(delegate.waitForEnd(0), "");
    EXPECT_TRUE(cacheFiles().empty());
}

// A request sent again the moment its finished report has gone out: the ending worker
// must not take the new transfer out of the table that cancelling all reads.
TEST_F(HttpRequestTest, CancellingAllReachesARequestSentAgainRightAfterItsReport) {
    server.route("/ok", HttpReply::of(200, "first"));
    server.route("/slow", HttpReply::inPieces(bigBody(64 * 1024), 1024, 0.05));
    // Signals the first finished report through a promise, so that the test can send again at that
    // very moment, while the worker is still ending.
    struct ResendOnFinish : QBSupports::QBHttpRequestDelegate {
        std::promise<void> finished;
        bool told = false;
        void requestDidFinished(QBSupports::QBHttpRequest*) override {
            // A promise can be set only once and throws the second time, so the flag guards
            // against another finished report.
            if (!told) finished.set_value();
            told = true;
        }
        void requestDidFailed(QBSupports::QBHttpRequest*) override {}
    } delegate;
    auto request = makeRequest(server.url("/ok"), &delegate);
    curlCleanupDelaySeconds = 0.2;  // the first worker lingers after its report
    request->sendRequest();
    ASSERT_EQ(delegate.finished.get_future().wait_for(std::chrono::seconds(10)),
              std::future_status::ready);
    request->setRequestURL(server.url("/slow"));
    request->sendRequest();  // waits for the first worker to end its liveness, then starts
    ASSERT_TRUE(server.waitForHits("/slow", 1, 10));
    // 400 ms is twice the cleanup delay, so whatever the first worker does to the table at its end
    // has been done before everything is cancelled.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the first worker has gone
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(QBHttpRequest::cancelAllRequests(2));
    // The slow body needs about 3.2 seconds. If the new transfer were missing from the table it
    // would not be stopped, and success within 1.5 seconds could not be relied on.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 1.5);
    // The delay is shared by the whole program, so it is set back for the tests that follow.
    curlCleanupDelaySeconds = 0;
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(10));
}

// The process may end while transfers run: they are stopped and their threads gone
// before the library and the program's statics are torn down.
TEST_F(HttpRequestTest, ExitingDuringATransferStopsItCleanly) {
    // This style runs the test program anew for the child, which then has a server thread of its
    // own. A plain fork would copy only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const HttpReply slow = HttpReply::inPieces(bigBody(64 * 1024), 1024, 0.05);
    server.route("/slow", slow);
    // The exit code tells what happened: 7 if the process left without an end report, 1 if the
    // transfer had already ended, 3 if a worker still ran at the check. Exit handlers run in the
    // reverse order of their registration, so the one registered first here checks last.
    EXPECT_EXIT(
        {
            // Registered before the kit's own exit step, so it runs after it.
            std::atexit([] {
                // A wait of 0 seconds only asks whether threads are left. The handler leaves
                // through _Exit because calling exit again from an exit handler is undefined.
                if (!QBSupports::QBThread::waitForAllThreads(0)) std::_Exit(3);
            });
            RecordingRequestDelegate delegate;
            auto request = makeRequest(server.url("/slow"), &delegate);
            request->sendRequest();
            delegate.waitForReport("progress", 10);
            request = nullptr;
            server.detachForExit();
            std::exit(delegate.waitForEnd(0).empty() ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}

// Without a delegate nobody could learn the outcome, so a remote request is dropped at sendRequest
// and the server sees no connection.
TEST_F(HttpRequestTest, ARemoteRequestWithoutDelegateStartsNothing) {
    auto request = makeRequest(server.url("/ok"), nullptr);
    request->sendRequest();
    ASSERT_TRUE(QBSupports::QBThread::waitForAllThreads(5));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace download_test
