// The whack game's wave rules. Each band's rule first draws r from 0 to 999 for the wave's
// class; a class then draws d (and sometimes a second d') from 0 to 99. Where a class only
// maps d to a wave, the map is a table of upper bounds.
#include "minigames/WhackWaveRules.h"

#include <initializer_list>
#include <utility>

namespace {

using Draw = std::function<int(int)>;

// The first entry whose bound is above d.
struct DBound {
    // The bound is exclusive, and rows must rise in it because the first match wins.
    int below;
    WhackWave wave;
};
// With bounds 40, 80 and 100, d = 39 takes the first row and d = 40 the second. A d past every
// bound falls back to the last row, and an empty table gives kNoWave.
WhackWave byD(int d, std::initializer_list<DBound> table) {
    WhackWave last = kNoWave;
    for (const DBound& row : table) {
        if (d < row.below) return row.wave;
        last = row.wave;
    }
    return last;
}

int roll(const Draw& draw, int m) { return draw(m); }

// Seconds 1 to 5.
WhackWave init10To20Info(const WhackWaveInput& in, const Draw& draw) {
    const int r = roll(draw, 1000);
    const int R1 = in.remaining[0];
    if (r < 650) {
        // The quota is tested first, so no second number is drawn once type 1 is used up; the
        // count of draws per wave varies with the quotas.
        if (R1 > 0 && roll(draw, 100) < 50) return {0, 1, 0, 0, 0};
        return {1, 0, 0, 0, 0};
    }
    if (R1 > 0 && roll(draw, 100) < 50) return {1, 1, 0, 0, 0};
    // A fresh draw, reached by the half that failed the one above: with two or more of type 1 left
    // the odds are 50% for one, 15% for two and 35% for none.
    if (R1 >= 2 && roll(draw, 100) < 30) return {0, 2, 0, 0, 0};
    return {2, 0, 0, 0, 0};
}

// Three or four items, some of them of types 1 and 2 as their shares A and B allow.
WhackWave threeItemRule(int k, int A, int B, int R1, int R2, const Draw& draw) {
    // k is the wave's size, 3 or 4 from the callers. A and B are the shares of types 1 and 2
    // worked out by the caller, while R1 and R2 are what is really left of them.
    if (R1 <= 0 && R2 <= 0) return {k, 0, 0, 0, 0};
    const auto F = [&]() -> WhackWave {
        if (B > 0) return {k - 1, 0, 1, 0, 0};
        if (A > 0) return {k - 1, 1, 0, 0, 0};
        return kNoWave;
    };
    const auto G = [&]() -> WhackWave {
        if (R1 > 0 && R2 > 0) return {k - 2, 1, 1, 0, 0};
        return {k, 0, 0, 0, 0};
    };
    // The lower limit rejects empty and negative shares; the upper one keeps k - v from going
    // below zero, since a negative count would stop the wave being laid down.
    const auto within = [](int v, int hi) { return v >= 1 && v <= hi; };
    if (A + B > 3) {
        const int d = roll(draw, 100);
        // Traced with k = 4, A = 3, B = 2: d = 10 gives one each of types 0, 1 and 2, d = 45 gives
        // {1, 3, 0, 0, 0}, d = 70 gives {2, 0, 2, 0, 0} and d = 90 goes to F for {3, 0, 1, 0, 0}.
        if (d < 40) return {1, 1, 1, 0, 0};
        if (d < 60) {
            if (within(A, 3)) return {k - A, A, 0, 0, 0};
            if (within(B, 3)) return {k - B, 0, B, 0, 0};
            return F();
        }
        if (d < 80 && within(B, 3)) return {k - B, 0, B, 0, 0};
        return F();
    }
    // Shares adding up to exactly 3 give the empty wave, and no number is drawn.
    if (A + B == 3) return kNoWave;
    const int d = roll(draw, 100);
    if (d < 40) {
        if (within(A, 2)) return {k - A, A, 0, 0, 0};
        if (within(B, 2)) return {k - B, 0, B, 0, 0};
        return G();
    }
    if (d < 80 && within(B, 2)) return {k - B, 0, B, 0, 0};
    return G();
}

WhackWave twoItemRule(int R1, int R2, const Draw& draw) {
    if (R1 <= 0 && R2 <= 0) return {2, 0, 0, 0, 0};
    if (R1 > 0 && R2 <= 0) return {1, 1, 0, 0, 0};
    // The one case that draws; with a single type left the wave follows from the quotas alone.
    if (R1 > 0 && R2 > 0) return roll(draw, 100) < 50 ? WhackWave{1, 1, 0, 0, 0} : WhackWave{1, 0, 1, 0, 0};
    return {1, 0, 1, 0, 0};
}

// `d` drawn already.
WhackWave oneItemRule(int R1, int R2, int shownOfType1, int d) {
    if (R1 <= 0 && R2 <= 0) return {1, 0, 0, 0, 0};
    if (R1 > 0 && R2 > 0) return byD(d, {{33, {0, 1, 0, 0, 0}}, {66, {0, 0, 1, 0, 0}}, {100, {1, 0, 0, 0, 0}}});
    // With only type 1 left, the band's first item of that type is certain: d = 80 gives type 1
    // while shownOfType1 is 0, and type 0 afterwards.
    if (R1 > 0) return (d < 50 || shownOfType1 == 0) ? WhackWave{0, 1, 0, 0, 0} : WhackWave{1, 0, 0, 0, 0};
    return d < 50 ? WhackWave{0, 0, 1, 0, 0} : WhackWave{1, 0, 0, 0, 0};
}

// Seconds 6 to 15.
WhackWave init20To30Info(const WhackWaveInput& in, const Draw& draw) {
    const int r = roll(draw, 1000);
    const int R1 = in.remaining[0], R2 = in.remaining[1];
    // These bounds are inclusive, unlike the first band's: 351, 333 and 316 of the 1000 values of
    // r go to the three classes.
    if (r <= 350) {
        // The share shrinks with each wave of the band, in whole numbers: 8 left gives 4 * 8 / 10
        // = 3 at the second wave, 1 * 8 / 10 = 0 at the fifth and nothing positive from the sixth
        // on.
        const int A = (6 - in.bandTicks) * R1 / 10;
        const int B = (6 - in.bandTicks) * R2 / 10;
        return threeItemRule(3, A, B, R1, R2, draw);
    }
    if (r <= 683) return twoItemRule(R1, R2, draw);
    return oneItemRule(R1, R2, in.shownOfType1, roll(draw, 100));
}

// Seconds 16 to 25: the clock joins.
WhackWave init30To40Info(const WhackWaveInput& in, const Draw& draw) {
    const int r = roll(draw, 1000);
    const int R1 = in.remaining[0], R2 = in.remaining[1], R3 = in.remaining[2];
    const int A = R1 / 2, B = R2 / 2;
    // kNoWave doubles as the sign that no clock was chosen, so withClock must not be the empty
    // wave. The number is drawn only while clocks are left.
    const auto clockFirst = [&](WhackWave withClock) { return R3 > 0 && roll(draw, 100) < 50 ? withClock : kNoWave; };
    if (r <= 52) {
        const WhackWave w = clockFirst({3, 0, 0, 1, 0});
        return w != kNoWave ? w : threeItemRule(4, A, B, R1, R2, draw);
    }
    if (r <= 262) {
        const WhackWave w = clockFirst({2, 0, 0, 1, 0});
        return w != kNoWave ? w : threeItemRule(3, A, B, R1, R2, draw);
    }
    if (r <= 630) {
        const WhackWave w = clockFirst({1, 0, 0, 1, 0});
        return w != kNoWave ? w : twoItemRule(R1, R2, draw);
    }
    const int d = roll(draw, 100);
    if (d < 50 && R3 > 0) return {0, 0, 0, 1, 0};
    // The same d is passed on. While clocks are left only 50 to 99 gets here, so with types 1 and
    // 2 both left the result is type 2 up to 65 and type 0 above, not type 1.
    return oneItemRule(R1, R2, in.shownOfType1, d);
}

// Seconds 26 to 35: bombs, by their quota only.
WhackWave init40To50Info(const WhackWaveInput& in, const Draw& draw) {
    const int r = roll(draw, 1000);
    const bool bombs = in.remaining[3] > 0;
    // Drawn for every class, before the second draw that the two middle classes make while bombs
    // are left.
    const int d = roll(draw, 100);
    if (r < 53) {
        if (bombs)
            return byD(d, {{30, {3, 0, 0, 0, 1}}, {60, {2, 1, 0, 0, 1}}, {80, {1, 1, 1, 0, 1}}, {100, {0, 3, 1, 0, 0}}});
        return byD(d, {{40, {2, 1, 1, 0, 0}}, {60, {3, 0, 1, 0, 0}}, {80, {3, 1, 0, 0, 0}}, {100, {0, 3, 1, 0, 0}}});
    }
    if (r < 158) {
        if (bombs && roll(draw, 100) < 50) return {2, 0, 0, 0, 1};
        if (bombs && d < 60) return {1, 1, 0, 0, 1};
        if (bombs && d < 80) return {0, 1, 1, 0, 1};
        // With bombs left only d from 80 up gets here, which meets just the last row; the other
        // rows serve a spent bomb quota.
        return byD(d, {{30, {1, 1, 1, 0, 0}}, {50, {2, 0, 1, 0, 0}}, {70, {2, 1, 0, 0, 0}}, {100, {0, 2, 1, 0, 0}}});
    }
    if (r < 632) {
        if (bombs && roll(draw, 100) < 50) return {1, 0, 0, 0, 1};
        if (bombs && d < 60) return {0, 1, 0, 0, 1};
        if (bombs && d < 80) return {0, 0, 1, 0, 1};
        return byD(d, {{33, {0, 1, 1, 0, 0}}, {66, {1, 0, 1, 0, 0}}, {100, {1, 1, 0, 0, 0}}});
    }
    if (d < 50 && bombs) return {0, 0, 0, 0, 1};
    return byD(d, {{33, {1, 0, 0, 0, 0}}, {66, {0, 0, 1, 0, 0}}, {100, {0, 1, 0, 0, 0}}});
}

// One class of seconds 36 to 45: a clock and a bomb, or one of them, by d; else its tail.
struct SpecialClass {
    // Exclusive and rising; the last entry must stay above the highest r.
    int rBelow;
    bool both;  // the class has a wave with a clock and a bomb
    WhackWave clockAndBomb, bomb, clock;
};

WhackWave init50To60Info(const WhackWaveInput& in, const Draw& draw) {
    const int r = roll(draw, 1000);
    const int R2 = in.remaining[1], R3 = in.remaining[2], R4 = in.remaining[3];
    const int d = roll(draw, 100);
    static constexpr SpecialClass kClasses[] = {
        {436, true, {2, 0, 0, 1, 1}, {3, 0, 0, 0, 1}, {3, 0, 0, 1, 0}},
        {820, true, {1, 0, 0, 1, 1}, {2, 0, 0, 0, 1}, {2, 0, 0, 1, 0}},
        {974, true, {0, 0, 0, 1, 1}, {1, 0, 0, 0, 1}, {1, 0, 0, 1, 0}},
        {1000, false, kNoWave, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}},
    };
    // The search has no check on c. It ends because r is at most 999 and the last bound is 1000.
    int c = 0;
    while (r >= kClasses[c].rBelow) ++c;
    const SpecialClass& cls = kClasses[c];
    if (d < 50) {
        // When only one of the two is left, or the class has no joint wave, a bomb goes before a
        // clock. With neither left, even a d below 50 carries on to the tail.
        if (cls.both && R3 > 0 && R4 > 0) return cls.clockAndBomb;
        if (R4 > 0) return cls.bomb;
        if (R3 > 0) return cls.clock;
    }
    // The upper limit keeps 3 - R2 in class 1 from going negative: R2 = 3 gives {0, 0, 3, 0, 0}.
    // Four or more left use the same tables as none.
    const bool some2 = R2 >= 1 && R2 <= 3;
    switch (c) {
    case 0:
        if (!some2) return byD(d, {{40, {3, 1, 0, 0, 0}}, {80, {2, 2, 0, 0, 0}}, {90, {1, 3, 0, 0, 0}}, {100, {4, 0, 0, 0, 0}}});
        return byD(d, {{40, {2, 1, 1, 0, 0}}, {80, {4 - R2, 0, R2, 0, 0}}, {100, {3, 0, 1, 0, 0}}});
    case 1:
        if (!some2) return byD(d, {{40, {2, 1, 0, 0, 0}}, {90, {1, 2, 0, 0, 0}}, {100, {3, 0, 0, 0, 0}}});
        return byD(d, {{60, {1, 1, 1, 0, 0}}, {80, {3 - R2, 0, R2, 0, 0}}, {100, {2, 0, 1, 0, 0}}});
    case 2:
        if (!some2) return byD(d, {{40, {1, 1, 0, 0, 0}}, {100, {0, 2, 0, 0, 0}}});
        return byD(d, {{60, {1, 0, 1, 0, 0}}, {100, {0, 1, 1, 0, 0}}});
    default:
        if (!some2) return byD(d, {{60, {0, 1, 0, 0, 0}}, {80, {1, 0, 0, 0, 0}}, {100, {0, 1, 0, 0, 0}}});
        return byD(d, {{70, {0, 0, 1, 0, 0}}, {100, {1, 0, 0, 0, 0}}});
    }
}

