// Particle descriptions: read, simulated for two seconds of frames and drawn now and then,
// so that values that run away reach the drawing code too.
#include "FuzzSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/data/PlistReader.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleEmitterConfig.h"
#include "engine/render/ParticleSystem.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz_support::quietLogs(), true);
    (void)quiet;
    auto* dict = dynamic_cast<engine::Dictionary*>(
        engine::PlistReader::readMemory(reinterpret_cast<const char*>(data), size));
    if (dict) {
        engine::Random::reset();
        engine::ParticleEmitterConfig config = engine::readParticleConfig(*dict, "fuzz input");
        engine::ParticleSystem* system =
            engine::ParticleSystem::createWithConfig(config, fuzz_support::quadrantTexture());
        if (system) {
            system->setPosition(24, 24);
            for (int frame = 0; frame < 120; ++frame) {
                system->update(1.0f / 60);
                if (frame % 30 == 29) fuzz_support::drawOnce(system);
            }
        }
    }
    fuzz_support::endOfInput();
    return 0;
}
