// The surface the player paints on: a main picture and, above it, an auxiliary picture
// for the parts of the running stroke that must stay on top of that stroke. Brush sprites
// are moved and drawn into the pictures along each touch segment; when the finger lifts
// the auxiliary picture is merged into the main one and cleared.
#pragma once

#include "draw/Brush.h"
#include "draw/JXProperty.h"
#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace PimradDraw {

class DrawPenCanvas : public engine::Sprite, public engine::StandardTouchDelegate {
public:
    static DrawPenCanvas* create(int width, int height);

    virtual Brush* getBrush() const { return brush.get(); }
    // Makes the brush sprites of the brush's kind; the current brush changes nothing.
    virtual void setBrush(Brush* newBrush);

    // Only the first touch of each set is used. A cancelled touch ends its stroke.
    void ccTouchesBegan(const engine::TouchSet& touches) override;
    void ccTouchesMoved(const engine::TouchSet& touches) override;
    void ccTouchesEnded(const engine::TouchSet& touches) override;
    void ccTouchesCancelled(const engine::TouchSet& touches) override;

    JX_PROPERTY_RETAIN(engine::Sprite, brushSprite1, BrushSprite1)
    JX_PROPERTY_RETAIN(engine::Sprite, brushSprite2, BrushSprite2)
    JX_PROPERTY_RETAIN(engine::Sprite, brushSprite3, BrushSprite3)
    // Children of the canvas; the child list holds them.
    JX_PROPERTY(engine::RenderTexture*, renderTexture, RenderTexture)
    JX_PROPERTY(engine::RenderTexture*, auxRenderTexture, AuxRenderTexture)

public:
    using engine::Sprite::init;
    virtual bool init(int width, int height);

    // Draws a non-null node once into the main picture, centred on the canvas.
    void setStartNode(engine::Node* node);
    // Both pictures, to a straight colour in 0..1.
    void clear(float r, float g, float b, float a);

    // The stroke steps, in scene points (which are the pictures' texels).
    void touchBeganAtPoint(const engine::Point& p);
    void touchMovedAtPoint(const engine::Point& from, const engine::Point& to);
    // Stamps `sprite` every `step` points from `from`, never at `to` itself (the next
    // segment starts there); each stamp's position is appended to `points` when given.
    void drawLine(const engine::Point& from, const engine::Point& to, engine::Sprite* sprite,
                  int step, bool randomRotation, std::vector<engine::Point>* points = nullptr);

    // Last point of the running stroke; (0, 0) between strokes.
    const engine::Point& getLastPoint() const { return lastPoint; }

    // A menu over the canvas: the running stroke ends where it is, and nothing paints
    // until the menu has gone and a finger comes down anew (a finger held from before
    // the menu stays dead).
    void setStrokesHeld(bool held);
    bool areStrokesHeld() const { return strokesHeld; }

private:
    void endStroke();

    bool strokesHeld = false;
    bool strokeCut = false;

    engine::RefPtr<Brush> brush;
    engine::Point lastPoint;
};

}  // namespace PimradDraw
