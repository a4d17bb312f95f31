// Delegates that record what the download kit reports, from whichever thread it arrives
// on, and let the test wait for it (bounded).
#pragma once

#include "foundation/QBDownloadManager.h"
#include "foundation/QBDownloadManagerDelegate.h"
#include "foundation/QBHttpRequest.h"
#include "foundation/QBHttpRequestDelegate.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace download_test {

struct DownloadEvent {
    bool finished = false;
    std::string url;
    std::string filePath;
    int tag = 0;
    std::thread::id thread;
};

class RecordingDownloadDelegate : public QBSupports::QBDownloadManagerDelegate {
public:
    RecordingDownloadDelegate() = default;
    RecordingDownloadDelegate(const RecordingDownloadDelegate&) = delete;
    RecordingDownloadDelegate& operator=(const RecordingDownloadDelegate&) = delete;
    // A test that fails half-way leaves no dangling waiter in the manager.
    ~RecordingDownloadDelegate() { QBSupports::QBDownloadManager::shareManager()->cancelDelegate(this); }

    void downloadDidFail(const std::string& url, int tag) override {
        record({false, url, std::string(), tag, std::this_thread::get_id()});
    }
    void downloadDidFinish(const std::string& url, const std::string& filePath, int tag) override {
        record({true, url, filePath, tag, std::this_thread::get_id()});
    }

    std::vector<DownloadEvent> events() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    bool waitForEvents(std::size_t count, double seconds) const {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                                 [&] { return events_.size() >= count; });
    }

private:
    // Notified under the lock: a test that has seen the event may destroy the delegate.
    void record(DownloadEvent event) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(event));
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<DownloadEvent> events_;
};

// Reports of one request, in arrival order: "started", "progress", "finished", "failed".
class RecordingRequestDelegate : public QBSupports::QBHttpRequestDelegate {
public:
    void requestDidStarted(QBSupports::QBHttpRequest*) override { record("started", -1); }
    void progressDidChanged(QBSupports::QBHttpRequest* request) override {
        record("progress", request->getCurrentProgress());
    }
    void requestDidFinished(QBSupports::QBHttpRequest* request) override {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            body_ = request->getResponseData();
        }
        record("finished", -1);
    }
    void requestDidFailed(QBSupports::QBHttpRequest*) override { record("failed", -1); }

    std::vector<std::string> reports() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return reports_;
    }
    // The progress values, in order.
    std::vector<double> progress() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return progress_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return threads_;
    }
    // The body as the finished report saw it.
    std::string body() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return body_;
    }
    // "finished" or "failed"; empty when neither came in time.
    std::string waitForEnd(double seconds) const {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return !end_.empty(); });
        return end_;
    }
    bool waitForReport(const std::string& what, double seconds) const {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
            for (const auto& r : reports_)
                if (r == what) return true;
            return false;
        });
    }

private:
    // Notified under the lock: a test that has seen the report may destroy the delegate.
    void record(const char* what, double progress) {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(what);
        threads_.push_back(std::this_thread::get_id());
        if (progress >= 0) progress_.push_back(progress);
        const std::string w = what;
        if (w == "finished" || w == "failed") end_ = w;
        changed_.notify_all();
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> reports_;
    std::vector<double> progress_;
    std::vector<std::thread::id> threads_;
    std::string body_;
    std::string end_;
};

}  // namespace download_test
