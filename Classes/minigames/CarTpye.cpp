// CarTpye: an empty slot.
#include "minigames/CarTpye.h"

CarTpye* CarTpye::create() { return engine::createObject<CarTpye>(); }
