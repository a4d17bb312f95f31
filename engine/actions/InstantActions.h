// Instant changes to a node: place it, show, hide or toggle it, flip a sprite, remove
// it from its parent with cleanup.
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    bool initWithPosition(const Point& position);
    void update(float t) override;
    Place* copy() const override;

protected:
    Point position_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* copy() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* copy() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* copy() const override;
    ToggleVisibility* reverse() const override;
};

// Flips a sprite's picture horizontally or vertically; other nodes ignore it.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool initWithFlip(bool flip);
    void update(float t) override;
    FlipX* copy() const override;
    FlipX* reverse() const override;

protected:
    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool initWithFlip(bool flip);
    void update(float t) override;
    FlipY* copy() const override;
    FlipY* reverse() const override;

protected:
    bool flip_ = false;
};

// Removes the node running it (with cleanup). The action manager keeps the node alive
// until the step returns.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float t) override;
    RemoveSelf* copy() const override;
};

}  // namespace engine
