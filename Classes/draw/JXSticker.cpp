// JXSticker: silhouettes of the sprite, the outline stamped round it and the shadow.
#include "draw/JXSticker.h"

#include <cmath>
#include <numbers>

namespace PimradDraw {

namespace {

// Renders an outline and a drop shadow for a sprite into textures and stacks them behind it as
// children. Setup and changes to the sprite, the border or the shadow end in reload, which
// detaches the children, renders new textures, sizes the sticker and adds the children back.
// renderSilhouette supplies the one-coloured shapes by drawing the node itself with borrowed
// settings. The outline has to be built before the shadow, which is cast by the outlined shape.
bool sameColor(const engine::Color4F& a, const engine::Color4F& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The node's shape in one colour: a texture cleared to the colour and multiplied by the
// node's alpha. The node's placement, visibility and blend are left as they were.
engine::RenderTexture* renderSilhouette(engine::Sprite* node, const engine::Color4F& color) {
    const bool ignoresAnchor = node->isIgnoreAnchorPointForPosition();
    const engine::Point anchor = node->getAnchorPoint();
    const engine::Point position = node->getPosition();
    const bool visible = node->isVisible();
    const engine::BlendFunc blend = node->getBlendFunc();

    const engine::Size& size = node->getContentSize();
    // The texture is just as large as the node, with fractions cut off. Pixels the node does not
    // cover would keep the clear colour and show as a solid block.
    engine::RenderTexture* texture = engine::RenderTexture::create(
        static_cast<int>(size.width), static_cast<int>(size.height));
    if (texture) {
        texture->beginWithClear(color.r, color.g, color.b, color.a);
        // A node that ignores its anchor would be placed by its corner, so the half-size position
        // below would not centre it.
        node->ignoreAnchorPointForPosition(false);
        node->setAnchorPoint(engine::Point(0.5f, 0.5f));
        node->setPosition(size.width * 0.5f, size.height * 0.5f);
        // A hidden node would draw nothing and leave the whole texture filled with the colour.
        node->setVisible(true);
        // The result is the clear colour times the node's alpha: a red of 0.42 stays 0.42 where
        // the alpha is 1, becomes 0.21 at 0.5 and 0 where the node is transparent.
        node->setBlendFunc(engine::BlendFunc{engine::kBlendZero, engine::kBlendSrcAlpha});
        engine::RenderTexture::visitNode(node);
        texture->end();
    }

    node->ignoreAnchorPointForPosition(ignoresAnchor);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    node->setVisible(visible);
    node->setBlendFunc(blend);
    if (texture) {
        texture->setPosition(position);
        texture->setVisible(visible);
    }
    return texture;
}

}  // namespace

JXSticker* JXSticker::create(engine::Sprite* sprite, float borderWidth,
                             const engine::Color4F& borderColor, const engine::Size& shadowOffset,
                             const engine::Color4F& shadowColor) {
    return engine::createWith<JXSticker>([&](JXSticker& s) {
        return s.initWithSprite(sprite, borderWidth, borderColor, shadowOffset, shadowColor);
    });
}

bool JXSticker::initWithSprite(engine::Sprite* newSprite, float width,
                               const engine::Color4F& outline, const engine::Size& offset,
                               const engine::Color4F& shadow) {
    if (!Sprite::init()) return false;
    sprite = newSprite;
    borderRenderTexture = nullptr;
    shadowRenderTexture = nullptr;
    // Assigned directly, as going through the setters could render the decoration several times;
    // the single reload below does it once.
    borderWidth = width;
    borderColor = outline;
    shadowOffset = offset;
    shadowColor = shadow;
    reload();
    return true;
}

void JXSticker::setSprite(engine::Sprite* newSprite) {
    // reload() detaches only the sprite it knows, so the old one must go first or two show.
    if (sprite && sprite.get() != newSprite) removeChild(sprite.get(), false);
    sprite = newSprite;
    reload();
}

void JXSticker::setBorderWidth(float width) {
    if (width == borderWidth) return;
    borderWidth = width;
    reload();
}

void JXSticker::setBorderColor(const engine::Color4F& color) {
    if (sameColor(color, borderColor)) return;
    borderColor = color;
    reload();
}

void JXSticker::setShadowOffset(const engine::Size& offset) {
    if (offset.width == shadowOffset.width && offset.height == shadowOffset.height) return;
    shadowOffset = offset;
    reload();
}

void JXSticker::setShadowColor(const engine::Color4F& color) {
    if (sameColor(color, shadowColor)) return;
    shadowColor = color;
    reload();
}

void JXSticker::setColor(const engine::Color3B& color) {
    Sprite::setColor(color);
    if (sprite) sprite->setColor(color);
    // There is no outline when the border width is 0, and no shadow when both offsets are 0.
    if (borderRenderTexture) borderRenderTexture->getSprite()->setColor(color);
    if (shadowRenderTexture) shadowRenderTexture->getSprite()->setColor(color);
}

void JXSticker::reload() {
    ++reloadCount;
    // Detached without cleanup, so the sprite's running actions survive; the RefPtr members keep
    // the objects alive meanwhile.
    if (sprite) removeChild(sprite.get(), false);
    if (borderRenderTexture) removeChild(borderRenderTexture.get(), false);
    if (shadowRenderTexture) removeChild(shadowRenderTexture.get(), false);

    // Outline: the silhouette stamped 18 times round a circle of the border width.
    if (borderWidth == 0 || !sprite) {
        setBorderRenderTexture(nullptr);
    } else {
        const float b = borderWidth;
        engine::RefPtr<engine::RenderTexture> silhouette = renderSilhouette(sprite.get(), borderColor);
        engine::RenderTexture* outline = nullptr;
        if (silhouette) {
            // The silhouette copied the sprite's visibility; stamping a hidden one would leave the
            // outline empty.
            silhouette->setVisible(true);
            const float w = static_cast<float>(silhouette->getPixelsWide());
            const float h = static_cast<float>(silhouette->getPixelsHigh());
            // Leaves room for the border on both sides: a 100 x 30 silhouette with a border of 3
            // needs 106 x 36.
            outline = engine::RenderTexture::create(static_cast<int>(2 * b + w),
                                                    static_cast<int>(2 * b + h));
        }
        if (outline) {
            const float w = static_cast<float>(silhouette->getPixelsWide());
            const float h = static_cast<float>(silhouette->getPixelsHigh());
            outline->begin();
            for (int degrees = 0; degrees < 360; degrees += 20) {
                const float theta = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
                // In that example the stamps circle the centre (53, 18): 0 degrees lands at (53,
                // 21) and 180 degrees at (53, 15).
                silhouette->setPosition(b + w * 0.5f + b * std::sin(theta),
                                        b + h * 0.5f + b * std::cos(theta));
                engine::RenderTexture::visitNode(silhouette.get());
            }
            outline->end();
            outline->setPosition(sprite->getPosition());
            outline->setVisible(sprite->isVisible());
        }
        // Also stores null when a texture could not be made, so an outline of the old shape is not
        // kept.
        setBorderRenderTexture(outline);
    }

    // Shadow: the silhouette of the outlined shape.
    if ((shadowOffset.width == 0 && shadowOffset.height == 0) || !sprite) {
        setShadowRenderTexture(nullptr);
    } else {
        // Without an outline the bare sprite casts the shadow.
        engine::Sprite* shape =
            borderRenderTexture ? borderRenderTexture->getSprite() : sprite.get();
        setShadowRenderTexture(renderSilhouette(shape, shadowColor));
    }

    engine::Size size;
    // Whole points only for the size: an offset of 3.7 widens the sticker by 3.
    const engine::Size offset(static_cast<float>(static_cast<int>(shadowOffset.width)),
                              static_cast<float>(static_cast<int>(shadowOffset.height)));
    if (shadowRenderTexture) {
        const engine::Size& s = shadowRenderTexture->getContentSize();
        // An offset of either sign needs extra room, hence the absolute values. An outlined shape
        // of 106 x 36 with the offset (3, -3) gives 109 x 39.
        size = engine::Size(s.width + std::fabs(offset.width), s.height + std::fabs(offset.height));
    } else if (borderRenderTexture) {
        size = borderRenderTexture->getContentSize();
    } else if (sprite) {
        size = sprite->getContentSize();
    }
    setContentSize(size);

    // Sprite and outline move half the offset against the shadow. For 109 x 39 and (3, -3) the
    // centre is (53, 21) and the shadow sits at (56, 18), so together they just fill the sticker.
    const engine::Point centre((size.width - shadowOffset.width) * 0.5f,
                               (size.height - shadowOffset.height) * 0.5f);
    if (shadowRenderTexture) {
        shadowRenderTexture->setPosition((size.width + shadowOffset.width) * 0.5f,
                                         (size.height + shadowOffset.height) * 0.5f);
        addChild(shadowRenderTexture.get(), 1);
    }
    if (borderRenderTexture) {
        borderRenderTexture->setPosition(centre);
        addChild(borderRenderTexture.get(), 2);
    }
    if (sprite) {
        // Overwrites a position the caller gave the sprite; to move the whole, move the sticker.
        sprite->setPosition(centre);
        addChild(sprite.get(), 3);
    }
}

}  // namespace PimradDraw