// Before the first counted second and from 46 s on.
WhackWave init60To70Info(const WhackWaveInput& in, const Draw& draw) {
    const int r = roll(draw, 1000);
    const bool bombs = in.remaining[3] > 0;
    const int d = roll(draw, 100);
    if (r < 568) {
        // Tested before the bombs, so a fifth of this class has no bomb whatever the quota.
        if (d >= 80) return byD(d, {{90, {1, 1, 2, 0, 0}}, {100, {4, 0, 0, 0, 0}}});
        if (bombs) return d < 50 ? WhackWave{3, 0, 0, 0, 1} : WhackWave{2, 1, 0, 0, 1};
        return d < 50 ? WhackWave{1, 2, 1, 0, 0} : WhackWave{2, 1, 1, 0, 0};
    }
    if (r < 795) {
        if (bombs && d < 50) return {2, 0, 0, 0, 1};
        if (bombs && d < 80) return {1, 1, 0, 0, 1};
        return byD(d, {{40, {0, 2, 1, 0, 0}}, {70, {1, 1, 1, 0, 0}}, {90, {0, 1, 2, 0, 0}}, {100, {3, 0, 0, 0, 0}}});
    }
    if (r < 931) {
        if (bombs && d < 50) return {1, 0, 0, 0, 1};
        if (bombs && d < 70) return {0, 1, 0, 0, 1};
        return byD(d, {{43, {1, 0, 1, 0, 0}}, {66, {0, 1, 1, 0, 0}}, {100, {1, 1, 0, 0, 0}}});
    }
    if (bombs && d < 50) return {0, 0, 0, 0, 1};
    // Counted as shown though nothing is placed: the negative count stops the laying down.
    if (bombs && d < 70) return {-1, 1, 0, 0, 1};
    return byD(d, {{43, {1, 0, 0, 0, 0}}, {66, {0, 1, 0, 0, 0}}, {100, {0, 0, 1, 0, 0}}});
}

}  // namespace

int whackBandOf(int seconds) {
    // Last second of each band, itself included: 5 is band 1, 6 is band 2 and 56 is outside.
    static constexpr int kBandEnds[] = {5, 15, 25, 35, 45, 55};
    if (seconds < 1) return 0;
    for (int k = 0; k < 6; ++k)
        if (seconds <= kBandEnds[k]) return k + 1;
    return 0;
}

// The ranges repeat the band ends of whackBandOf and have to change with them, since the quotas
// and wave count in the input are kept per band. Band 6 and the seconds outside the bands share
// the last rule.
WhackWave composeWhackWave(const WhackWaveInput& in, const std::function<int(int)>& draw) {
    const int n = in.seconds;
    if (n >= 1 && n <= 5) return init10To20Info(in, draw);
    if (n >= 6 && n <= 15) return init20To30Info(in, draw);
    if (n >= 16 && n <= 25) return init30To40Info(in, draw);
    if (n >= 26 && n <= 35) return init40To50Info(in, draw);
    if (n >= 36 && n <= 45) return init50To60Info(in, draw);
    return init60To70Info(in, draw);
}
