// The bridge facades: which Java method each operation calls, with which arguments.
#include "GameTest.h"

#include "foundation/WVAD.h"
#include "foundation/WVLoadingIndicator.h"
#include "foundation/WVSharers.h"
#include "foundation/WVSpread.h"

#include <functional>

namespace {

class FacadesTest : public testing_support::GameTest {};

TEST_F(FacadesTest, EachOperationCallsItsJavaMethod) {
    struct Case {
        std::function<void()> operation;
        // Written as the recorder describes a call, with strings in quotes, so a wrong argument
        // fails as clearly as a wrong method.
        const char* call;       // empty: nothing reaches Java
        // The JNI descriptor. (ILjava/lang/String;Ljava/lang/String;I)V takes an int, two strings
        // and an int and returns nothing. Java methods are looked up by name and descriptor
        // together, so a mismatch would not find the method.
        const char* signature;
    };
    // Some rows show a conversion. A null event name arrives as an empty string. In
    // setLocalNotification the id 7 comes first, an empty string is put before the text, 12.9
    // seconds are cut to 12, and the last argument does not reach Java. Rows with an empty call
    // pin down operations that do nothing on this platform.
    const Case cases[] = {
        {[] { WVAD::loadAD(); }, "loadAD()", "()V"},
        {[] { WVAD::showAD(true); }, "showAD(true)", "(Z)V"},
        {[] { WVAD::showAD(false); }, "showAD(false)", "(Z)V"},
        {[] { WVAD::showInterstritial(); }, "showADInterstritial()", "()V"},
        {[] { WVAD::cacheInterstritial(); }, "", ""},
        {[] { WVAD::showInmobi(); }, "showInmobi(true)", "(Z)V"},
        {[] { WVAD::logFlurryEvent("CH_CakeHallScene"); }, "logFlurryEvent(\"CH_CakeHallScene\")",
         "(Ljava/lang/String;)V"},
        {[] { WVAD::logFlurryEvent(""); }, "logFlurryEvent(\"\")", "(Ljava/lang/String;)V"},
        {[] { WVAD::logFlurryEvent(nullptr); }, "logFlurryEvent(\"\")", "(Ljava/lang/String;)V"},
        {[] { WVAD::logFlurryTimedEvent("DrawScene"); }, "logFlurryTimedEvent(\"DrawScene\")",
         "(Ljava/lang/String;)V"},
        {[] { WVAD::endFlurryTimedEvent("DrawScene"); }, "endFlurryTimedEvent(\"DrawScene\")",
         "(Ljava/lang/String;)V"},
        {[] { WVAD::moveAdToBottom(); }, "moveAdDown()", "()V"},
        {[] { WVAD::moveAdToTop(); }, "moveAdTop()", "()V"},
        {[] { WVAD::removeAD(); }, "removeAD()", "()V"},
        {[] { WVSpread::setLocalNotification("hello", 7, 12.9, 0); },
         "setLocalNotification(7, \"\", \"hello\", 12)", "(ILjava/lang/String;Ljava/lang/String;I)V"},
        {[] { WVSpread::cancelLocalNotification(2); }, "cancelLocalNotification(2)", "(I)V"},
        {[] { WVSpread::addToScreen(); }, "addToScreen()", "()V"},
        {[] { WVSpread::openZolqUrl(); }, "openZolqUrl()", "()V"},
        {[] { WVSpread::loadChartBoost(); }, "loadChartBoost()", "()V"},
        {[] { WVSpread::showMoreApp(); }, "showMoreApp()", "()V"},
        {[] { WVSpread::saveStartGameFlurryEvent(); }, "", ""},
        {[] { WVSpread::saveDrawEvent(); }, "", ""},
        {[] { WVSharers::shareByEmailWithFile("/w/screen.png"); },
         "shareByEmailWithFile(\"/w/screen.png\")", "(Ljava/lang/String;)V"},
        {[] { WVSharers::saveToAlbumWithFile("/w/3.png"); }, "saveToAlbumWithFile(\"/w/3.png\")",
         "(Ljava/lang/String;)V"},
        {[] { WVSharers::showPickPhotoWindow(); }, "showPickPhotoWindow()", "()V"},
        {[] { EXPECT_TRUE(WVSharers::canShare()); }, "canShare()", "()Z"},
        {[] { WVSharers::shareToTwitterWithFile("x"); }, "", ""},
        {[] { WVSharers::shareToFaceBookWithFile("x"); }, "", ""},
        {[] { WVSharers::photoIsPickedWithPath("x"); }, "", ""},
        {[] { WVSharers::photoIsPickedWithData("x", 1); }, "", ""},
        {[] { WVLoadingIndicator::showLoadingIndicator(); }, "showLoadingIndicator()", "()V"},
        {[] { WVLoadingIndicator::hideLoadingIndicator(); }, "hideLoadingIndicator()", "()V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Drops the previous row's call, so the count of one below belongs to this operation.
        jni().clearCalls();
        c.operation();
        auto calls = jni().calls();
        // An empty expected text means that not a single call may be recorded; the row ends here
        // because there is nothing to compare.
        if (!*c.call) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].describe(), c.call);
        EXPECT_EQ(calls[0].signature, c.signature);
        EXPECT_EQ(calls[0].className, "org/cakeshop/game/WVJni");
    }
    // Strings passed to Java need local references, which native code has to release if it runs
    // long without returning to Java. After all rows none may be left.
    EXPECT_EQ(jni().liveLocalRefs(), 0);
    EXPECT_TRUE(jni().violations().empty());
}

TEST_F(FacadesTest, ScheduleBonusNotificationCancelsThenSchedulesOneDayApart) {
    // One day is 86400 seconds, so a first delay of 3600 gives 90000 and 176400 for the second and
    // third. All three ids are cancelled before any is set; in the reverse order the new
    // notifications would be removed again.
    WVSpread::scheduleBonusNotification(3600);
    const std::string text = "\"Your Daily Bonus is ready! Get it Now!\"";
    EXPECT_EQ(jni().described(), (std::vector<std::string>{
                                     "cancelLocalNotification(1)",
                                     "cancelLocalNotification(2)",
                                     "cancelLocalNotification(3)",
                                     "setLocalNotification(1, \"\", " + text + ", 3600)",
                                     "setLocalNotification(2, \"\", " + text + ", 90000)",
                                     "setLocalNotification(3, \"\", " + text + ", 176400)",
                                 }));
}

TEST_F(FacadesTest, CancelBonusNotificationCancelsTheThreeIds) {
    WVSpread::cancelBonusNotification();
    // Three calls and no others; the last one carries id 3, the same range of ids that scheduling
    // uses.
    EXPECT_EQ(jni().methodNames(), std::vector<std::string>(3, "cancelLocalNotification"));
    EXPECT_EQ(jni().described().back(), "cancelLocalNotification(3)");
}

}  // namespace
