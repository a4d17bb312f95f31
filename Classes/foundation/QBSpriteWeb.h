// A sprite that shows a local default picture at once and swaps in a picture fetched
// from a URL when the download arrives. A "bundle://" URL names a picture among the
// assets, shown at once. Downloads land in the cache and are shared with every other
// sprite of the same URL.
#pragma once

#include "engine/render/Sprite.h"
#include "foundation/QBDownloadManagerDelegate.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}  // namespace engine

namespace QBUI {

class QBSpriteWebDelegate;

class QBSpriteWeb : public engine::Sprite, public QBSupports::QBDownloadManagerDelegate {
public:
    enum LoadState { kLoading = 0, kFailed = 1, kLoaded = 2, kCancelled = 3 };

    // Null when the default picture cannot be loaded. `failedImage` may be empty.
    static QBSpriteWeb* create(const std::string& url, const std::string& defaultImage,
                               const std::string& failedImage, QBSpriteWebDelegate* delegate,
                               bool autoResize);

    QBSpriteWeb() = default;
    ~QBSpriteWeb() override;
    bool initWithUrl(const std::string& url, const std::string& defaultImage,
                     const std::string& failedImage, QBSpriteWebDelegate* delegate, bool autoResize);

    // Shows `image` when given and new; then asks for `url` when given.
    void setImage(const char* url, const char* image);

    // Worker thread: only hand the outcome to the GL thread.
    void downloadDidFail(const std::string& url, int tag) override;
    void downloadDidFinish(const std::string& url, const std::string& filePath, int tag) override;

    // Fit the texture rectangle to a newly shown picture.
    virtual bool getAutoResize() const { return autoResize; }
    virtual void setAutoResize(bool resize) { autoResize = resize; }
    virtual const std::string& getRequestUrl() const { return requestUrl; }
    virtual void setRequestUrl(const std::string& url);
    virtual QBSpriteWebDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(QBSpriteWebDelegate* newDelegate) { delegate = newDelegate; }

    void onEnter() override;
    void onExit() override;

    int getLoadState() const { return loadState; }
    const std::string& getCurrentImage() const { return currentImage; }

private:
    // GL thread: a download's outcome, ignored when the sprite has moved on since.
    void downloadArrived(const std::string& url, bool finished);
    void handOver(const std::string& url, bool finished);
    void showDownload();
    void showFailure();
    void takeTexture(engine::Texture2D* texture);
    void withdraw();

    std::string failedImage;
    std::string currentImage;
    int loadState = kLoaded;
    bool autoResize = false;
    std::string requestUrl;
    QBSpriteWebDelegate* delegate = nullptr;
    // Cleared when the sprite is destroyed; a hand-over queued before then checks it on
    // the GL thread instead of retaining the sprite from a worker thread, where the sprite
    // may already be on its way out.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace QBUI
