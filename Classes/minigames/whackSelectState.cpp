// whackSelectState and the whack game's picture table.
#include "minigames/whackSelectState.h"

const char* const picName[kWhackTypeCount] = {"coins1.png", "coinsx2.png", "coins2.png", "time.png", "bomb.png"};

whackSelectState* whackSelectState::create() { return engine::createObject<whackSelectState>(); }
