#pragma once

#include "core/ground/bus/listeners.h"
#include "family/home/FamilyMB.h"
#include "platform/ui/text.h"

// A note card at home. A card handled this evening keeps its place but can no longer be clicked.
class fnote : public UIBase {
public:
    Strings thisFstory;  // A copy of the card's row; empty until one is loaded.
    MemberPtr thismb;
    Strings thisnameid;
    platform::Ref<platform::Text> des;

    void chushi(int xuhao, const Strings& nid);
    void chushi(int xuhao, const std::string& needtihuan, const std::string& tihuan);
    void changeCLK(int xuhao, const std::string& needtihuan, const std::string& tihuan);
    void beclick();
    // Can no longer be clicked: the background goes clear, the text and the button go.
    void markhandled();
    bool clickable();

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    bool load(int xuhao);
};
