// Stand-ins for the GL state that a re-created context would need rebuilt. Drawing is
// on the CPU, so they only count their calls (tests check the re-creation sequence).
#pragma once

namespace engine {

struct GLStandIns {
    static void reinitDrawPrimitives() { ++counts().drawPrimitives; }
    static void invalidateStateCache() { ++counts().stateCache; }
    static void reloadDefaultShaders() { ++counts().shaders; }
    static void setGLDefaultValues() { ++counts().glDefaults; }

    struct Counts {
        int drawPrimitives = 0;
        int stateCache = 0;
        int shaders = 0;
        int glDefaults = 0;
    };
    static Counts& counts() {
        static Counts c;
        return c;
    }
    static void resetCounts() { counts() = Counts(); }
};

}  // namespace engine
