#pragma once

#include "platform/ui/text.h"

// Lists every town hero's quote for the first waiting bounty.
class showheroprice : public platform::Behaviour {
public:
    platform::Ref<platform::Text> miaoshu;

    void fields(platform::Fields& f) override { f("miaoshu", miaoshu); }

private:
    void onFixedUpdate() override;
};
