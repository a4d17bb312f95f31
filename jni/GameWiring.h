// Connects the game's layers at start-up: the foundation and the hall reach the screens above
// them (the start scene, the mini-game hub, the recipe lines' first steps) only through the
// factories handed over here.
#pragma once

void installGameWiring();
