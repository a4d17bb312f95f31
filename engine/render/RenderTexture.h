// An offscreen picture nodes are drawn into, shown in the scene through an inner sprite.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Image;
class Sprite;
class SurfaceDrawContext;
class Texture2D;

// Drawing into it:
//
//     rt->begin();                    // or beginWithClear(r, g, b, a)
//     RenderTexture::visitNode(node); // any number of nodes, in order
//     rt->end();
//
// visitNode draws a node and its subtree into the innermost begun render texture with the
// node's own transform only, never its ancestors': a point (x, y) of the node's parent
// space lands on texel (x, y), origin bottom-left. The node may live in any scene or in
// none. Begin/end pairs nest; outside every begin, visitNode draws nothing (logged once).
// Blend functions are honoured and every quad is clipped to the texture.
//
// As a node it is shown like a sprite with anchor (0.5, 0.5): the content size is the
// texture's, and the inner sprite (getSprite) draws the texture premultiplied-over; tint
// and blend are set on that sprite. The picture stays when the node moves between parents.
class RenderTexture : public Node {
public:
    // Whole pixels; transparent at first. Null for sizes the surfaces refuse.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    RenderTexture();
    ~RenderTexture() override;

    void begin();
    // Channels in 0..1, taken as a straight (not premultiplied) colour.
    void beginWithClear(float r, float g, float b, float a);
    // Allowed inside and outside a begin.
    void clear(float r, float g, float b, float a);
    void end();
    bool isBegun() const { return beginDepth_ > 0; }

    static void visitNode(Node* node);
    // The innermost begun render texture, or null.
    static RenderTexture* current();

    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }
    int getPixelsWide() const;
    int getPixelsHigh() const;

    // A texel, premultiplied, counted from the bottom-left; transparent outside.
    Color4B pixelAt(int x, int y) const;
    // An auto-released copy in file order (top row first).
    Image* newImage() const;
    // A PNG in the writable folder under `fileName`; false when writing fails.
    bool saveToFile(const std::string& fileName, bool withAlpha = true) const;

    void draw(DrawContext& ctx) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    void drawInto(Node* node);

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    std::unique_ptr<SurfaceDrawContext> context_;
    int beginDepth_ = 0;
};

}  // namespace engine
