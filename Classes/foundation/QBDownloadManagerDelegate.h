// What the download manager tells those waiting for a URL. Called on the download's
// worker thread with the manager's lock held: hand screen work to the GL thread, and
// never call the manager from inside.
#pragma once

#include <string>

namespace QBSupports {

class QBDownloadManagerDelegate {
public:
    virtual void downloadDidFail(const std::string& url, int tag) = 0;
    virtual void downloadDidFinish(const std::string& url, const std::string& filePath, int tag) = 0;

protected:
    // Never deleted through this interface.
    ~QBDownloadManagerDelegate() = default;
};

}  // namespace QBSupports
