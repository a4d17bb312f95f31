// The hall tests' fixture: the game's play fixture (catalogue, player state, taps on nodes).
#pragma once

#include "PlayTest.h"

namespace hall_testing {

class HallTest : public testing_support::PlayTest {};

using testing_support::findNode;

}  // namespace hall_testing
