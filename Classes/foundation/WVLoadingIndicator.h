// Shows and hides the Java side's loading indicator.
#pragma once

class WVLoadingIndicator {
public:
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
};
