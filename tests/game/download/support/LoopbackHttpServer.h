// A small HTTP/1.1 server on 127.0.0.1 (a free port) for the download tests: each path
// answers with a reply set by the test (status, headers, body, a delay, a slow body in
// pieces, a connection cut mid-body). One request per connection. Every wait is bounded
// and stop() ends all its threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace download_test {

struct HttpReply {
    static HttpReply of(int status, std::string body) {
        HttpReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    // A 200 whose body goes out in pieces of `pieceSize`, `pieceDelay` seconds apart.
    static HttpReply inPieces(std::string body, std::size_t pieceSize, double pieceDelay) {
        HttpReply reply = of(200, std::move(body));
        reply.pieceSize = pieceSize;
        reply.pieceDelaySeconds = pieceDelay;
        return reply;
    }

    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Before the status line.
    double delaySeconds = 0;
    // The body goes out in pieces of this size (0: at once), `pieceDelaySeconds` apart.
    std::size_t pieceSize = 0;
    double pieceDelaySeconds = 0;
    // The connection is closed after this many body bytes, the full length announced.
    std::size_t cutAfter = static_cast<std::size_t>(-1);
};

struct SeenRequest {
    std::string method;
    std::string target;  // path and query
    std::string body;
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool isListening() const { return listenFd_ >= 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;

    // Replies for a path (the query is not part of it); unknown paths get 404.
    void route(const std::string& path, HttpReply reply);
    // Requests whose path was `path`.
    int hits(const std::string& path) const;
    std::vector<SeenRequest> requests() const;
    // Connections that the client closed while the body was still being sent.
    int closedByClient() const { return closedByClient_.load(); }
    // Connections whose handling has ended.
    int finishedConnections() const { return finished_.load(); }
    bool waitForHits(const std::string& path, int count, double seconds) const;

    void stop();
    // For a process about to exit with connections open: its threads are let go rather
    // than joined, and keep serving until the process ends.
    void detachForExit();

private:
    void acceptLoop();
    void serve(int fd);
    bool pause(double seconds) const;  // false when stopping
    bool sendAll(int fd, const char* bytes, std::size_t length);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    bool detached_ = false;  // guarded by mutex_
    std::atomic<int> closedByClient_{0};
    std::atomic<int> finished_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, HttpReply> routes_;
    std::vector<SeenRequest> seen_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

}  // namespace download_test
