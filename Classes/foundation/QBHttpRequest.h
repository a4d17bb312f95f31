// One HTTP transfer (GET, or POST of name=value fields) on a worker thread of its own,
// with time-outs, progress and cancellation, the body kept in memory or written to a
// file. A "bundle://" address names a file among the application's assets and is served
// at once, on the caller's thread.
//
// Threads: the owner configures and sends on its own thread; reports reach the delegate
// on the worker thread with requestMutex held, so once setDelegate(nullptr) or
// cancelRequest has returned no report of the request starts.
#pragma once

#include "foundation/QBThread.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace QBSupports {

class QBHttpRequestDelegate;

class QBHttpRequest : public QBThread {
public:
    // "bundle://": the prefix of an address among the assets.
    static const std::string preFixLocalURL;

    // A new auto-released request.
    static QBHttpRequest* requestWithURL(const char* url, QBHttpRequestDelegate* delegate);

    QBHttpRequest() = default;
    ~QBHttpRequest() override;
    bool initWithURL(const char* url, QBHttpRequestDelegate* delegate);

    // Starts the transfer. Does nothing without a delegate (for a remote address) and
    // while an earlier transfer of this request is still on its thread, cancelled or not.
    void sendRequest();
    // The transfer stops at its next callback and reports nothing; a file it was writing
    // is removed.
    void cancelRequest();
    // Appends "name=value" to the POST body, the value percent-encoded.
    void putPostField(const char* name, const char* value);
    // The body when no file is written. Read it in the finished report, or after it.
    const std::string& getResponseData() const { return responseData; }

    // Cancels every transfer under way, then waits for their threads, at most `seconds`;
    // true when none runs any more. No report of a cancelled request starts once this
    // has begun cancelling it. Runs by itself when the process exits.
    static bool cancelAllRequests(double seconds);

    static bool isLocalNetworkUrl(const std::string& url);
    // The address without "bundle://".
    static std::string localNetworkFile(const std::string& url);
    // A name that stays inside the asset folder: relative, without "." or ".." parts.
    static bool isAssetName(const std::string& name);

    // The download manager's tag of its caller, handed back to its delegates.
    int tag = 0;

    virtual bool getIsPostMethod() const { return isPostMethod; }
    virtual void setIsPostMethod(bool post) { isPostMethod = post; }
    virtual double getCurrentProgress() const { return currentProgress.load(); }
    virtual void setCurrentProgress(double progress) { currentProgress.store(progress); }
    // Seconds for the whole transfer; 0 sets no limit.
    virtual unsigned int getTimeout() const { return timeout; }
    virtual void setTimeout(unsigned int seconds) { timeout = seconds; }
    // Seconds for connecting; 0 keeps the library's default.
    virtual unsigned int getConnectTimeout() const { return connectTimeout; }
    virtual void setConnectTimeout(unsigned int seconds) { connectTimeout = seconds; }
    virtual const std::string& getRequestURL() const { return requestURL; }
    virtual void setRequestURL(const std::string& url) { requestURL = url; }
    virtual const std::string& getPostData() const { return postData; }
    virtual void setPostData(const std::string& data) { postData = data; }
    // Where the body goes; empty keeps it in memory.
    virtual const std::string& getFileSavePath() const { return fileSavePath; }
    virtual void setFileSavePath(const std::string& path) { fileSavePath = path; }
    virtual QBHttpRequestDelegate* getDelegate() const;
    virtual void setDelegate(QBHttpRequestDelegate* newDelegate);

private:
    // The library's callbacks, in the implementation file.
    struct Callbacks;
    // What a transfer works from, copied when it is sent, so that the owner's setters
    // never race the worker.
    struct Settings {
        std::string url;
        std::string postData;
        std::string savePath;
        unsigned int timeout = 0;
        unsigned int connectTimeout = 0;
        bool post = false;
    };

    void serveLocalFile();
    void runTransfer(const Settings& settings);
    // The worker's last steps under requestMutex: no thread recorded any more, and out of
    // the table of transfers under way.
    void endWorkerLocked();
    // Gives back the worker's reference (outside requestMutex: it may be the last one).
    void endWorker();
    bool cancelledNow();

    std::FILE* saveFile = nullptr;
    std::string responseData;
    bool isCancelled = false;
    // Recursive: a delegate may cancel the request from inside one of its reports.
    mutable std::recursive_mutex requestMutex;
    bool isPostMethod = false;
    std::atomic<double> currentProgress{0};
    unsigned int timeout = 0;
    unsigned int connectTimeout = 0;
    std::string requestURL;
    std::string postData;
    std::string fileSavePath;
    QBHttpRequestDelegate* delegate = nullptr;
    // A worker of this request has not yet ended (cancelling does not end it at once).
    bool workerAlive = false;

    // Around the library's global initialisation.
    static std::mutex m_mutexSync;
};

}  // namespace QBSupports
