// The emitter description of a particle system as read from its property list (the
// gravity-mode keys): rates, lifetimes, motion, sizes, colours, blending and texture.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {

class Dictionary;

struct ParticleEmitterConfig {
    float duration = -1;  // seconds; -1 emits forever
    int maxParticles = 0;
    float emissionRate = 0;  // particles per second
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    float speed = 0, speedVar = 0;
    Point gravity;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    float startSize = 0, startSizeVar = 0;
    float endSize = 0, endSizeVar = 0;  // endSize -1: the start size throughout
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar, endColor, endColorVar;  // straight, 0..1
    Point sourcePosition, posVar;
    BlendFunc blend = kBlendPremultipliedOver;
    std::string textureFileName;
};

// Particles per system are capped so that a hostile file cannot exhaust memory.
constexpr int kMaxParticlesPerSystem = 10000;

// Missing keys read as 0; "emissionRate" defaults to maxParticles / lifespan. Only the
// gravity emitter exists: another "emitterType" is logged and simulated as gravity.
// Integer keys out of their range are logged and read as their default.
ParticleEmitterConfig readParticleConfig(const Dictionary& dict, const std::string& what);

}  // namespace engine
