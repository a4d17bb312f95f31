// Runs a piece of a test in a forked child, for what must not touch the test process
// itself: a lowered descriptor limit, a dropped privilege, a call that might hang, a kill.
#pragma once

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace child_process {

// Runs `body` in a child and gives back what it reported: "" when it passed, otherwise
// what went wrong, or how the child ended (a signal, running past `timeoutSeconds`).
inline std::string run(const std::function<std::string()>& body, unsigned timeoutSeconds = 5) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return "no fork";
    }
    if (pid == 0) {
        ::close(fds[0]);
        ::alarm(timeoutSeconds);
        std::string report = body();
        if (report.empty()) report = "ok";
        std::size_t done = 0;
        while (done < report.size()) {
            ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        // No exit handlers: they belong to the test process.
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char chunk[512];
    for (;;) {
        ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        report.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGALRM ? "the child ran out of time"
                                           : "the child died of signal " + std::to_string(WTERMSIG(status));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed";
    return report == "ok" ? "" : report;
}

// The user a root test becomes to meet permission checks; false when there is none.
inline bool unprivilegedUser(uid_t& uid, gid_t& gid) {
    if (::geteuid() != 0) {
        uid = ::geteuid();
        gid = ::getegid();
        return true;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0) return false;
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
    return true;
}

// In a child: from here on, runs as the unprivileged user (a no-op when not root).
inline bool dropPrivileges() {
    if (::geteuid() != 0) return true;
    uid_t uid;
    gid_t gid;
    if (!unprivilegedUser(uid, gid)) return false;
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

}  // namespace child_process
