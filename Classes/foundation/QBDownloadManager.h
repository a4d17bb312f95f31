// Shares one download per URL among every delegate waiting for it, and stores downloads
// in the cache folder unless told otherwise.
//
// A URL has a request exactly while some delegate waits for it, except in the moment its
// finished or failed request is being reported. Locks: a request's lock first, then the
// manager's; the manager never acts on a request while it holds its own lock.
#pragma once

#include "engine/base/RefPtr.h"
#include "foundation/QBHttpRequestDelegate.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace engine {
class Dictionary;
}  // namespace engine

namespace QBSupports {

class QBDownloadManagerDelegate;

class QBDownloadManager : public QBHttpRequestDelegate {
public:
    // The one manager, created on first use and never destroyed.
    static QBDownloadManager* shareManager();

    void requestDidFailed(QBHttpRequest* request) override;
    void requestDidFinished(QBHttpRequest* request) override;
    virtual ~QBDownloadManager();

    // GL thread. Adds the delegate to the URL's waiters and, when the URL is not under
    // way, starts its download into `savePath` (the URL's cache file when empty) with
    // `tag`. Joining a download under way keeps its save path and tag.
    void addDownloadURL(QBDownloadManagerDelegate* delegate, const std::string& url,
                        const std::string& savePath, int tag);
    // GL thread. The delegate hears nothing more of the URL; the download stops when no
    // one waits for it any more.
    void cancelDelegateForURL(QBDownloadManagerDelegate* delegate, const std::string& url);
    // The same for every URL the delegate waits for.
    void cancelDelegate(QBDownloadManagerDelegate* delegate);

    // How many URLs are under way (their requests recorded).
    std::size_t downloadCount() const;

private:
    QBDownloadManager();
    // Under managerMutex: takes the delegate off the URL's set; when no one waits any
    // more, the URL's request, taken out of the table and still retained, for the caller
    // to stop once the lock is released.
    engine::RefPtr<QBHttpRequest> withdrawLocked(QBDownloadManagerDelegate* delegate,
                                                 const std::string& url);
    static void stopRequest(QBHttpRequest* request);

    static QBDownloadManager* m_pInstance;
    mutable std::mutex managerMutex;
    engine::RefPtr<engine::Dictionary> requestsForURL;
    std::map<std::string, std::set<QBDownloadManagerDelegate*>> delegatesForURL;
};

}  // namespace QBSupports
