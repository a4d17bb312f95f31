// Storage for the probe's counters.
#include "ActionTestSupport.h"

namespace action_tests {

long Probe::baseFrame = 0;
int Probe::alive = 0;

}  // namespace action_tests
