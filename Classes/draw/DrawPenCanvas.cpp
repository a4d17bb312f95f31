// DrawPenCanvas: brush sprites per brush kind, stamping along touch segments, and the
// merge of the auxiliary picture at the end of a stroke.
#include "draw/DrawPenCanvas.h"

#include "draw/ResourcesLoader.h"
#include "engine/input/Touch.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

namespace PimradDraw {

namespace {

// Turns touches into brush sprites stamped into two render textures. setBrush prepares up to three
// sprites for the brush's kind; touchBeganAtPoint stamps them once, and touchMovedAtPoint repeats
// them along a segment through drawLine. The light and double-colour pens put their top layer into
// the auxiliary texture, which endStroke draws into the main one and then clears. lastPoint joins
// the segments of a stroke, with (0, 0) standing for no stroke. Stamping has to happen between
// begin and end of the texture it is meant for.
constexpr const char* kBrush1 = "DrawResources/brush/pen_brush_1.png";
constexpr const char* kBrush2 = "DrawResources/brush/pen_brush_2.png";
constexpr const char* kBrush3 = "DrawResources/brush/pen_brush_3.png";
constexpr const char* kBrush4 = "DrawResources/brush/pen_brush_4.png";

// The brush colour is added unscaled, which fits premultiplied alpha, and the destination keeps
// one minus the brush's alpha.
constexpr engine::BlendFunc kOver{engine::kBlendOne, engine::kBlendOneMinusSrcAlpha};
// Keeps the destination scaled by one minus the brush's alpha: cuts the picture away.
constexpr engine::BlendFunc kErase{engine::kBlendZero, engine::kBlendOneMinusSrcAlpha};

// A fresh brush sprite of a picture file or (for stamps) a sprite frame.
engine::Sprite* brushSprite(const char* file, float scale, const engine::BlendFunc& blend) {
    engine::Sprite* s = engine::Sprite::create(file);
    // tinted, stampAt and drawLine accept null, so a picture that fails to load only leaves its
    // layer out of the stroke.
    if (!s) return nullptr;
    s->setScale(scale);
    s->setBlendFunc(blend);
    s->setRotation(0);
    return s;
}

engine::Sprite* tinted(engine::Sprite* s, const engine::Color3B& color) {
    if (s) s->setColor(color);
    return s;
}

void stampAt(engine::Sprite* sprite, const engine::Point& p) {
    if (!sprite) return;
    // The sprite is moved and drawn again for each stamp, so one sprite serves a whole stroke. The
    // caller must already have called begin on the target texture.
    sprite->setPosition(p);
    engine::RenderTexture::visitNode(sprite);
}

float randomDegrees() {
    // The number is not reduced to 0..360; rotation repeats with each full turn, so a large value
    // still gives a valid angle.
    return static_cast<float>(engine::Random::lrand48());
}

}  // namespace

DrawPenCanvas* DrawPenCanvas::create(int width, int height) {
    return engine::createWith<DrawPenCanvas>(
        [&](DrawPenCanvas& c) { return c.init(width, height); });
}

bool DrawPenCanvas::init(int width, int height) {
    if (!Sprite::init()) return false;
    setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    engine::RenderTexture* main = engine::RenderTexture::create(width, height);
    engine::RenderTexture* aux = engine::RenderTexture::create(width, height);
    // Creation fails unless both textures exist, which is why the drawing methods use them without
    // a null check.
    if (!main || !aux) return false;
    const engine::Point centre(width / 2.0f, height / 2.0f);
    main->setPosition(centre);
    addChild(main);
    aux->setPosition(centre);
    addChild(aux);  // after the main one, so it is drawn above it
    setRenderTexture(main);
    setAuxRenderTexture(aux);

    // A grey pen is set at once, so the canvas can paint before a caller chooses a brush.
    NormalPen* pen = NormalPen::create();
    pen->setColor(engine::Color3B{166, 166, 166});
    setBrush(pen);
    lastPoint = engine::Point();
    return true;
}

void DrawPenCanvas::setBrush(Brush* newBrush) {
    // The comparison is by pointer: a new scale or colour on the current brush object has no
    // effect when it is passed again. Pass another Brush object to rebuild the sprites.
    if (newBrush == brush.get()) return;
    brush = newBrush;
    if (!brush) return;
    const float scale = brush->getScale();
    // Each subclass fixes its kind in its constructor, so the kind decides which static_cast is
    // valid. Sprites that a kind does not use keep their old value, and the touch methods do not
    // draw them for that kind.
    switch (brush->getBrushType()) {
        case NormalPenType: {
            auto* pen = static_cast<NormalPen*>(newBrush);
            setBrushSprite1(tinted(brushSprite(kBrush1, scale, kOver), pen->getColor()));
            break;
        }
        case LightPenType: {
            auto* pen = static_cast<LightPen*>(newBrush);
            setBrushSprite1(tinted(brushSprite(kBrush4, scale, kOver), pen->getMainColor()));
            engine::Sprite* halo = tinted(brushSprite(kBrush3, scale, kOver), pen->getShadowColor());
            // Stamps lie about one point apart and overlap heavily, so even this low opacity
            // builds up to a visible halo along the stroke.
            if (halo) halo->setOpacity(8);
            setBrushSprite2(halo);
            setBrushSprite3(tinted(brushSprite(kBrush1, scale, kOver), pen->getCenterColor()));
            break;
        }
        case DoubleColorPenType: {
            auto* pen = static_cast<DoubleColorPen*>(newBrush);
            // The outer colour is twice as wide as the inner one: at scale 0.5 the sprites are
            // scaled 1.0 and 0.5, which leaves a rim on both sides.
            setBrushSprite1(
                tinted(brushSprite(kBrush1, scale * 2, kOver), pen->getOutsideColor()));
            setBrushSprite2(tinted(brushSprite(kBrush1, scale, kOver), pen->getInsideColor()));
            break;
        }
        case ChalkPenType: {
            auto* pen = static_cast<ChalkPen*>(newBrush);
            setBrushSprite1(tinted(brushSprite(kBrush2, scale, kOver), pen->getColor()));
            break;
        }
        case RandomColorPenType:
            // No tint is set here, because the touch methods pick a new colour before they draw.
            setBrushSprite1(brushSprite(kBrush1, scale, kOver));
            break;
        case StampType: {
            auto* stamp = static_cast<Stamp*>(newBrush);
            engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(stamp->getFileName());
            if (s) {
                s->setScale(scale);
                s->setBlendFunc(kOver);
            }
            setBrushSprite1(s);
            break;
        }
        case EraserType:
            setBrushSprite1(brushSprite(kBrush1, scale, kErase));
            break;
        default:
            break;
    }
}

void DrawPenCanvas::setStartNode(engine::Node* node) {
    if (!node) return;
    renderTexture->begin();
    const engine::Size& size = getContentSize();
    // Centred, with its corner on a whole texel: a picture saved from a canvas of odd
    // size comes back onto the same texels instead of half a texel off (and blurred).
    const engine::Point corner = node->isIgnoreAnchorPointForPosition()
                                     ? engine::Point()
                                     : node->getAnchorPointInPoints();
    const engine::Point centre(size.width / 2, size.height / 2);
    // On a canvas 101 wide, a node 100 wide with a centred anchor has its corner at 50.5 - 50 =
    // 0.5; that rounds up to 1, so the node is placed at 51.
    node->setPosition(std::ceil(centre.x - corner.x) + corner.x,
                      std::ceil(centre.y - corner.y) + corner.y);
    engine::RenderTexture::visitNode(node);
    renderTexture->end();
}

void DrawPenCanvas::clear(float r, float g, float b, float a) {
    renderTexture->clear(r, g, b, a);
    auxRenderTexture->clear(r, g, b, a);
}

// --- touches -------------------------------------------------------------------------

void DrawPenCanvas::setStrokesHeld(bool held) {
    // Only the change from free to held cuts the stroke. strokeCut outlasts the hold and is reset
    // in ccTouchesBegan, so moves of a finger that stayed down are ignored after the release too.
    if (held && !strokesHeld) {
        endStroke();
        strokeCut = true;
    }
    strokesHeld = held;
}

void DrawPenCanvas::ccTouchesBegan(const engine::TouchSet& touches) {
    if (touches.empty() || strokesHeld) return;
    strokeCut = false;
    touchBeganAtPoint(touches.front()->getLocation());
}

void DrawPenCanvas::ccTouchesMoved(const engine::TouchSet& touches) {
    // A stamp is placed once per touch-down, so dragging does not repeat it.
    if (touches.empty() || !brush || brush->getBrushType() == StampType || strokesHeld || strokeCut) return;
    engine::Touch* touch = touches.front();
    // No stroke running (a second finger moving on after the first lifted): start from
    // where this finger was.
    engine::Point from = lastPoint;
    if (from == engine::Point()) from = touch->getPreviousLocation();
    touchMovedAtPoint(from, touch->getLocation());
}

void DrawPenCanvas::ccTouchesEnded(const engine::TouchSet&) {
    // The touch set is not looked at: whichever finger lifts, the stroke ends.
    endStroke();
}

void DrawPenCanvas::ccTouchesCancelled(const engine::TouchSet&) {
    // Merged at once, so that a cancelled stroke cannot land over later strokes.
    endStroke();
}

void DrawPenCanvas::endStroke() {
    renderTexture->begin();
    // Both textures have the same size and centre, so the top layer lands on the texels where it
    // was shown during the stroke.
    engine::RenderTexture::visitNode(auxRenderTexture);
    renderTexture->end();
    // Without this clear the merged layer would stay on top of later strokes and be merged again
    // at their end.
    auxRenderTexture->clear(0, 0, 0, 0);
    lastPoint = engine::Point();
}

void DrawPenCanvas::touchBeganAtPoint(const engine::Point& p) {
    lastPoint = p;
    if (!brush) return;
    engine::Sprite* s1 = brushSprite1.get();
    switch (brush->getBrushType()) {
        case NormalPenType:
        case StampType:
        case EraserType:
            renderTexture->begin();
            stampAt(s1, p);
            renderTexture->end();
            break;
        case ChalkPenType:
            renderTexture->begin();
            // Each chalk dab gets a new angle, so the same picture does not repeat visibly.
            if (s1) s1->setRotation(randomDegrees());
            stampAt(s1, p);
            renderTexture->end();
            break;
        case LightPenType:
            renderTexture->begin();
            stampAt(s1, p);
            stampAt(brushSprite2.get(), p);
            renderTexture->end();
            // The centre goes into the auxiliary texture because the wide stamps of later segments
            // would otherwise cover the centre line already drawn.
            auxRenderTexture->begin();
            stampAt(brushSprite3.get(), p);
            auxRenderTexture->end();
            break;
        case DoubleColorPenType:
            renderTexture->begin();
            stampAt(s1, p);
            renderTexture->end();
            // As with the light pen, the inner colour is kept apart so that the wider outer stamps
            // of the next segments cannot paint over it.
            auxRenderTexture->begin();
            stampAt(brushSprite2.get(), p);
            auxRenderTexture->end();
            break;
        case RandomColorPenType:
            if (s1) s1->setColor(*resources()->randomColor());
            renderTexture->begin();
            stampAt(s1, p);
            renderTexture->end();
            break;
        default:
            break;
    }
}

void DrawPenCanvas::touchMovedAtPoint(const engine::Point& from, const engine::Point& to) {
    if (!brush) return;
    engine::Sprite* s1 = brushSprite1.get();
    switch (brush->getBrushType()) {
        case NormalPenType:
        case EraserType:
            renderTexture->begin();
            drawLine(from, to, s1, 1, false);
            renderTexture->end();
            break;
        case ChalkPenType: {
            int step = 1;
            // The spacing is the drawn width divided by 2.5. A sprite 50 wide at scale 0.8 is
            // drawn 40 wide and gives a step of 16, so a segment of 40 points is stamped at 0, 16
            // and 32.
            if (s1) step = std::max(1, static_cast<int>(s1->getContentSize().width * s1->getScale() / 2.5f));
            renderTexture->begin();
            drawLine(from, to, s1, step, true);
            renderTexture->end();
            break;
        }
        case LightPenType:
            renderTexture->begin();
            drawLine(from, to, s1, 1, false);
            drawLine(from, to, brushSprite2.get(), 1, false);
            renderTexture->end();
            auxRenderTexture->begin();
            drawLine(from, to, brushSprite3.get(), 1, false);
            auxRenderTexture->end();
            break;
        case DoubleColorPenType:
            renderTexture->begin();
            drawLine(from, to, s1, 1, false);
            renderTexture->end();
            auxRenderTexture->begin();
            drawLine(from, to, brushSprite2.get(), 1, false);
            auxRenderTexture->end();
            break;
        case RandomColorPenType:
            // One colour per move event.
            if (s1) s1->setColor(*resources()->randomColor());
            renderTexture->begin();
            drawLine(from, to, s1, 1, false);
            renderTexture->end();
            break;
        default:
            break;
    }
    // The next segment starts here and stamps this point, which drawLine has left out.
    lastPoint = to;
}

void DrawPenCanvas::drawLine(const engine::Point& from, const engine::Point& to,
                             engine::Sprite* sprite, int step, bool randomRotation,
                             std::vector<engine::Point>* points) {
    if (!sprite) return;
    // A step of zero or less would keep the loop below from ending.
    step = std::max(1, step);
    const engine::Point delta = to - from;
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    int count = 1;
    float divisor = 1.0f;
    // A length of 5.7 gives five positions, 0 to 4 points from the start; dividing by the real
    // length keeps them exactly one point apart. A segment shorter than one point keeps count and
    // divisor at 1 and is stamped once, at its start.
    if (d >= 1.0f) {
        count = static_cast<int>(d);
        divisor = d;
    }
    for (int i = 0; i < count; i += step) {
        sprite->setPosition(from + delta * (static_cast<float>(i) / divisor));
        if (randomRotation) sprite->setRotation(randomDegrees());
        engine::RenderTexture::visitNode(sprite);
        if (points) points->push_back(sprite->getPosition());
    }
}

}  // namespace PimradDraw
