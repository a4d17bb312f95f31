// The mini-games' process-wide slot for a pending prop. While it holds one, the top bar and
// the result panel run in prop mode.
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePropInfo.h"

class MiniGameSharedService : public engine::Ref {
public:
    // Created on first use with an empty slot; lives for the whole process.
    static MiniGameSharedService* getGameInstance();

    // Retained; null when no prop is pending.
    engine::RefPtr<MiniGamePropInfo> propInfo;

private:
    static MiniGameSharedService* m_pInstance;
};
