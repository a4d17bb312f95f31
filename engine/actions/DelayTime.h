// Waiting: an interval action that changes nothing.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;
    DelayTime* copy() const override;
    DelayTime* reverse() const override;
};

}  // namespace engine
