#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/video_player.h"

// The award half of the ending panel: the run's wealth counted up and turned into butterflies.
class endButterfly : public UIBase {
public:
    platform::Ref<platform::VideoPlayer> coinfilm, endfilm;
    platform::Ref<platform::Text> Thismoney, record, bfday, bfend, bfmoney, bfAll;
    platform::Ref<platform::Button> nextstep, dudang;
    platform::Ref<platform::Object> threebtn, sure;
    int chushiM = 0;
    int numsudu = 100;

    struct Award {
        int wealth = 0, ending = 0, days = 0;
        int total() const { return wealth + ending + days; }
    };
    // What a run that ends with this cash, this final wealth and on this day earns.
    static Award award(int cash, int64_t wealth, int day, bool mainLine);
    static int coinfilmnum(int cash);
    // The cash and budget, the storehouse and the market items bought.
    static int64_t finalWealth();

    void Showbtf_zhuxian(int endid);
    void showbtf_normal();
    void querenjiesuan();
    void closequeren();
    void surejiesuan();
    void BFSTART(int type);
    bool started() const { return started_; }

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    platform::Sequence showText(int type);
    void setNext(std::function<void()> action);

    bool started_ = false;  // Once a run, though a second ending may come while the first is shown.
};
