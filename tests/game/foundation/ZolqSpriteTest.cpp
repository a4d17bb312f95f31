// The promotion badge: letters in a row or on an arc, the staggered pulse, the reported
// square, and the badge with its portal button.
#include "GameTest.h"
#include "InputInjector.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "foundation/QBZolqSprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Point;

class ZolqSpriteTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        director().runWithScene(scene);
        step();
    }

    // Where letter k is drawn, relative to where the badge is placed.
    static Point letterOffset(QBZolqSprite* badge, int k) {
        const Point at = badge->getLetter(k)->getPosition();
        return at - badge->getAnchorPointInPoints();
    }

    int portalOpens() {
        std::vector<std::string> names = jni().methodNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "openZolqUrl"));
    }

    engine::Scene* scene = nullptr;
    testing_support::InputInjector input;
};

TEST_F(ZolqSpriteTest, WithoutARadiusTheLettersStandInARowOverlappingByAFifth) {
    QBZolqSprite* badge = QBZolqSprite::create(0.3f, 0, 1.4f);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(badge->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(badge->getOffsetAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(badge->getAnimStartDelay(), 1.4f);
    const float w = badge->getLetter(0)->getContentSize().width;  // every letter is as wide
    const float total = 9 * 0.8f * w;
    for (int k = 0; k < QBZolqSprite::kLetterCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(letterOffset(badge, k).x, -total / 2 + k * 0.8f * w + w / 2, 1e-4);
        EXPECT_FLOAT_EQ(letterOffset(badge, k).y, 0);
        EXPECT_FLOAT_EQ(badge->getLetter(k)->getRotation(), 0);
        EXPECT_FLOAT_EQ(badge->getLetter(k)->getScale(), 0);
    }
}

TEST_F(ZolqSpriteTest, OnAnArcTheLettersRunFromLeftOfTheTopToRightOfItTiltedAlongIt) {
    const float r = 32;
    QBZolqSprite* badge = QBZolqSprite::create(0, r, 1.4f);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getContentSize(), engine::Size(80, 80));  // r / 0.4
    float previousX = -r;
    for (int k = 0; k < QBZolqSprite::kLetterCount; ++k) {
        SCOPED_TRACE(k);
        const Point p = letterOffset(badge, k);
        EXPECT_NEAR(std::hypot(p.x, p.y), r, 1e-3);
        EXPECT_GT(p.y, 0);
        EXPECT_GT(p.x, previousX);
        previousX = p.x;
        // Clockwise tilt: the angle from the top of the circle towards the letter.
        const double fromTop = std::atan2(p.x, p.y) * 180.0 / M_PI;
        EXPECT_NEAR(badge->getLetter(k)->getRotation(), fromTop, 1e-3);
    }
    EXPECT_LT(letterOffset(badge, 0).x, 0);
    EXPECT_GT(letterOffset(badge, 8).x, 0);
    // The arc spans the letters' advance: 9 x 0.8 x w over the radius, less the half
    // letters at the ends.
    const double w = badge->getLetter(0)->getContentSize().width;
    const double first = std::atan2(letterOffset(badge, 0).x, letterOffset(badge, 0).y);
    const double last = std::atan2(letterOffset(badge, 8).x, letterOffset(badge, 8).y);
    EXPECT_NEAR(last - first, 8 * 0.8 * w / r, 1e-4);
}

TEST_F(ZolqSpriteTest, LettersPulseOneAfterAnotherEveryTwoAndAHalfSeconds) {
    QBZolqSprite* badge = QBZolqSprite::create(0, 32, 1.4f);
    scene->addChild(badge);
    // (time since the badge entered, letter, scale is above 1 = in its pulse)
    struct Probe {
        double at;
        int letter;
        bool pulsing;
        float restScale;  // the scale when not pulsing
    };
    const Probe probes[] = {
        {1.35, 0, false, 0}, {1.45, 0, true, 0}, {1.65, 0, false, 1},
        {2.15, 8, false, 0}, {2.25, 8, true, 0}, {2.45, 8, false, 1},
        {3.85, 0, false, 1}, {3.95, 0, true, 0}, {4.75, 8, true, 0},
    };
    double now = 0;
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.at);
        stepSeconds(p.at - now);
        now = p.at;
        const float scale = badge->getLetter(p.letter)->getScale();
        if (p.pulsing) {
            EXPECT_GT(scale, 1.0f);
        } else {
            EXPECT_FLOAT_EQ(scale, p.restScale);
        }
    }
}

TEST_F(ZolqSpriteTest, TheBadgeWithItsButtonPopsInAtTheCornerAndOpensThePortalOnATapInside) {
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    QBZolqSprite* badge = QBZolqSprite::create();
    ASSERT_NE(badge, nullptr);
    // As the start scene places it: the bottom-right corner.
    const engine::Size size = badge->getContentSize();
    EXPECT_EQ(size, engine::Size(80, 80));  // the button's width squared
    badge->setPosition(320 - size.width / 2, size.height / 2);
    layer->addChild(badge);
    EXPECT_FLOAT_EQ(badge->getScale(), 0);

    stepSeconds(1.2);
    EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(badge->getScale(), 0.8f);

    engine::ControlButton* button = nullptr;
    for (const auto& child : badge->getChildren()) {
        if (auto* b = dynamic_cast<engine::ControlButton*>(child.get())) button = b;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getZOrder(), -1);
    EXPECT_FALSE(button->getZoomOnTouchDown());
    // Button and arc are centred where the badge is placed.
    const Point centre = button->convertToWorldSpace(
        Point(button->getContentSize().width / 2, button->getContentSize().height / 2));
    EXPECT_NEAR(centre.x, 280, 1e-3);
    EXPECT_NEAR(centre.y, 40, 1e-3);
    const Point top = badge->convertToWorldSpace(badge->getLetter(4)->getPosition());
    EXPECT_NEAR(top.x, 280, 1.0);
    EXPECT_GT(top.y, 40 + 0.8f * 32 - 1);

    input.touchDown(Point(280, 40));
    input.touchUp(Point(150, 300));  // lifted outside
    EXPECT_EQ(portalOpens(), 0);
    input.tap(Point(290, 30));
    EXPECT_EQ(portalOpens(), 1);
}

TEST_F(ZolqSpriteTest, ChangingTheRadiusKeepsTheLettersAroundTheAnchor) {
    QBZolqSprite* badge = QBZolqSprite::create(0, 32, 1.4f);
    const Point before = letterOffset(badge, 3);
    badge->setRadius(20);
    EXPECT_FLOAT_EQ(badge->getRadius(), 20);
    EXPECT_EQ(badge->getContentSize(), engine::Size(50, 50));
    EXPECT_NEAR(letterOffset(badge, 3).x, before.x, 1e-4);
    EXPECT_NEAR(letterOffset(badge, 3).y, before.y, 1e-4);
}

}  // namespace
