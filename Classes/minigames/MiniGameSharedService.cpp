// MiniGameSharedService: the singleton.
#include "minigames/MiniGameSharedService.h"

// Creates the one service object on first request and returns that same pointer afterwards.
MiniGameSharedService* MiniGameSharedService::m_pInstance = nullptr;

MiniGameSharedService* MiniGameSharedService::getGameInstance() {
    if (!m_pInstance) m_pInstance = new MiniGameSharedService();  // never released
    return m_pInstance;
}
