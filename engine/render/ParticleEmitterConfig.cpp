// Reading the emitter keys of a particle property list.
#include "engine/render/ParticleEmitterConfig.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Text that parses to infinity or NaN counts as a missing key.
float number(const Dictionary& d, const char* key, float fallback = 0) {
    const String* s = d.stringForKey(key);
    if (!s) return fallback;
    float v = s->floatValue();
    return std::isfinite(v) ? v : fallback;
}

// An integer-valued key: a value outside [lo, hi] (or not a number) is logged and read as
// `fallback`, so that no out-of-range value reaches an integer conversion.
int whole(const Dictionary& d, const char* key, int lo, int hi, int fallback, const std::string& what) {
    const String* s = d.stringForKey(key);
    if (!s) return fallback;
    // A double holds both int limits exactly, so the range test is not blurred by rounding. The
    // test precedes the cut to an integer: with limits 0 and 1, "0.7" reads as 0 but "1.5" gives
    // the fallback.
    double v = s->doubleValue();
    if (std::isfinite(v) && v >= lo && v <= hi) return static_cast<int>(v);
    log("ParticleSystem: %s: \"%s\" %s is out of range (%d to %d)", what.c_str(), key, s->getCString(),
        lo, hi);
    return fallback;
}

// A missing channel is 0, alpha included, and nothing is clamped here; randomColour clamps once
// the variance is added.
Color4F colour(const Dictionary& d, const std::string& prefix) {
    return {number(d, (prefix + "Red").c_str()), number(d, (prefix + "Green").c_str()),
            number(d, (prefix + "Blue").c_str()), number(d, (prefix + "Alpha").c_str())};
}

}  // namespace

// Reading has no failure result: a bad or absent value turns into a default, and `what` serves
// only to name the source in log lines.
ParticleEmitterConfig readParticleConfig(const Dictionary& d, const std::string& what) {
    ParticleEmitterConfig c;
    c.duration = number(d, "duration", -1);
    float maxParticles = number(d, "maxParticles");
    // Clamping comes before the cast so that a huge float never reaches the integer conversion.
    // Unlike the keys read by whole, an excess is pinned to the nearer limit without a log line.
    c.maxParticles = static_cast<int>(std::clamp(maxParticles, 0.0f, float(kMaxParticlesPerSystem)));
    c.life = number(d, "particleLifespan");
    c.lifeVar = number(d, "particleLifespanVariance");
    c.emissionRate = number(d, "emissionRate");
    // The derived rate uses the clamped particle count: 500 particles living 2 seconds give 250
    // per second, about enough to keep the system full. Without a positive lifespan the rate is 0
    // and nothing is emitted.
    if (!(c.emissionRate > 0)) c.emissionRate = c.life > 0 ? c.maxParticles / c.life : 0;
    c.angle = number(d, "angle");
    c.angleVar = number(d, "angleVariance");
    c.speed = number(d, "speed");
    c.speedVar = number(d, "speedVariance");
    c.gravity = Point(number(d, "gravityx"), number(d, "gravityy"));
    c.radialAccel = number(d, "radialAcceleration");
    c.radialAccelVar = number(d, "radialAccelVariance");
    c.tangentialAccel = number(d, "tangentialAcceleration");
    c.tangentialAccelVar = number(d, "tangentialAccelVariance");
    c.startSize = number(d, "startParticleSize");
    c.startSizeVar = number(d, "startParticleSizeVariance");
    // A missing key reads as 0, not -1, so such particles shrink to nothing over their life.
    c.endSize = number(d, "finishParticleSize");
    c.endSizeVar = number(d, "finishParticleSizeVariance");
    c.startSpin = number(d, "rotationStart");
    c.startSpinVar = number(d, "rotationStartVariance");
    c.endSpin = number(d, "rotationEnd");
    c.endSpinVar = number(d, "rotationEndVariance");
    c.startColor = colour(d, "startColor");
    c.startColorVar = colour(d, "startColorVariance");
    c.endColor = colour(d, "finishColor");
    c.endColorVar = colour(d, "finishColorVariance");
    c.sourcePosition = Point(number(d, "sourcePositionx"), number(d, "sourcePositiony"));
    c.posVar = Point(number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey"));

    // Blend factors are GL enum values, all below 0x10000.
    unsigned src = static_cast<unsigned>(whole(d, "blendFuncSource", 0, 0xFFFF, kBlendOne, what));
    unsigned dst = static_cast<unsigned>(
        whole(d, "blendFuncDestination", 0, 0xFFFF, kBlendOneMinusSrcAlpha, what));
    // A source-alpha factor is kept as read here; ParticleSystem::setBlendFunc replaces it.
    c.blend = BlendFunc{src, dst};

    if (const String* t = d.stringForKey("textureFileName")) c.textureFileName = t->str();
    // 0 gravity, 1 radius.
    int type = whole(d, "emitterType", 0, 1, 0, what);
    // The type is not stored. whole has already turned anything outside 0 to 1 into 0 with its own
    // log line, so this one appears only for 1.
    if (type != 0) log("ParticleSystem: %s: emitter type %d is simulated as gravity", what.c_str(), type);
    return c;
}

}  // namespace engine
