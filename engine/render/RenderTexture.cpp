// RenderTexture: the stack of begun targets, drawing into the texture and its export.
#include "engine/render/RenderTexture.h"

#include "engine/data/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Sprite.h"
#include "engine/render/SurfaceDrawContext.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Begun targets, innermost last (GL thread only). A texture begun twice appears twice.
std::vector<RenderTexture*>& begunTargets() {
    static std::vector<RenderTexture*> targets;
    return targets;
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>([&](RenderTexture& rt) { return rt.initWithSize(width, height); });
}

RenderTexture::RenderTexture() {
    anchorPoint_ = Point(0.5f, 0.5f);
}

RenderTexture::~RenderTexture() {
    // The list holds plain pointers, and a texture begun several times has several entries, so all
    // of them go; one left behind would make current() return a destroyed object.
    auto& targets = begunTargets();
    targets.erase(std::remove(targets.begin(), targets.end(), this), targets.end());
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) return false;
    texture_ = Texture2D::createWithSize(width, height);
    if (!texture_) return false;
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    Size size = texture_->getContentSize();
    sprite_->setPosition(size.width / 2, size.height / 2);
    setContentSize(size);
    // Built on the texture's surface, so texture_ must exist first. It is kept for later visits,
    // and its address is how draw() recognises a visit into itself.
    context_ = std::make_unique<SurfaceDrawContext>(texture_->getMutableSurface());
    return true;
}

int RenderTexture::getPixelsWide() const { return texture_->getPixelsWide(); }
int RenderTexture::getPixelsHigh() const { return texture_->getPixelsHigh(); }

void RenderTexture::begin() {
    ++beginDepth_;
    begunTargets().push_back(this);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // Stored premultiplied, so a colour with alpha below 1 stays a valid picture.
    uint8_t alpha = unitToByte(a);
    Color4B c{premultiply(unitToByte(r), alpha), premultiply(unitToByte(g), alpha),
              premultiply(unitToByte(b), alpha), alpha};
    texture_->getMutableSurface().clear(c);
}

void RenderTexture::end() {
    auto& targets = begunTargets();
    // Searching from the back finds the latest begin: with A, B, A on the list, end() on A takes
    // the last entry and leaves the first.
    auto it = std::find(targets.rbegin(), targets.rend(), this);
    if (it == targets.rend()) {
        log("RenderTexture: end() without begin()");
        return;
    }
    // Ending out of order is logged but still carried out; the innermost entry stays, so current()
    // does not change.
    if (it != targets.rbegin()) log("RenderTexture: end() of a texture that is not the innermost");
    // A reverse iterator's base() is one past its element, hence the extra step: for B in A, B, A,
    // it.base() is index 2 and next(it).base() is index 1, B itself.
    targets.erase(std::next(it).base());
    --beginDepth_;
}

RenderTexture* RenderTexture::current() {
    auto& targets = begunTargets();
    return targets.empty() ? nullptr : targets.back();
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    RenderTexture* target = current();
    if (!target) {
        // One flag serves the whole program, so later stray visits stay silent.
        static bool warned = false;
        if (!warned) log("RenderTexture: visitNode outside begin()/end() draws nothing");
        warned = true;
        return;
    }
    target->drawInto(node);
}

void RenderTexture::drawInto(Node* node) {
    // The visit runs node code that may release the node or this texture; the two references hold
    // both, and context_ with them, until it returns.
    RefPtr<Node> keep(node);
    RefPtr<RenderTexture> keepSelf(this);
    // The context outlives each visit, so whatever transform the last one left is dropped here.
    context_->setTransform(AffineTransform::identity());
    node->visit(*context_);
}

Color4B RenderTexture::pixelAt(int x, int y) const {
    return texture_->getSurface().pixel(x, y);
}

Image* RenderTexture::newImage() const {
    return texture_->toImage();
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha) const {
    Image* image = newImage();
    if (!image) return false;
    return image->saveToFile(FileUtils::instance().getWritablePath() + fileName, withAlpha);
}

void RenderTexture::draw(DrawContext& ctx) {
    // Drawn into itself (visited while it is the target) the texture would read the
    // pixels it is writing.
    if (&ctx == context_.get()) return;
    sprite_->visit(ctx);
}

void RenderTexture::onEnter() {
    Node::onEnter();
    // The sprite is not added as a child, so Node has no part in passing it these events; each
    // override forwards them by hand, with exit and cleanup reaching the sprite first.
    sprite_->onEnter();
}

void RenderTexture::onExit() {
    sprite_->onExit();
    Node::onExit();
}

void RenderTexture::cleanup() {
    sprite_->cleanup();
    Node::cleanup();
}

}  // namespace engine
