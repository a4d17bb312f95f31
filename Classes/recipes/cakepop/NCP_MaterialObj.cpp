// NCP_MaterialObj: the singleton, made on first use.
#include "recipes/cakepop/NCP_MaterialObj.h"

NCP_MaterialObj* NCP_MaterialObj::m_NCP_MaterialObj = nullptr;

NCP_MaterialObj* NCP_MaterialObj::getInstance() {
    // Never freed: steps of the line read it until the process ends.
    if (!m_NCP_MaterialObj) m_NCP_MaterialObj = new NCP_MaterialObj();
    return m_NCP_MaterialObj;
}

const char* NCP_MaterialObj::sauceCode() const {
    switch (sauceIndex) {
        case 1: return "cm";
        case 2: return "bqkl";
        default: return "qkl";
    }
}
