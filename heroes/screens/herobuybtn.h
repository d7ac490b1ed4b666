#pragma once

#include "core/ground/bus/listeners.h"

class Tavern;
namespace platform {
class Text;
}

// A card of the keeper's hire list. Picking it marks the hero for hiring.
class herobuybtn : public UIBase {
public:
    HeroPtr thishero;
    int kaiguan = 0;  // Odd means chosen.
    platform::Ref<Tavern> hb;
    platform::Ref<platform::Text> hname;

    void chushi(const HeroPtr& hhh, Tavern* bb);
    void onclick();

private:
    void onStart() override { kaiguan = 0; }
};
