#pragma once

#include <array>
#include <map>

#include "core/ground/bus/listeners.h"

class FightUI;

// A hero's card on the battle board: his fighting values for this battle, what the coming attack will do
// to him, and the player's handle to select and move him.
class HeroFbtn : public UIBase {
public:
    enum Arrow { kUp = 0, kRight = 1, kDown = 2, kLeft = 3 };
    static constexpr platform::Color kPreviewFrame{0.349f, 0.196f, 0.196f, 1},
        kPlainFrame{0.5f, 0.5f, 0.5f, 1}, kBuffed{1, 0.922f, 0.016f, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

    int ActPoint = 0;
    HeroPtr thishero;
    platform::Ref<FightUI> thisFight;
    std::map<int, int> Heroskill;  // Skill code to the turn at whose start it ends.
    bool Wused = false, Aused = false;
    bool WDMGED = false;
    bool isBuffed = false;
    int NowATK = 0, NowDEF = 0;
    std::array<int, 2> Nowdikuai{1, 1};

    int x() const { return Nowdikuai[0]; }
    int y() const { return Nowdikuai[1]; }
    bool holds(int skill) const { return Heroskill.contains(skill); }

    void Chushihua(FightUI& ffu, const HeroPtr& hhh, int x, int y);
    void ActpointChange(int num);
    void willBeDMG();
    void willnotDMG();
    void Getbuffed();
    void Unbuffed();
    void ATKANI();
    void HurtAni();
    void GetClicked();
    void SHowArrow(int x, int y, platform::Object& arrow);
    void HideArrow();
    void ArrowMove(int type);
    void Moveto(int x, int y, int index = 0);
    void hideNum();

private:
    void showArrows();
    void setDefText(const std::string& value, platform::Color colour);
};
