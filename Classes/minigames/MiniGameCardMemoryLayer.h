// The card-memory game (entered only from its scene factory), without a clock: sixteen
// cards face down in a 4 x 4 grid, eight pairs. Two cards turned: a pair stays face up,
// two different cards cost a point and turn back. The score starts at 60; the game ends
// when every card is up or the score is 0. Half a coin a point, 5 at the least.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/MiniGamePurchaseFinishedDelegate.h"

namespace engine {
class Array;
class Label;
class Menu;
class Scene;
}  // namespace engine

class CarTpye;
class MiniGameCardItem;

// The picture families dealt this game (eight of 0 to 8), -1 for none.
extern int cardMemoryPicTypeArry[8];

class MiniGameCardMemoryLayer : public MiniGamePlayLayer, public MiniGamePurchaseFinishedDelegate {
public:
    static constexpr const char* kHighScoreKey = "GAME_TWO_HIGHSCORE";
    static constexpr int kCards = 16;
    static constexpr int kStartScore = 60;
    static constexpr int kUnlockPrice = 300;

    static engine::Scene* scene();
    static MiniGameCardMemoryLayer* create();
    MiniGameCardMemoryLayer();
    ~MiniGameCardMemoryLayer() override;  // out of line: the score label's type is only declared here

    bool init() override;
    void update(float dt) override;
    void purchaseFinished(engine::Node* node) override;

    // Deals the eight pairs into the sixteen slots.
    void resetCardTypeInfo();
    // The sixteen cards, each with the type of a slot not yet taken.
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card);
    void selectCardItemMenuCallFunc(engine::Ref* sender);
    // The coin purchase pop-up over the game (nothing in play opens it).
    void restMenu();

    // Helpers the play never calls.
    // Whether `value` is one of the families dealt in `cardMemoryPicTypeArry`.
    bool bTypeSelected(int value) const;
    // Whether one of the even records below n / 2 x 2 holds `type`.
    bool bPicSelected(int type, int n) const;
    // The score as text into the score label, when one was handed over.
    void updaScore();
    void setScoreLabel(engine::Label* label);

    // --- for the cards ---------------------------------------------------------------
    // A pair that did not match: a point less.
    void missedPair() { --score; }

    engine::Array* getCards() const { return cards.get(); }
    MiniGameCardItem* cardAt(int index) const;
    engine::Array* getCardRecords() const { return cardRecords.get(); }
    engine::Menu* getCardMenu() const { return cardMenu; }
    MiniGameCardItem* getFirstCard() const { return firstCard; }
    MiniGameCardItem* getSecondCard() const { return secondCard; }

protected:
    int coinsForScore(int points) const override { return points > 9 ? points / 2 : 5; }

private:
    void openFirst(MiniGameCardItem* card);

    float layoutScale = 0.5f;
    engine::Size designSize;
    engine::RefPtr<engine::Array> cardRecords;
    engine::RefPtr<engine::Array> cards;
    engine::Menu* cardMenu = nullptr;  // a child
    MiniGameCardItem* firstCard = nullptr;  // in the menu
    MiniGameCardItem* secondCard = nullptr;
    bool startNewPair = true;
    engine::RefPtr<engine::Label> scoreLabel;  // the layer makes none
};
