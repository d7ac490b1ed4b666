#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/ui/text.h"

// The day report: the day's changes, the wage, the budget paid into cash, the heroes' upkeep and who left.
class dayresult : public UIBase {
public:
    platform::Ref<platform::Text> Title, newtext, gonetext;
    platform::Ref<platform::Object> baogaoview, herogoneview;

    void gengxin();
    // A departure line, and a report line.
    static void scwenzi(const std::string& sss, platform::Object& ttt);
    static void scwenzi(const std::string& sss, platform::Object& ttt, int ii);
    static void xiangtianqiangshi();

    // "  +7", "  0", "  -3": how a day's change reads on the report.
    static std::string delta(int change);

    void fields(platform::Fields& f) override;

private:
    void readHistories();
    void leave(const HeroPtr& hero);
};
