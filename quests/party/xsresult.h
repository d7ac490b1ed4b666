#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/time/sequence.h"

namespace platform {
class Text;
}

// The result and payment screen. The hub fills it for each outcome it serves (panelcontrol_results.cpp);
// the player then pays, refuses or repays, and closes it.
class xsresult : public UIBase {
public:
    static inline platform::Ref<xsresult> Instance;

    PartyPtr thisbd;  // Whose lines and experience it shows.
    EventPtr thexs;   // Only on the repay panel.
    platform::Ref<platform::Text> winT, monN, result;
    platform::Ref<platform::Object> Hdesview, fightview, award;
    int priceall = 0, pricesome = 0, msjd = 0;

    // What one hero is paid out of his agreed price, and what of it his purse keeps.
    struct Pay {
        int p = 0, c = 0, r = 0;
        int kept() const { return p - c - r; }
    };
    static Pay heroPay(int d, int lv, int L, bool lowCut);
    static Pay supportPay(int lv, int charactor);

    // 1 a win, 2 an expiry, anything else a loss.
    void Titlechange(int aa, const GuardEvent& mon);
    void AresultgxAdd(const std::string& ddds);
    // 0 the only outcome, 1 good, 2 neutral, 3 evil.
    void swend(int end);
    void hresultgx();
    void showfightdes();
    void closefight();
    void queren();
    void payall();
    void paysome();
    void nopay();
    void dcpay();
    void boompay();
    void guanbi();
    void guanbireal();

    // The opener's part: the screen comes up, and for a second clicks do not reach it.
    void open();
    void blockClicks();
    // Shows one of the choice panels, or "shibai" with the label given.
    void showPanel(const std::string& name);
    void showFailure(int textId);
    void setLabel(std::string_view path, const std::string& value);

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onEnable() override;
    platform::Sequence reveal();
    platform::Sequence unblock();
    void settle(const char* key);
    void payParty(bool supportHeroes, bool lowCut);
    EventPtr shownBounty() const;
};
