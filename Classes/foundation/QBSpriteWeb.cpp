// QBSpriteWeb: the download reports become one-shot calls on the engine's GL-thread
// queue; everything that touches the sprite runs there.
#include "foundation/QBSpriteWeb.h"

#include "engine/platform/GLThreadQueue.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "foundation/QBCacheManager.h"
#include "foundation/QBDownloadManager.h"
#include "foundation/QBHttpRequest.h"
#include "foundation/QBSpriteWebDelegate.h"

namespace QBUI {

using QBSupports::QBCacheManager;
using QBSupports::QBDownloadManager;
using QBSupports::QBHttpRequest;

QBSpriteWeb* QBSpriteWeb::create(const std::string& url, const std::string& defaultImage,
                                 const std::string& failedImage, QBSpriteWebDelegate* delegate,
                                 bool autoResize) {
    return engine::createWith<QBSpriteWeb>([&](QBSpriteWeb& sprite) {
        return sprite.initWithUrl(url, defaultImage, failedImage, delegate, autoResize);
    });
}

// The order matters: cancelling first stops new hand-overs, then clearing the flag turns those
// already queued into no-ops.
QBSpriteWeb::~QBSpriteWeb() {
    // Once this returns no report for the sprite is under way or can start.
    QBDownloadManager::shareManager()->cancelDelegate(this);
    *alive = false;
}

bool QBSpriteWeb::initWithUrl(const std::string& url, const std::string& defaultImage,
                              const std::string& failed, QBSpriteWebDelegate* newDelegate,
                              bool resize) {
    if (!initWithFile(defaultImage)) return false;
    if (!failed.empty()) failedImage = failed;
    if (newDelegate) delegate = newDelegate;
    autoResize = resize;
    currentImage = defaultImage;
    // Comes last because a bundle or cached URL is settled within this call, and that already uses
    // failedImage, delegate and autoResize. The delegate may therefore be called before create
    // returns.
    setRequestUrl(url);
    return true;
}

void QBSpriteWeb::setImage(const char* url, const char* image) {
    if (image && currentImage != image) {
        currentImage = image;
        takeTexture(engine::TextureCache::instance().addImage(currentImage));
    }
    if (url) setRequestUrl(url);
}

void QBSpriteWeb::withdraw() {
    // Only a sprite that is loading has a request to take back, and only its own share in that URL
    // is cancelled.
    if (loadState == kLoading && !requestUrl.empty())
        QBDownloadManager::shareManager()->cancelDelegateForURL(this, requestUrl);
}

void QBSpriteWeb::setRequestUrl(const std::string& url) {
    // The same URL is asked for again only after a failure or a cancellation. A new sprite starts
    // as kLoaded with an empty URL, so an empty first URL returns here without a failure report.
    if (loadState != kFailed && loadState != kCancelled && url == requestUrl) return;
    if (QBHttpRequest::isLocalNetworkUrl(url)) {
        // Reached with the same URL only after it failed; a picture among the assets is not tried
        // twice.
        if (url == requestUrl) return;
        withdraw();
        requestUrl = url;
        showDownload();
        return;
    }
    // Has to precede the assignment, because withdraw cancels by the old requestUrl.
    withdraw();
    requestUrl = url;
    if (url.empty()) {
        showFailure();
        return;
    }
    if (QBCacheManager::shareManager()->texture2DForURL(url.c_str())) {
        showDownload();
        return;
    }
    // Set before the request goes out, since downloadArrived drops a report that does not find
    // kLoading.
    loadState = kLoading;
    QBDownloadManager::shareManager()->addDownloadURL(this, url, std::string(), 0);
}

void QBSpriteWeb::downloadDidFail(const std::string& url, int) {
    handOver(url, false);
}

void QBSpriteWeb::downloadDidFinish(const std::string& url, const std::string&, int) {
    handOver(url, true);
}

void QBSpriteWeb::handOver(const std::string& url, bool finished) {
    // The queued call holds its own share of the flag, so it can read it after the sprite is gone;
    // `this` is used only once the flag has been found true.
    std::shared_ptr<bool> stillAlive = alive;
    engine::GLThreadQueue::instance().post([stillAlive, this, url, finished] {
        if (*stillAlive) downloadArrived(url, finished);
    });
}

void QBSpriteWeb::downloadArrived(const std::string& url, bool finished) {
    // A report of a URL the sprite withdrew from after it was queued.
    if (loadState != kLoading || url != requestUrl) return;
    if (finished) showDownload();
    else showFailure();
}

void QBSpriteWeb::showDownload() {
    loadState = kLoaded;
    engine::Texture2D* texture = nullptr;
    if (QBHttpRequest::isLocalNetworkUrl(requestUrl)) {
        const std::string name = QBHttpRequest::localNetworkFile(requestUrl);
        if (QBHttpRequest::isAssetName(name)) texture = engine::TextureCache::instance().addImage(name);
    } else {
        // The finished file's path is not used; the picture is looked up in the cache by its URL.
        texture = QBCacheManager::shareManager()->texture2DForURL(requestUrl.c_str());
    }
    if (!texture) {
        // A download that finished but yields no texture ends as a failure, so the delegate hears
        // spriteWebDidFail and not spriteWebDidFinish.
        showFailure();
        return;
    }
    takeTexture(texture);
    if (delegate) delegate->spriteWebDidFinish(this);
}

void QBSpriteWeb::showFailure() {
    loadState = kFailed;
    // Without a failure picture the sprite keeps showing what it has.
    if (!failedImage.empty()) takeTexture(engine::TextureCache::instance().addImage(failedImage));
    if (delegate) delegate->spriteWebDidFail(this);
}

void QBSpriteWeb::takeTexture(engine::Texture2D* texture) {
    if (!texture) return;
    setTexture(texture);
    if (autoResize) setTextureRect(engine::Rect(0, 0, texture->getContentSize().width,
                                                texture->getContentSize().height));
}

void QBSpriteWeb::onEnter() {
    // Restarts a load that failed or that onExit cancelled; one still loading returns at once. The
    // argument is requestUrl itself, so the assignment in setRequestUrl is a self-assignment,
    // which std::string allows.
    if (loadState != kLoaded && !requestUrl.empty()) setRequestUrl(requestUrl);
    Sprite::onEnter();
}

void QBSpriteWeb::onExit() {
    if (loadState == kLoading) {
        // withdraw acts only in kLoading, so the state changes after it. kCancelled then makes
        // downloadArrived ignore a report still queued and lets onEnter ask again.
        withdraw();
        loadState = kCancelled;
    }
    Sprite::onExit();
}

}  // namespace QBUI
