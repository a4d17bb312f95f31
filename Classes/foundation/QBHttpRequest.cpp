// QBHttpRequest: the worker's transfer through libcurl.
//
// A body bound for a file is written to a temporary file beside it and renamed over the
// target only when the transfer has succeeded. A failed or cancelled transfer removes
// its temporary file, so neither an error page nor a cut-off body ever stands at the
// save path, and a cancelled transfer still winding down cannot spoil the file of a
// newer request for the same path. An answer of status 400 or more is a failure, and a
// failure also removes an older file at the save path, which the download was to replace.
#include "foundation/QBHttpRequest.h"

#include "engine/base/RefPtr.h"
#include "engine/data/FileUtils.h"
#include "foundation/QBHttpRequestDelegate.h"
#include "foundation/QBUrlEncoding.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace QBSupports {

const std::string QBHttpRequest::preFixLocalURL = "bundle://";
std::mutex QBHttpRequest::m_mutexSync;

namespace {
// Only web addresses, also after a redirect: other schemes would reach local files.
constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 20;
constexpr long kFirstErrorStatus = 400;
// How long the process waits at exit for transfers to wind down.
constexpr double kExitWaitSeconds = 5;

// The requests whose worker has not ended. Never destroyed, so that a worker still
// winding down at exit finds it. Each entry holds the worker's reference.
std::mutex& runningMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}
std::set<QBHttpRequest*>& runningRequests() {
    static auto* requests = new std::set<QBHttpRequest*>();
    return *requests;
}

void cancelAllAtExit() {
    QBHttpRequest::cancelAllRequests(kExitWaitSeconds);
}
}  // namespace

struct QBHttpRequest::Callbacks {
    static std::size_t writeBody(char* bytes, std::size_t size, std::size_t count, void* data) {
        auto* request = static_cast<QBHttpRequest*>(data);
        if (request->cancelledNow()) return 0;
        const std::size_t length = size * count;
        if (request->saveFile) return std::fwrite(bytes, 1, length, request->saveFile);
        request->responseData.append(bytes, length);
        return length;
    }

    static int progress(void* data, curl_off_t downTotal, curl_off_t downDone, curl_off_t upTotal,
                        curl_off_t upDone) {
        auto* request = static_cast<QBHttpRequest*>(data);
        std::lock_guard<std::recursive_mutex> lock(request->requestMutex);
        if (request->isCancelled) return 1;
        QBHttpRequestDelegate* delegate = request->delegate;
        if (!delegate) return 0;
        curl_off_t total = downTotal;
        curl_off_t done = downDone;
        if (downTotal == 0 && upTotal == 0) {
            delegate->progressDidChanged(request);
            return 0;
        }
        if (downTotal == 0) {
            total = upTotal;
            done = upDone;
        }
        const double fraction = static_cast<double>(done) / static_cast<double>(total);
        request->setCurrentProgress(std::clamp(fraction, 0.0, 1.0));
        delegate->progressDidChanged(request);
        return 0;
    }
};

QBHttpRequest* QBHttpRequest::requestWithURL(const char* url, QBHttpRequestDelegate* delegate) {
    return engine::createWith<QBHttpRequest>(
        [&](QBHttpRequest& request) { return request.initWithURL(url, delegate); });
}

QBHttpRequest::~QBHttpRequest() = default;

bool QBHttpRequest::initWithURL(const char* url, QBHttpRequestDelegate* newDelegate) {
    requestURL = url ? url : "";
    delegate = newDelegate;
    return true;
}

QBHttpRequestDelegate* QBHttpRequest::getDelegate() const {
    std::lock_guard<std::recursive_mutex> lock(requestMutex);
    return delegate;
}

void QBHttpRequest::setDelegate(QBHttpRequestDelegate* newDelegate) {
    std::lock_guard<std::recursive_mutex> lock(requestMutex);
    delegate = newDelegate;
}

bool QBHttpRequest::cancelledNow() {
    std::lock_guard<std::recursive_mutex> lock(requestMutex);
    return isCancelled;
}

void QBHttpRequest::cancelRequest() {
    std::lock_guard<std::recursive_mutex> lock(requestMutex);
    isCancelled = true;
    threadHandle.reset();
}

void QBHttpRequest::putPostField(const char* name, const char* value) {
    if (!postData.empty()) postData += "&";
    postData += name ? name : "";
    postData += "=";
    postData += QBUrlEncoding::encoding(value ? value : "");
}

bool QBHttpRequest::isLocalNetworkUrl(const std::string& url) {
    return url.compare(0, preFixLocalURL.size(), preFixLocalURL) == 0;
}

std::string QBHttpRequest::localNetworkFile(const std::string& url) {
    return isLocalNetworkUrl(url) ? url.substr(preFixLocalURL.size()) : url;
}

