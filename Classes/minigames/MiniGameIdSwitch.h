// The switch from game id (1 to 8) to the factory of that game's scene, used by the
// how-to-play page's start and by the pause scene's Restart. A game that has landed has a
// row in the table of MiniGameIdSwitch.cpp; an id without a factory builds nothing, and the
// how-to-play page says the game is not there yet.
#pragma once

namespace engine {
class Scene;
}  // namespace engine

class MiniGameIdSwitch {
public:
    using SceneFactory = engine::Scene* (*)();
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 8;

    // Null for an id outside 1 to 8 or without a game.
    static SceneFactory factoryFor(int gameId);
    static bool hasGame(int gameId) { return factoryFor(gameId) != nullptr; }
    // A new scene of the game, or null (nothing to start).
    static engine::Scene* createScene(int gameId);

    // Puts a factory in place of the table's (null clears it) and returns the one it
    // replaced; ids outside 1 to 8 are ignored. For tests and tools that stand a game in.
    static SceneFactory setFactory(int gameId, SceneFactory factory);
};
