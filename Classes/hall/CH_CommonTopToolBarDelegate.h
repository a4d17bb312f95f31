// What the top tool bar reports to the scene that carries it: its Next and Back arrows
// (and two reports the bar itself never makes use of).
#pragma once

class CH_CommonTopToolBarDelegate {
public:
    // Never called by the bar; kept for the scenes that override it.
    virtual void onToolBarClickAddCoins() {}
    // The level-up dialog was opened.
    virtual void onToolBarUpgradeLevel() {}
    virtual void onToolBarClickNext() {}
    virtual void onToolBarClickBack() {}
    // The award's whole reward has just gone into the purse, not yet flushed: what must be
    // kept together with it (a cake's used materials and its make key) is written here, so
    // that one flush stores them all.
    virtual void onToolBarAwardPaid() {}

protected:
    // Not deleted through this interface: delegates are never owned.
    ~CH_CommonTopToolBarDelegate() = default;
};
