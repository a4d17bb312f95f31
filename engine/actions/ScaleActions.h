// Scaling a node, X and Y separately: to given factors (from the start values read at
// the start) or by factors of the start values (incremental).
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* copy() const override;

protected:
    float endX_ = 1.0f, endY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* copy() const override;
    // Null when a factor is 0: a scale to nothing cannot be undone by a factor.
    ScaleBy* reverse() const override;

protected:
    float factorX_ = 1.0f, factorY_ = 1.0f;
    float deltaX_ = 0.0f, deltaY_ = 0.0f;
    float previousT_ = 0.0f;
};

}  // namespace engine
