// ClippingNode: children are drawn over a copy of the clipped part of the target, the
// stencil into a scratch surface of the same size, and the copy's pixels replace the
// target's where the stencil passes.
#include "engine/render/ClippingNode.h"

#include "engine/platform/Log.h"
#include "engine/render/ClipScratch.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/SurfaceDrawContext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// The result is half-open: an x extent of 10.2 to 20.5 gives x0 = 9 and x1 = 22, so the last pixel
// column covered is 21.
IntRect pixelBounds(const Rect& r) {
    // One extra pixel each side for bilinear edges.
    return {static_cast<int>(std::floor(r.getMinX())) - 1, static_cast<int>(std::floor(r.getMinY())) - 1,
            static_cast<int>(std::ceil(r.getMaxX())) + 1, static_cast<int>(std::ceil(r.getMaxY())) + 1};
}

// Keeps the float to int casts in pixelBounds in range: with origin and size below 1e7 in
// magnitude, no edge passes about 2e7, well inside an int. NaN and infinity are refused too.
bool finiteRect(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height) && std::fabs(r.origin.x) < 1e7f && std::fabs(r.origin.y) < 1e7f &&
           std::fabs(r.size.width) < 1e7f && std::fabs(r.size.height) < 1e7f;
}

}  // namespace

ClippingNode* ClippingNode::create() {
    return createObject<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createWith<ClippingNode>([&](ClippingNode& c) { return c.initWithStencil(stencil); });
}

ClippingNode::ClippingNode() = default;
ClippingNode::~ClippingNode() = default;

bool ClippingNode::init() {
    return initWithStencil(nullptr);
}

// A null stencil is accepted; visit then draws the children unclipped.
bool ClippingNode::initWithStencil(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    // The old stencil has to exit while stencil_ still points to it, before the assignment
    // replaces it.
    if (stencil_ && running_) stencil_->onExit();
    stencil_ = stencil;
    // The enter callbacks below forward only at the moment they run, so a stencil set on a running
    // node gets both calls here.
    if (stencil_ && running_) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

// The stencil is not a child, so this and the following overrides pass lifecycle calls on to it.
// It enters after the node and leaves before it.
void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(DrawContext& ctx) {
    if (!visible_) return;
    if (auto* recorder = dynamic_cast<FrameRecorder*>(&ctx); recorder && stencil_) {
        // Everything the clipped pixels depend on, in drawing order.
        const AffineTransform parent = ctx.transform();
        recorder->beginClip(alphaThreshold_, inverted_);
        // The stencil starts from this node's own transform, while Node::visit starts from the
        // parent's, hence the reset between the two.
        ctx.setTransform(nodeToParentTransform().concat(parent));
        stencil_->visit(ctx);
        recorder->endStencil();
        ctx.setTransform(parent);
        Node::visit(ctx);
        recorder->endClip();
        ctx.setTransform(parent);
        return;
    }
    auto* target = dynamic_cast<SurfaceDrawContext*>(&ctx);
    if (!stencil_ || !target) {
        if (stencil_) {
            // Shared by all clipping nodes, so the message is logged once per run rather than
            // every frame.
            static bool warned = false;
            if (!warned) log("ClippingNode: target is not a pixel surface; drawn unclipped");
            warned = true;
        }
        Node::visit(ctx);
        return;
    }

    Surface& dst = target->target();
    const AffineTransform parent = ctx.transform();
    const AffineTransform mine = nodeToParentTransform().concat(parent);

    IntRect region = target->currentClip();
    // The region may shrink to the stencil's box only when nothing outside it can show. Inverted
    // clipping shows children there, and a stencil's own children may reach beyond its box.
    if (!inverted_ && stencil_->getChildrenCount() == 0) {
        Rect box = mine.applyToRect(stencil_->boundingBox());
        if (finiteRect(box)) region = region.intersect(pixelBounds(box));
    }
    if (region.empty()) return;
    // The scratch holds the region alone: its pixel (0, 0) is the target's (x0, y0).
    ClipScratch& pool = ClipScratch::instance();
    ClipScratch::Pair* scratch = pool.acquire(region.width(), region.height());
    // Without scratch surfaces nothing is drawn, neither clipped nor unclipped.
    if (!scratch) return;
    ClipScratch::Pair& s = *scratch;
    const int ox = region.x0, oy = region.y0;
    const Rect regionRect(0, 0, static_cast<float>(region.width()), static_cast<float>(region.height()));
    const std::size_t rowBytes = static_cast<std::size_t>(region.width()) * sizeof(uint32_t);
    // Moves target coordinates into the scratch: with ox = 40, a point at target x = 45 lands at
    // scratch x = 5.
    auto shifted = [&](AffineTransform t) {
        t.tx -= static_cast<float>(ox);
        t.ty -= static_cast<float>(oy);
        return t;
    };

    // Pixels the stencil leaves untouched must read as alpha 0, which never passes because
    // minAlpha is at least 1.
    for (int y = 0; y < region.height(); ++y) std::memset(s.stencil.row(y), 0, rowBytes);
    s.stencilCtx->pushClipRect(regionRect);
    s.stencilCtx->setTransform(shifted(mine));
    stencil_->visit(*s.stencilCtx);
    s.stencilCtx->popClipRect();

    // The children draw over a copy of what is beneath, so their blend functions work as
    // they would on the target itself.
    const Surface& beneath = dst;
    for (int y = region.y0; y < region.y1; ++y)
        std::memcpy(s.content.row(y - oy), beneath.row(y) + region.x0, rowBytes);
    s.contentCtx->pushClipRect(regionRect);
    s.contentCtx->setTransform(shifted(parent));
    Node::visit(*s.contentCtx);
    s.contentCtx->popClipRect();

    // Pass when alpha > threshold; a threshold of 1 or more means any coverage.
    const unsigned minAlpha =
        alphaThreshold_ >= 1.0f ? 1u
                                : static_cast<unsigned>(std::floor(std::max(alphaThreshold_, 0.0f) * 255.0f)) + 1u;
    // A threshold of 0.5 gives floor(127.5) + 1 = 128, so alpha 128 passes and 127 does not;
    // inverted, the reverse. Chosen pixels are copied whole, already blended with what was
    // beneath, so the stencil's edge is hard.
    for (int y = region.y0; y < region.y1; ++y) {
        const uint32_t* mask = std::as_const(s.stencil).row(y - oy);
        const uint32_t* src = std::as_const(s.content).row(y - oy);
        uint32_t* out = dst.row(y) + region.x0;
        for (int x = 0; x < region.width(); ++x) {
            bool pass = (mask[x] >> 24) >= minAlpha;
            if (pass != inverted_) out[x] = src[x];
        }
    }
    // Every return above comes before a successful acquire, so this one release matches it.
    pool.release();
}

}  // namespace engine
