// ParticleSystem: emission, the gravity-mode step, self-removal and drawing.
#include "engine/render/ParticleSystem.h"

#include "engine/base/Dictionary.h"
#include "engine/data/FileUtils.h"
#include "engine/data/PlistReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Uniform in [-1, 1), from the engine's injectable generator.
float spread() {
    return static_cast<float>(Random::uniform01() * 2.0 - 1.0);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Each channel varies on its own and is clamped afterwards: base 0.9 with variance 0.3 and a
// spread of 0.5 gives 1.05, stored as 1.
Color4F randomColour(const Color4F& base, const Color4F& var) {
    // Channel order fixed, so that a seed reproduces the same particles.
    float r = clamp01(base.r + var.r * spread());
    float g = clamp01(base.g + var.g * spread());
    float b = clamp01(base.b + var.b * spread());
    float a = clamp01(base.a + var.a * spread());
    return {r, g, b, a};
}

// The file a texture name means: beside the property list unless it is a full path.
std::string besidePlist(const std::string& plistFile, const std::string& textureName) {
    // The cut keeps the slash: "fx/fire.plist" with "spark.png" gives "fx/spark.png". A property
    // list name without a slash leaves the texture name as it is.
    if (textureName.empty() || textureName.front() == '/') return textureName;
    std::size_t slash = plistFile.find_last_of('/');
    return slash == std::string::npos ? textureName : plistFile.substr(0, slash + 1) + textureName;
}

// Huge speeds or accelerations run a particle to infinity and then NaN; such a particle
// has no place to be drawn at.
bool finitePlacement(const ParticleSystem::Particle& p) {
    return std::isfinite(p.pos.x) && std::isfinite(p.pos.y) && std::isfinite(p.size) &&
           std::isfinite(p.rotation);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createWith<ParticleSystem>([&](ParticleSystem& p) { return p.initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleEmitterConfig& config, Texture2D* texture) {
    return createWith<ParticleSystem>([&](ParticleSystem& p) { return p.initWithConfig(config, texture); });
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!FileUtils::instance().isFileExist(plistFile)) {
        log("ParticleSystem: no particle file \"%s\"", plistFile.c_str());
        return false;
    }
    Dictionary* dict = PlistReader::dictionaryWithContentsOfFile(plistFile);
    if (!dict) {
        log("ParticleSystem: \"%s\" is not a readable particle description", plistFile.c_str());
        return false;
    }
    ParticleEmitterConfig config = readParticleConfig(*dict, plistFile);
    // Null is accepted by initWithConfig: the system still emits, ages its particles and removes
    // itself, while draw returns at once.
    Texture2D* texture = nullptr;
    if (config.textureFileName.empty()) {
        log("ParticleSystem: \"%s\" names no texture; nothing will be drawn", plistFile.c_str());
    } else {
        texture = TextureCache::instance().addImage(besidePlist(plistFile, config.textureFileName));
    }
    return initWithConfig(config, texture);
}

bool ParticleSystem::initWithConfig(const ParticleEmitterConfig& config, Texture2D* texture) {
    if (!Node::init()) return false;
    config_ = config;
    // Must follow the copy into config_, which would otherwise put back a source factor that
    // setBlendFunc had replaced.
    setBlendFunc(config.blend);
    // A config passed to createWithConfig need not come from readParticleConfig, so the limit is
    // applied again; a negative count would turn into an enormous reserve below.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, kMaxParticlesPerSystem);
    texture_ = texture;
    // Reserved once: emitting never allocates.
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    // The source position moves the node itself, which is why addParticle places particles around
    // (0, 0).
    setPosition(config_.sourcePosition);
    return true;
}

void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    // Textures are premultiplied and the tint scales colour by alpha already, so a
    // source-alpha source factor would darken twice.
    config_.blend = blend;
    if (config_.blend.src == kBlendSrcAlpha) config_.blend.src = kBlendOne;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Clearing the counter discards the fraction of an interval already saved up. Living particles are
// left for update to age.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

// Only the emission state is reset. The update is not scheduled here, so a system that has removed
// itself runs again only after onEnter.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// The order of the spread calls is part of the result: moving, adding or dropping one changes
// every later particle for the same seed. The caller checks isFull first, which keeps push_back
// within the reserved capacity.
void ParticleSystem::addParticle() {
    const ParticleEmitterConfig& c = config_;
    Particle p;
    // A variance larger than the lifespan can give 0; such a particle is dropped by the ageing
    // loop of the same update and is never drawn.
    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * spread());
    float px = c.posVar.x * spread();
    float py = c.posVar.y * spread();
    p.pos = Point(px, py);

    Color4F start = randomColour(c.startColor, c.startColorVar);
    Color4F end = randomColour(c.endColor, c.endColorVar);
    p.color = start;
    float startSize = std::max(0.0f, c.startSize + c.startSizeVar * spread());
    // An end size of -1 copies the varied start size, so deltaSize becomes 0; it also takes no
    // random number.
    float endSize = c.endSize == -1 ? startSize : std::max(0.0f, c.endSize + c.endSizeVar * spread());
    p.size = startSize;
    float startSpin = c.startSpin + c.startSpinVar * spread();
    float endSpin = c.endSpin + c.endSpinVar * spread();
    p.rotation = startSpin;

    float degrees = c.angle + c.angleVar * spread();
    float speed = c.speed + c.speedVar * spread();
    double radians = static_cast<double>(degrees) * M_PI / 180.0;
    p.dir = Point(static_cast<float>(std::cos(radians)) * speed, static_cast<float>(std::sin(radians)) * speed);
    p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();

    // The deltas are rates per second that reach the end values as the life runs out: red from 1
    // to 0 over 2 seconds is -0.5. The test keeps a zero life out of the division.
    if (p.timeToLive > 0) {
        float inv = 1.0f / p.timeToLive;
        p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv,
                        (end.a - start.a) * inv};
        p.deltaSize = (endSize - startSize) * inv;
        p.deltaRotation = (endSpin - startSpin) * inv;
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    Point radial;
    float len = p.pos.length();
    // A particle exactly at the origin has no outward direction, and dividing by its length would
    // give NaN.
    if (len > 0) radial = p.pos / len;
    // This is the outward direction turned a quarter counter-clockwise: at (10, 0) outward is (1,
    // 0) and tangential (0, 1). It has to be taken while `radial` is still a unit vector, before
    // the next line scales it.
    Point tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
    radial = radial * p.radialAccel;
    Point accel = radial + tangential + config_.gravity;
    // Velocity changes first and the position then uses the new value. From rest with gravity -100
    // and a step of 0.1, the velocity becomes -10 and the particle moves by -1 in that same step.
    p.dir += accel * dt;
    p.pos += p.dir * dt;
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// Emission runs before ageing, so a new particle is already moved and aged by the full dt in the
// update that made it.
void ParticleSystem::update(float dt) {
    // Removing itself below may drop the parent's last reference.
    RefPtr<ParticleSystem> keep(this);
    if (active_) {
        if (config_.emissionRate > 0) {
            double interval = 1.0 / config_.emissionRate;
            // An update that starts with a full system adds no time, so a long full spell does not
            // build up a burst for when places free up. Otherwise the remainder carries over: at
            // 10 per second a step of 0.25 emits two particles and keeps 0.05.
            if (!isFull()) emitCounter_ += dt;
            while (!isFull() && emitCounter_ > interval) {
                addParticle();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // A negative duration never ends. The check follows emission, so a duration of 0 can still
        // emit during its first update.
        if (config_.duration >= 0 && config_.duration < elapsed_) stopSystem();
    }

    // The index moves on only past a survivor, because a removal puts the last particle into slot
    // i and that one still needs its own step.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // Order does not matter for drawing additive bursts and keeps removal O(1).
            p = particles_.back();
            particles_.pop_back();
        }
    }

    // With auto-remove off, the finished system stays in place with its update scheduled, so
    // resetSystem alone starts it again.
    if (!active_ && particles_.empty() && autoRemoveOnFinish_) {
        unscheduleUpdate();
        if (Node* parent = getParent()) parent->removeChild(this, true);
    }
}

void ParticleSystem::draw(DrawContext& ctx) {
    if (!texture_ || particles_.empty()) return;
    // The whole texture is stretched over a square of the particle's size, whatever its own
    // proportions.
    const Rect texRect(Point(), texture_->getContentSize());
    const AffineTransform saved = ctx.transform();
    for (const Particle& p : particles_) {
        // Written as a negation so that a NaN size is skipped too.
        if (!(p.size > 0) || p.color.a <= 0 || !finitePlacement(p)) continue;
        // Centred on the particle, turned clockwise by its rotation.
        float half = p.size / 2;
        AffineTransform t = AffineTransform::placement(Point(half, half), p.rotation, 1, 1, p.pos);
        // Each particle is combined with the saved transform, not the current one; otherwise the
        // placements would pile up from particle to particle.
        ctx.setTransform(t.concat(saved));
        Color3B tint{unitToByte(p.color.r), unitToByte(p.color.g), unitToByte(p.color.b)};
        ctx.drawTexture(*texture_, texRect, Size(p.size, p.size), tint, unitToByte(p.color.a), config_.blend);
    }
    ctx.setTransform(saved);
}

}  // namespace engine
