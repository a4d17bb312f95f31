// LoopbackHttpServer: blocking sockets with short time-outs, a thread per connection.
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>

namespace download_test {

namespace {

constexpr int kSocketTimeoutMs = 3000;

const char* reasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

void setTimeouts(int fd) {
    // The limit is passed in whole seconds: 3000 ms gives {3, 0}, and a remainder below 1000 ms
    // would be dropped.
    timeval tv{kSocketTimeoutMs / 1000, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname() below then reads back which one it
    // was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        return;
    }
    // The descriptor is stored only once every step has worked, so isListening() stays false after
    // any failure. The acceptor thread starts last because it reads this field.
    listenFd_ = fd;
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpServer::route(const std::string& path, HttpReply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(reply);
}

int LoopbackHttpServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(seen_.begin(), seen_.end(), [&](const SeenRequest& r) {
        // The query is cut off before comparing, so "/pic.png?resize" counts as "/pic.png".
        // Without a question mark, find() gives npos and substr() keeps the whole target.
        return r.target.substr(0, r.target.find('?')) == path;
    }));
}

std::vector<SeenRequest> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

bool LoopbackHttpServer::waitForHits(const std::string& path, int count, double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (hits(path) < count) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void LoopbackHttpServer::stop() {
    // The first call does the work and later ones return here, so the destructor may follow an
    // explicit stop().
    if (stopping_.exchange(true)) return;
    // The acceptor is joined first, so no connection can be added after the list is taken over
    // below.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The threads are moved out under the lock but joined without it: serve() takes the same
        // mutex, and joining while holding it could wait forever.
        connections.swap(connections_);
    }
    for (std::thread& t : connections) t.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

void LoopbackHttpServer::detachForExit() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The flag is set under the lock that acceptLoop() holds while storing a connection, so each
    // one is detached either here or there. The detached threads still use this object, so it must
    // stay alive until the process ends.
    detached_ = true;
    if (acceptor_.joinable()) acceptor_.detach();
    for (std::thread& t : connections_) t.detach();
    connections_.clear();
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_.load()) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop look at stopping_ regularly; a blocking accept() would
        // hold up stop() until another client came.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        setTimeouts(fd);
        std::lock_guard<std::mutex> lock(mutex_);
        std::thread connection([this, fd] { serve(fd); });
        if (detached_) connection.detach();
        else connections_.push_back(std::move(connection));
    }
}

bool LoopbackHttpServer::pause(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Sleeping in slices of 2 ms lets a long delay end soon after stop() is called.
        if (stopping_.load()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !stopping_.load();
}

bool LoopbackHttpServer::sendAll(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error return, where SIGPIPE would end the test process.
        const ssize_t sent = ::send(fd, bytes, length, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        length -= static_cast<std::size_t>(sent);
    }
    return true;
}

void LoopbackHttpServer::serve(int fd) {
    // The request: headers up to the blank line, then Content-Length bytes of body.
    std::string in;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    while (headerEnd == std::string::npos && !stopping_.load()) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        in.append(buffer, static_cast<std::size_t>(got));
        // The whole text is searched after each read, so a blank line split between two reads is
        // still found.
        headerEnd = in.find("\r\n\r\n");
    }
    if (headerEnd == std::string::npos) {
        ::close(fd);
        ++finished_;
        return;
    }
    SeenRequest request;
    std::istringstream head(in.substr(0, headerEnd));
    head >> request.method >> request.target;
    std::size_t bodyLength = 0;
    std::string line;
    // The first line read here is only the rest of the request line, since the extraction above
    // stopped after the target.
    while (std::getline(head, line)) {
        const std::string l = lower(line);
        // "content-length:" has 15 characters, so the number follows from there; std::stoul skips
        // leading blanks and stops at the carriage return. Without this header the body length
        // stays 0.
        if (l.rfind("content-length:", 0) == 0) bodyLength = std::stoul(l.substr(15));
    }
    // Reads do not end at the blank line, so the start of the body may already have come with the
    // headers; the loop below fetches the rest.
    request.body = in.substr(headerEnd + 4);
    while (request.body.size() < bodyLength && !stopping_.load()) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.body.append(buffer, static_cast<std::size_t>(got));
    }

    HttpReply reply;
    reply.status = 404;
    reply.body = "no such page";
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = routes_.find(request.target.substr(0, request.target.find('?')));
        // The reply is copied under the lock, so a later route() call changes only requests that
        // have not reached this point.
        if (it != routes_.end()) reply = it->second;
        // The request is recorded before the delay and the sending, so waitForHits() can return
        // while the reply is still pending.
        seen_.push_back(request);
    }
    changed_.notify_all();

    bool ok = pause(reply.delaySeconds);
    std::string headers = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonOf(reply.status) +
                          "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                          "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) headers += name + ": " + value + "\r\n";
    headers += "\r\n";
    ok = ok && sendAll(fd, headers.data(), headers.size());

    const std::size_t toSend = std::min(reply.body.size(), reply.cutAfter);
    // A piece size of 0 means the whole body in one go. With 100 bytes and pieces of 16 there are
    // seven sends, the last of 4 bytes, and six pauses, as none comes before the first piece.
    const std::size_t piece = reply.pieceSize ? reply.pieceSize : std::max<std::size_t>(toSend, 1);
    for (std::size_t at = 0; ok && at < toSend; at += piece) {
        if (at > 0) ok = pause(reply.pieceDelaySeconds);
        if (!ok) break;
        if (!sendAll(fd, reply.body.data() + at, std::min(piece, toSend - at))) {
            ++closedByClient_;
            ok = false;
        }
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    ++finished_;
}

}  // namespace download_test
