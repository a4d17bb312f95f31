// The whack game: 45 s on a 3 x 3 grid of holes. Every 1.2 s a wave of one to four items
// rises from free holes, stays up and sinks again; a tap scores an item: coins of three
// values (one needs two taps), a clock (5 s more) or a bomb (5 s less). What a wave holds
// follows rules that change with the seconds played, in six bands with quotas of the rarer
// items. No hub cell opens it; it is entered through its scene factory.
#pragma once

#include "engine/base/RefPtr.h"
#include "minigames/MiniGamePlayLayer.h"
#include "minigames/WhackWaveRules.h"
#include "minigames/whackSelectState.h"

#include <array>
#include <vector>

namespace engine {
class Label;
class Scene;
}  // namespace engine

class MiniGameWhackItem;
class whackSelectState;

class MiniGameWhackBooLayer : public MiniGamePlayLayer {
public:
    static constexpr const char* kHighScoreKey = "GAME_FOUR_HIGHSCORE";
    static constexpr int kHoles = 9;
    static constexpr float kWaveSeconds = 1.2f;
    // Five seconds of frames, which a clock gives and a bomb takes.
    static constexpr int kClockFrames = 300;

    static engine::Scene* scene();
    static MiniGameWhackBooLayer* create();
    MiniGameWhackBooLayer();
    ~MiniGameWhackBooLayer() override;  // out of line: the score label's type is only declared here

    bool init() override;
    void update(float dt) override;
    // A wave every 1.2 s while playing.
    void createWhack(float dt);
    void updateTime(float dt);

    // The band handshake for the seconds played (nothing at 0 or beyond the bands).
    void updateCurrentStep(int seconds);
    // Slots emptied, and the shown counts and slots for a wave of these counts.
    void resetCardTypeInfo();
    void resetCardTypeInfo(int c0, int c1, int c2, int c3, int c4);
    // A free hole armed with `type`; false when every hole is busy.
    bool initWhackType(int type);
    void selectCardItemMenuCallFunc(engine::Ref* sender);

    // Helpers the play never calls, kept for the card-game form of the layer.
    // Whether `value` is one of the types noted in `spriteTypeArry`.
    bool bTypeSelected(int value) const;
    // Whether one of the even slots below n / 2 x 2 asks for `type`.
    bool bPicSelected(whackType type, int n) const;
    // `item` gets the type of a random slot not yet taken, which is then taken.
    void initCardInfo(MiniGameWhackItem* item);
    // Every slot emptied, and a second set of holes built over the first.
    void restMenu();
    // The score as text into the score label, when one was handed over.
    void updaScore();
    void setScoreLabel(engine::Label* label);

    // The points of a type (a bomb costs 5).
    static int pointsOf(int type);

    const std::vector<engine::RefPtr<MiniGameWhackItem>>& getWhackItems() const { return whackItems; }
    const std::array<engine::RefPtr<whackSelectState>, kHoles>& getWaveSlots() const { return waveSlots; }
    int getPlaySeconds() const { return playSeconds; }
    void setPlaySeconds(int seconds) { playSeconds = seconds; }
    int getBandCurrent() const { return bandCurrent; }
    int getBandNext() const { return bandNext; }
    int getBandTicks() const { return bandTicks; }
    const std::array<int, 4>& getTypeQuota() const { return typeQuota; }
    const std::array<int, 4>& getTypeShown() const { return typeShown; }
    void setFrameCount(int frames) { frameCount = frames; }

protected:
    int coinsForScore(int points) const override;

private:
    void initAllCardItem();
    void drawBandQuotas(int band);
    WhackWave composeWave();

    float layoutScale = 0.5f;
    engine::Size designSize;
    std::array<engine::RefPtr<whackSelectState>, kHoles> waveSlots;
    std::vector<engine::RefPtr<MiniGameWhackItem>> whackItems;
    std::array<int, kHoles> spriteTypeArry{};
    int playSeconds = 0;
    int bandCurrent = 1;
    int bandNext = 1;
    int bandTicks = 0;
    std::array<int, 4> typeQuota{-1, -1, -1, -1};
    std::array<int, 4> typeShown{};
    engine::RefPtr<engine::Label> scoreLabel;  // the layer makes none
};
