#pragma once

#include "core/ground/bus/listeners.h"

// An applicant's card at the day's end. Picking him adds him to the accepted list and offers to name him.
class heronew : public UIBase {
public:
    HeroPtr thishero;
    int kaiguan = 0;  // Clicks so far; odd means chosen.
    std::shared_ptr<Heroes> xxx;

    void onclick();

private:
    void onStart() override;
};
