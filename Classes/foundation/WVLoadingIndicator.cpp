// WVLoadingIndicator: forwards to the bridge calls.
#include "foundation/WVLoadingIndicator.h"

#include "jni/WVJniCalls.h"

void WVLoadingIndicator::showLoadingIndicator() { showLoadingIndicatorJNI(); }
void WVLoadingIndicator::hideLoadingIndicator() { hideLoadingIndicatorJNI(); }
