// QBDownloadManager: the tables change under managerMutex; requests are sent and stopped
// after it is released. A request taken out of the table is kept retained until it has
// been stopped: its worker may end and give back its own reference at any moment.
#include "foundation/QBDownloadManager.h"

#include "engine/base/Dictionary.h"
#include "foundation/QBCacheManager.h"
#include "foundation/QBDownloadManagerDelegate.h"
#include "foundation/QBHttpRequest.h"

#include <vector>

namespace QBSupports {

QBDownloadManager* QBDownloadManager::m_pInstance = nullptr;

QBDownloadManager* QBDownloadManager::shareManager() {
    if (!m_pInstance) m_pInstance = new QBDownloadManager();
    return m_pInstance;
}

QBDownloadManager::QBDownloadManager() : requestsForURL(engine::adoptRef(new engine::Dictionary())) {}

QBDownloadManager::~QBDownloadManager() = default;

void QBDownloadManager::addDownloadURL(QBDownloadManagerDelegate* delegate, const std::string& url,
                                       const std::string& savePath, int tag) {
    if (!delegate) return;
    // Declared outside the locked block so that the request can be sent after it. sendRequest may
    // report on this very thread, for a bundle URL or a worker that fails to start, and that
    // report locks managerMutex, which is not recursive.
    engine::RefPtr<QBHttpRequest> started;
    {
        std::lock_guard<std::mutex> lock(managerMutex);
        // A set: a delegate that adds the same URL twice is told once, and one cancel takes it
        // off.
        delegatesForURL[url].insert(delegate);
        if (!requestsForURL->objectForKey(url)) {
            started = engine::adoptRef(new QBHttpRequest());
            started->initWithURL(url.c_str(), this);
            started->tag = tag;
            started->setFileSavePath(savePath.empty()
                                         ? QBCacheManager::shareManager()->fullFilePathForURL(url.c_str())
                                         : savePath);
            // Recorded before it is sent, because a report for a request that is not in the table
            // is ignored.
            requestsForURL->setObject(started.get(), url);
        }
    }
    if (started) started->sendRequest();
}

// Reached with the request's own lock held, so managerMutex is the second lock here.
void QBDownloadManager::requestDidFinished(QBHttpRequest* request) {
    std::lock_guard<std::mutex> lock(managerMutex);
    const std::string url = request->getRequestURL();
    auto entry = delegatesForURL.find(url);
    // The URL alone is not enough. A request may be withdrawn while its report waits for the
    // mutex, and the URL added again; the old report must not end the new request's entry.
    if (entry == delegatesForURL.end() || requestsForURL->objectForKey(url) != request) return;
    // Told under the lock, so a cancel from another thread returns either before the delegate is
    // called or after its call has ended.
    for (QBDownloadManagerDelegate* delegate : entry->second)
        delegate->downloadDidFinish(url, request->getFileSavePath(), request->tag);
    delegatesForURL.erase(entry);
    requestsForURL->removeObjectForKey(url);
}

void QBDownloadManager::requestDidFailed(QBHttpRequest* request) {
    std::lock_guard<std::mutex> lock(managerMutex);
    const std::string url = request->getRequestURL();
    auto entry = delegatesForURL.find(url);
    if (entry == delegatesForURL.end() || requestsForURL->objectForKey(url) != request) return;
    for (QBDownloadManagerDelegate* delegate : entry->second) delegate->downloadDidFail(url, request->tag);
    // Forgetting the URL after a failure lets a later addDownloadURL start a fresh request instead
    // of joining the dead one.
    delegatesForURL.erase(entry);
    requestsForURL->removeObjectForKey(url);
}

engine::RefPtr<QBHttpRequest> QBDownloadManager::withdrawLocked(QBDownloadManagerDelegate* delegate,
                                                                const std::string& url) {
    auto entry = delegatesForURL.find(url);
    if (entry == delegatesForURL.end()) return nullptr;
    entry->second.erase(delegate);
    // With A and B waiting, withdrawing A ends here with null and the download goes on;
    // withdrawing B then returns the request.
    if (!entry->second.empty()) return nullptr;
    delegatesForURL.erase(entry);
    // Retained before the removal below, which gives up the table's reference.
    engine::RefPtr<QBHttpRequest> request(static_cast<QBHttpRequest*>(requestsForURL->objectForKey(url)));
    requestsForURL->removeObjectForKey(url);
    return request;
}

void QBDownloadManager::stopRequest(QBHttpRequest* request) {
    if (!request) return;
    // Clearing the delegate takes the request's lock, so it waits for a report in progress. That
    // report may itself need managerMutex, and calling this with the mutex held could deadlock.
    request->setDelegate(nullptr);
    request->cancelRequest();
}

void QBDownloadManager::cancelDelegateForURL(QBDownloadManagerDelegate* delegate, const std::string& url) {
    engine::RefPtr<QBHttpRequest> stopped;
    {
        std::lock_guard<std::mutex> lock(managerMutex);
        stopped = withdrawLocked(delegate, url);
    }
    stopRequest(stopped.get());
}

void QBDownloadManager::cancelDelegate(QBDownloadManagerDelegate* delegate) {
    std::vector<engine::RefPtr<QBHttpRequest>> stopped;
    {
        std::lock_guard<std::mutex> lock(managerMutex);
        // The URLs are collected first because withdrawLocked can erase the map entry that a
        // running loop stands on.
        std::vector<std::string> urls;
        for (const auto& [url, delegates] : delegatesForURL)
            if (delegates.count(delegate)) urls.push_back(url);
        for (const std::string& url : urls) {
            engine::RefPtr<QBHttpRequest> request = withdrawLocked(delegate, url);
            if (request) stopped.push_back(request);
        }
    }
    for (const auto& request : stopped) stopRequest(request.get());
}

std::size_t QBDownloadManager::downloadCount() const {
    // The worker thread removes entries when it reports, so even counting needs the lock.
    std::lock_guard<std::mutex> lock(managerMutex);
    return requestsForURL->count();
}

}  // namespace QBSupports
