// The counting action of a formatted image label: shows every whole value from a start to
// an end over its duration.
#pragma once

#include "engine/actions/ActionInterval.h"

class KRImageLabelSpriteFormated;

class KRImageLabelSpriteFromTo : public engine::ActionInterval {
public:
    static KRImageLabelSpriteFromTo* create(float duration, long long from, long long to);
    bool initWithDuration(float duration, long long from, long long to);

    // Any node may run it; only a formatted image label shows the values.
    void startWithTarget(engine::Node* target) override;
    // Shows from + trunc((to - from) x t), and exactly `to` at the end.
    void update(float t) override;
    KRImageLabelSpriteFromTo* copy() const override;
    // The same duration, from `to` back to `from`.
    KRImageLabelSpriteFromTo* reverse() const override;

    long long getFrom() const { return from_; }
    long long getTo() const { return to_; }

private:
    long long to_ = 0;
    long long from_ = 0;
    KRImageLabelSpriteFormated* label_ = nullptr;  // the target, owned by the scene graph
};
