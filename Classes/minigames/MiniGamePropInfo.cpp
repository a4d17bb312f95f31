// MiniGamePropInfo: creation.
#include "minigames/MiniGamePropInfo.h"

// Makes a record with its default values through engine::createObject.
MiniGamePropInfo* MiniGamePropInfo::create() { return engine::createObject<MiniGamePropInfo>(); }