bool QBHttpRequest::isAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void QBHttpRequest::sendRequest() {
    // The delegate may let go of the request in a report given on this thread; the lock
    // must go first.
    engine::RefPtr<QBHttpRequest> keep(this);
    std::lock_guard<std::recursive_mutex> lock(requestMutex);
    // Reviving a cancelled transfer that is still winding down would let two workers share
    // this request's body and file.
    if (workerAlive) return;
    isCancelled = false;
    responseData.clear();
    if (isLocalNetworkUrl(requestURL)) {
        serveLocalFile();
        return;
    }
    if (!delegate || threadHandle) return;

    {
        // The library is set up here once, before the exit hook is registered, so that
        // at exit the transfers stop before the library and its TLS layer are torn down.
        std::lock_guard<std::mutex> sync(m_mutexSync);
        static const bool hooked = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK &&
                                   std::atexit(cancelAllAtExit) == 0;
        (void)hooked;
    }

    Settings settings{requestURL, postData, fileSavePath, timeout, connectTimeout, isPostMethod};
    retain();  // given back by the worker as its last step
    workerAlive = true;
    {
        std::lock_guard<std::mutex> running(runningMutex());
        runningRequests().insert(this);
    }
    const bool started = startThread([this, settings] { runTransfer(settings); });
    if (!started) {
        workerAlive = false;
        {
            std::lock_guard<std::mutex> running(runningMutex());
            runningRequests().erase(this);
        }
        release();
        delegate->requestDidFailed(this);
    }
}

bool QBHttpRequest::cancelAllRequests(double seconds) {
    // Retained under the table's lock (each entry holds a reference until its worker
    // leaves the table), cancelled after it: the worker takes requestMutex first.
    std::vector<engine::RefPtr<QBHttpRequest>> running;
    {
        std::lock_guard<std::mutex> lock(runningMutex());
        for (QBHttpRequest* request : runningRequests()) running.emplace_back(request);
    }
    for (const auto& request : running) request->cancelRequest();
    running.clear();
    return waitForAllThreads(seconds);
}

void QBHttpRequest::endWorker() {
    release();
}

void QBHttpRequest::serveLocalFile() {
    const std::string name = localNetworkFile(requestURL);
    engine::FileUtils& files = engine::FileUtils::instance();
    std::vector<unsigned char> bytes;
    if (isAssetName(name)) {
        const std::string path = files.fullPathForFilename(name);
        if (files.isFileExist(path)) bytes = files.getFileData(path);
    }
    if (!bytes.empty()) responseData.append(bytes.begin(), bytes.end());
    if (!delegate) return;
    if (!bytes.empty()) delegate->requestDidFinished(this);
    else delegate->requestDidFailed(this);
}

void QBHttpRequest::endWorkerLocked() {
    threadHandle.reset();
    workerAlive = false;
    // Under the same lock that ends the worker's liveness: once a new send may start a
    // worker for this request, this one no longer touches the table, so it cannot take
    // out the new worker's entry and hide it from cancelAllRequests.
    std::lock_guard<std::mutex> running(runningMutex());
    runningRequests().erase(this);
}

void QBHttpRequest::runTransfer(const Settings& settings) {
    bool cancelledBeforeStart = false;
    {
        std::lock_guard<std::recursive_mutex> lock(requestMutex);
        cancelledBeforeStart = isCancelled;
        if (cancelledBeforeStart) endWorkerLocked();
        else if (delegate) delegate->requestDidStarted(this);
    }
    // The reference goes back outside the lock: it may be the last one.
    if (cancelledBeforeStart) {
        endWorker();
        return;
    }

    responseData.clear();
    std::string partPath;
    bool ready = true;
    if (!settings.savePath.empty()) {
        std::string pattern = settings.savePath + ".part-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) {
            saveFile = ::fdopen(fd, "wb");
            if (saveFile) partPath = pattern;
            else {
                ::close(fd);
                std::remove(pattern.c_str());
            }
        }
        ready = saveFile != nullptr;
    }

    CURL* easy = nullptr;
    if (ready) {
        std::lock_guard<std::mutex> lock(m_mutexSync);
        curl_global_init(CURL_GLOBAL_ALL);
        easy = curl_easy_init();
    }

    bool succeeded = false;
    if (easy) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(settings.timeout));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeout));
        // Signals cannot serve a worker thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Secure addresses only with a certificate that checks out for the host.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_URL, settings.url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Callbacks::writeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Callbacks::progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        if (settings.post && !settings.postData.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(settings.postData.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, settings.postData.c_str());
        }
        const CURLcode code = curl_easy_perform(easy);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        succeeded = code == CURLE_OK && status < kFirstErrorStatus;
    }
    if (saveFile) {
        succeeded = std::fclose(saveFile) == 0 && succeeded;
        saveFile = nullptr;
    }

    {
        std::lock_guard<std::recursive_mutex> lock(requestMutex);
        if (!partPath.empty()) {
            if (succeeded && !isCancelled) {
                succeeded = std::rename(partPath.c_str(), settings.savePath.c_str()) == 0;
                if (!succeeded) std::remove(partPath.c_str());
            } else {
                std::remove(partPath.c_str());
            }
            // A failed download replaces what stood at the save path by nothing. A cancelled
            // one leaves it alone: a newer request may have put its file there.
            if (!succeeded && !isCancelled) std::remove(settings.savePath.c_str());
        }
        if (!isCancelled && delegate) {
            if (succeeded) delegate->requestDidFinished(this);
            else delegate->requestDidFailed(this);
        }
        endWorkerLocked();
    }
    if (easy) curl_easy_cleanup(easy);
    endWorker();
}

}  // namespace QBSupports
