// CH_CakeNeedMaterialOb: factory of the shopping-list line.
#include "foundation/CH_CakeNeedMaterialOb.h"

CH_CakeNeedMaterialOb* CH_CakeNeedMaterialOb::create() {
    return engine::createObject<CH_CakeNeedMaterialOb>();
}
