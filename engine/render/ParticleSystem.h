// A gravity-mode particle emitter read from a property list, simulated by its own
// per-frame update with the engine's random source, drawn as tinted quads of its texture.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/ParticleEmitterConfig.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class Texture2D;

// Particles live in the system's own node space, so they move with it. The update is
// scheduled in onEnter: a system cleaned up and added again carries on from the time it
// had reached. With auto-remove on (the default), once the duration has passed and the
// last particle has died the system removes itself from its parent with cleanup.
class ParticleSystem : public Node {
public:
    struct Particle {
        Point pos;  // relative to the source position
        Point dir;  // points per second
        float radialAccel = 0, tangentialAccel = 0;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;  // degrees, clockwise
        float timeToLive = 0;
    };

    // An asset-relative name or a full path; the texture it names is looked up beside it.
    // Null when the file is missing or is not a readable dictionary.
    static ParticleSystem* create(const std::string& plistFile);
    // A system from a description already read; `texture` may be null (nothing drawn).
    static ParticleSystem* createWithConfig(const ParticleEmitterConfig& config, Texture2D* texture);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleEmitterConfig& config, Texture2D* texture);
    ParticleSystem();
    ~ParticleSystem() override;

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawContext& ctx) override;

    // Emission stops; living particles run out.
    void stopSystem();
    // Emission restarts from time 0 and every particle is dropped.
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return static_cast<int>(particles_.size()) >= config_.maxParticles; }
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    double getElapsed() const { return elapsed_; }

    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    const ParticleEmitterConfig& getConfig() const { return config_; }
    float getDuration() const { return config_.duration; }
    void setDuration(float seconds) { config_.duration = seconds; }
    int getTotalParticles() const { return config_.maxParticles; }
    float getEmissionRate() const { return config_.emissionRate; }
    void setEmissionRate(float rate) { config_.emissionRate = rate; }
    const Point& getPosVar() const { return config_.posVar; }
    void setPosVar(const Point& v) { config_.posVar = v; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }
    // A source-alpha source factor is taken as one (textures are premultiplied).
    void setBlendFunc(const BlendFunc& blend);
    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);

private:
    void addParticle();
    void advance(Particle& p, float dt) const;

    ParticleEmitterConfig config_;
    RefPtr<Texture2D> texture_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    bool active_ = true;
    bool autoRemoveOnFinish_ = true;
};

}  // namespace engine
