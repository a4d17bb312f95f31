// What the mini-game overlays (count-down, tap-to-start, game-over, level, result) are
// built on: a scene handed to the game holding the overlay, and the dimming pop layer that
// swallows every touch while the overlay is shown.
#pragma once

namespace engine {
class Layer;
class Node;
class Scene;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

// A new scene with `overlay` at z 1 (an empty scene when it is null).
engine::Scene* miniGameOverlayScene(engine::Node* overlay);

// A pop layer that does not close itself, anchored to the window's bottom-left at the
// mini-game design size and added to `overlay`; null when it cannot be made.
MINIGAMEUI::MiniGamePopLayer* addMiniGameOverlayPopLayer(engine::Layer* overlay);
// The same, clear at first and dimming to 150 over 0.3 s.
MINIGAMEUI::MiniGamePopLayer* addDimmingPopLayer(engine::Layer* overlay);
