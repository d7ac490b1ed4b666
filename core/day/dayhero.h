#pragma once

#include "core/ground/bus/listeners.h"

// The day-end panel of applicants. Closing it ends the day.
class dayhero : public UIBase {
public:
    platform::Ref<platform::Object> newview, goneview, resultview, button;
    bool isend = false;  // The run ended while the day was closing, so nobody goes home.
    std::shared_ptr<Heroes> acchero = std::make_shared<Heroes>();  // Shared with every applicant's card.

    void cardsc();
    void end01();
    void end();
    static void yichuhero(platform::Object& xx);
    static void textsc(platform::Object& view, const Hero& x);

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onEnable() override;
};
