// Dish: riding, blinking, being taken, and a taken bomb's count to the end.
#include "minigames/Dish.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/Blink.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatActions.h"
#include "engine/audio/SoundEngine.h"
#include "engine/platform/Random.h"
#include "minigames/Cooker.h"
#include "minigames/MiniGameFoodTransferScene.h"
#include "minigames/MiniGameSounds.h"
#include "minigames/MiniGameUtil.h"

namespace {
constexpr int kBombFrames = 18;
constexpr int kFoodPoints = 2;
const char* path(const char* file) { return MiniGameUtil::getFoodTransferPath(file); }
// -1 for a draw of 50 or less, else +1.
float randomSign() { return createRandomInt(0, 100) <= 50 ? -1.0f : 1.0f; }
}  // namespace

Dish* Dish::create(MiniGameFoodTransferScene* game) {
    return engine::createWith<Dish>([&](Dish& dish) {
        if (!dish.initWithFile(path("pz.png"))) return false;
        dish.game = game;
        dish.glowSprite = engine::Sprite::create(path("pz1.png"));
        if (dish.glowSprite) {
            const engine::Size size = dish.getContentSize();
            dish.glowSprite->setPosition(size.width * 0.5f, size.height * 0.5f);
            dish.glowSprite->setVisible(false);
            // Over the load, which is added later at z 0.
            dish.addChild(dish.glowSprite, 1);
        }
        return true;
    });
}

void Dish::load(LoadKind kind, const char* picture) {
    foodSprite = engine::Sprite::create(picture);
    if (foodSprite) {
        const engine::Size size = getContentSize();
        foodSprite->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(foodSprite);
    }
    // Only a loaded plate blinks, and only a blinking one can be taken, so an empty plate just
    // rides through.
    loadKind = kind;
    isLoaded = kind != kNothing;
}

void Dish::stopBlinking() {
    if (glowSprite) {
        // Stopped before hiding, since a running blink would go on switching the visibility.
        glowSprite->stopAllActions();
        glowSprite->setVisible(false);
    }
    isBlinking = false;
}

void Dish::update(float) {
    if (!game) return;
    if (game->getGameState() != 0) {
        // The glow does not go on blinking once play stops. If play resumes with the plate still
        // in the catch zone, ride starts it again.
        if (isBlinking) stopBlinking();
        return;
    }
    // ride may remove the plate from its parent, and the parent test after it still needs the
    // object alive.
    engine::KeepAlive keep(this);
    const bool rightSide = !isLeftSide;
    const float speed = game->speedOf(rightSide);
    if (dishState == kRiding) {
        ride(speed);
        if (!getParent()) return;  // it left the belt
        Cooker* cook = game->getCooker();
        // Blinking stands for being inside the catch zone. The arm may have gone down before the
        // plate arrived, but it takes one plate per press, because take marks it as holding.
        if (isLoaded && isBlinking && cook && cook->isArmDown(rightSide) && !cook->isArmHolding(rightSide)) take();
        return;
    }
    if (loadKind == kBomb) {
        // A taken bomb keeps moving down with the belt while it counts; taken food is moved by its
        // own action instead. The equality test ends the game once, on the 18th update.
        setPositionY(getPositionY() - speed);
        if (++bombFrames == kBombFrames) game->endByBomb();
    }
}

void Dish::ride(float speed) {
    const float h = game->getPlateSize().height;
    const float y = getPositionY() - speed;
    setPositionY(y);
    // For a plate height of 100, a loaded plate starts blinking when its y falls below 200, stops
    // below 100 and is removed below -100. Between 100 and -100 it still rides but can no longer
    // be taken.
    if (y >= h) {
        if (y < 2 * h && isLoaded && !isBlinking && glowSprite) {
            glowSprite->setVisible(true);
            glowSprite->runAction(engine::RepeatForever::create(engine::Blink::create(1.0f, 5)));
            isBlinking = true;
        }
    } else if (isBlinking) {
        stopBlinking();
    }
    // Kept as the last step, because the plate may have no parent afterwards; update checks for
    // that before going on.
    if (y < -h) removeFromParentAndCleanup(true);
}

void Dish::take() {
    stopBlinking();
    const bool rightSide = !isLeftSide;
    if (loadKind == kFood) {
        const engine::Size design = game->getDesignSize();
        const engine::Size cart = game->getCartSize();
        const engine::Size plate = game->getPlateSize();
        const float r1 = static_cast<float>(engine::Random::uniform01());
        const float r2 = static_cast<float>(engine::Random::uniform01());
        const float sx = randomSign();
        const float sy = randomSign();
        // Half the difference between cart and plate keeps the whole plate on the cart. With a
        // cart 300 wide and a plate 100 wide the centre moves at most 100 to a side, so the
        // plate's edge reaches 150, the cart's own edge.
        const engine::Point onCart(design.width * 0.5f + sx * r1 * (cart.width - plate.width) * 0.5f,
                                   design.height * 0.6f + sy * r2 * (cart.height - plate.height) * 0.5f);
        runAction(engine::MoveTo::create(0.3f, onCart));
        game->addScore(kFoodPoints);
    } else if (foodSprite) {
        showPicture(foodSprite, path("baozha_1.png"));
        engine::Animation* blast = engine::Animation::create();
        blast->addSpriteFrameWithFileName(path("baozha_1.png"));
        blast->addSpriteFrameWithFileName(path("baozha_2.png"));
        blast->addSpriteFrameWithFileName(path("baozha_3.png"));
        blast->setDelayPerUnit(0.1f);
        if (engine::Animate* animate = engine::Animate::create(blast)) foodSprite->runAction(animate);
        engine::SoundEngine::getInstance()->playEffect(minigamesounds::kBoom);
    }
    // From here update no longer calls ride, so the belt does not pull against the slide onto the
    // cart and the plate cannot score twice.
    dishState = kTaken;
    isBlinking = false;
    // Keeps this arm from taking another plate until Cooker::stepArm raises it and clears the
    // flag.
    game->getCooker()->setArmHolding(rightSide);
}
