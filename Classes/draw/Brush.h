// Brushes: plain descriptions of what the canvas stamps (kind, scale, colours or stamp
// frame). The scene builds one from its drawing state; the canvas turns it into sprites.
#pragma once

#include "draw/JXProperty.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"

#include <string>

namespace PimradDraw {

enum BrushType {
    NormalPenType = 0,
    LightPenType = 1,
    DoubleColorPenType = 2,
    ChalkPenType = 3,
    RandomColorPenType = 4,
    StampType = 5,
    EraserType = 6,
};

class Brush : public engine::Ref {
public:
    virtual float getScale() const { return scale; }
    virtual void setScale(float value) { scale = value; }
    virtual int getBrushType() const { return brushType; }

protected:
    explicit Brush(int type) : brushType(type) {}

    // Made in one step: scale 1.0, the kind fixed, auto-released.
    template <class T>
    static T* make() {
        T* brush = new T();
        brush->autorelease();
        return brush;
    }

    float scale = 1.0f;
    const int brushType;
};

class NormalPen : public Brush {
public:
    static NormalPen* create() { return make<NormalPen>(); }
    NormalPen() : Brush(NormalPenType) {}
    JX_PROPERTY_BY_REF(engine::Color3B, color, Color)
};

class LightPen : public Brush {
public:
    static LightPen* create() { return make<LightPen>(); }
    LightPen() : Brush(LightPenType) {}
    JX_PROPERTY_BY_REF(engine::Color3B, mainColor, MainColor)
    JX_PROPERTY_BY_REF(engine::Color3B, shadowColor, ShadowColor)
    JX_PROPERTY_BY_REF(engine::Color3B, centerColor, CenterColor)
};

class DoubleColorPen : public Brush {
public:
    static DoubleColorPen* create() { return make<DoubleColorPen>(); }
    DoubleColorPen() : Brush(DoubleColorPenType) {}
    JX_PROPERTY_BY_REF(engine::Color3B, outsideColor, OutsideColor)
    JX_PROPERTY_BY_REF(engine::Color3B, insideColor, InsideColor)
};

class ChalkPen : public Brush {
public:
    static ChalkPen* create() { return make<ChalkPen>(); }
    ChalkPen() : Brush(ChalkPenType) {}
    JX_PROPERTY_BY_REF(engine::Color3B, color, Color)
};

class RandomColorPen : public Brush {
public:
    static RandomColorPen* create() { return make<RandomColorPen>(); }
    RandomColorPen() : Brush(RandomColorPenType) {}
};

class Stamp : public Brush {
public:
    static Stamp* create() { return make<Stamp>(); }
    Stamp() : Brush(StampType) {}
    // A frame name of the stamp frame list.
    JX_PROPERTY_BY_REF(std::string, fileName, FileName)
};

class Eraser : public Brush {
public:
    static Eraser* create() { return make<Eraser>(); }
    Eraser() : Brush(EraserType) {}
};

}  // namespace PimradDraw
