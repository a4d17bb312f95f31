// KRImageLabelSpriteFromTo: the value per frame of a count.
#include "foundation/KRImageLabelSpriteFromTo.h"

#include "foundation/KRImageLabelSpriteFormated.h"

#include <climits>
#include <cstdio>

namespace {
// from + trunc(float((to - from) x t)), saturating at the 64-bit limits.
long long valueAt(long long from, long long to, float t) {
    float delta = static_cast<float>(static_cast<double>(to) - static_cast<double>(from)) * t;
    // 2^63 as a float: anything at or beyond it does not convert.
    constexpr float kLimit = 9.2233720368547758e18f;
    long long step = delta >= kLimit ? LLONG_MAX : delta <= -kLimit ? LLONG_MIN : static_cast<long long>(delta);
    long long value = 0;
    if (__builtin_add_overflow(from, step, &value)) return step > 0 ? LLONG_MAX : LLONG_MIN;
    return value;
}
}  // namespace

KRImageLabelSpriteFromTo* KRImageLabelSpriteFromTo::create(float duration, long long from,
                                                           long long to) {
    return engine::createWith<KRImageLabelSpriteFromTo>(
        [&](KRImageLabelSpriteFromTo& a) { return a.initWithDuration(duration, from, to); });
}

bool KRImageLabelSpriteFromTo::initWithDuration(float duration, long long from, long long to) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    from_ = from;
    to_ = to;
    return true;
}

void KRImageLabelSpriteFromTo::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    label_ = dynamic_cast<KRImageLabelSpriteFormated*>(target);
}

void KRImageLabelSpriteFromTo::update(float t) {
    if (!label_) return;
    // The float product can miss large ends by a few units; the last frame shows the end.
    long long value = t >= 1.0f ? to_ : valueAt(from_, to_, t);
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", value);
    label_->displayString(digits);
}

KRImageLabelSpriteFromTo* KRImageLabelSpriteFromTo::copy() const {
    return create(duration_, from_, to_);
}

KRImageLabelSpriteFromTo* KRImageLabelSpriteFromTo::reverse() const {
    return create(duration_, to_, from_);
}
