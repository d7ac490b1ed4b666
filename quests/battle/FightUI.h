#pragma once

#include <utility>

#include "core/ground/bus/listeners.h"
#include "platform/time/sequence.h"
#include "quests/battle/CriticalGrid.h"
#include "quests/party/biandui.h"

class HeroFbtn;

// The battle board: a party against its bounty's monster on four by four tiles, turn by turn. Play stays
// paused while it is open, so every wait of the battle is on real time.
// Set-up, turns and the exits are in FightUI.cpp, the monster's attacks, the damage and the equipment
// skills in FightUI_attacks.cpp, fallen heroes and the defeat panel in FightUI_defeat.cpp.
class FightUI : public UIBase {
public:
    using Card = platform::Ref<HeroFbtn>;
    using Tile = platform::Ref<platform::Object>;

    static inline platform::Ref<FightUI> Instance;
    static constexpr int kSide = 4;
    static constexpr float kArrowAbove = 100;  // From a card's centre to the attack arrow.

    PartyPtr thisJob;
    bool isvic = false, islose = false;
    int NowMonDEF = 0;
    Tile Battle_BG, Montitle, Mondes;
    Card nowchoseH;
    Tile WeaponSkilldes, ArmourSkilldes, WeaponIcon, ArmourIcon, Herodes, AutofightG, EndTurnG, TurnindexT;
    int TurnIndex = 0;
    std::vector<Tile> Battle_DKList;
    std::vector<Card> Battle_Hbtns;  // The living cards, in placement order.
    std::vector<CriticalGrid> CriticalGridList;
    std::vector<std::vector<int>> MonsAI;
    Card MonsterTarget, TCoverH;
    Tile ATKArrow;
    std::vector<Tile> MonsterTDK;
    std::vector<int> Hero_location, Stone_location, Buff_location;  // Tile codes: column × 10 + row.
    Tile ZYselectedH;
    Tile VFX_chang, VFX_2chang, VFX_incline, VFX_Cross, VFX_VH, VFX_NINE, HeroView, NowVFX, Numtext;
    bool turnend = false, ready2newturn = true;
    // The fallen waiting to be shown, with their verdict (true: injured). The hero, not his card: the
    // card is gone by the time its turn comes.
    std::vector<std::pair<HeroPtr, bool>> allherodielist;

    static constexpr int code(int x, int y) { return x * 10 + y; }

    // Board, set-up and turns.
    void BtChushiHua(const PartyPtr& bbd);
    void EndTurnATK();
    void Autofight();
    void VicSure();
    platform::Object* FindLocationT(int x, int y) const;
    void TurnStart();
    void SCherobtn(const HeroPtr& hh, int x, int y);
    void ScStone();
    bool StonePd(int x, int y) const;
    void CriticalShow0(int turnnum, int many, int last);
    void CriticalShow1(int last);
    bool CriticalShow1PD(int x, int y) const;
    void CriticalUnshow(platform::Object& tile);
    void Vic();

    // The monster, the damage and the skills.
    // The pattern of an even turn for a monster of this level; levels out of the table's range use its
    // nearest row.
    int pattern(int level, int turn) const;
    void MonsterSkillPrepare(HeroFbtn& target);
    bool NatkCovertest();
    bool SatkTest(HeroFbtn& card);
    void MoveARRow();
    void HEROATK(HeroFbtn& card, float Alltime);
    void MondefDESCHANGE();
    void MonNatkVFX();
    void MonsSkillVFX();
    void MonNormalAtk();
    void MonSkillAtk();
    void MonsterDMG(HeroFbtn& target, int num, bool& isdead);
    int getRealDMG(HeroFbtn& target, int num, int type);
    void ShowSkill(HeroFbtn& card);
    void UseSkill(int type);
    int IsSkillExist(const HeroFbtn& card, int type) const;
    void HideskillWeapon(HeroFbtn& card);
    void HideskillArmour(HeroFbtn& card);
    static int xiangxianpanduan(const HeroFbtn& card);
    void SKillADDrange(platform::Object& tile);
    void CheckXY(int x, int y);

    // Fallen heroes and defeat.
    static int injuryChance(int charactor);
    static int supportFee(const Hero& hero);
    int supportLevel() const;
    bool HeroSurvivePD(HeroFbtn& xx);
    void heroDieShow(const HeroPtr& hero, bool isdie);
    void HeroDieShowReal();
    void herodieend();
    void Loss();
    void SupportSure();
    void SupportCancel();
    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
    void onUpdate() override;

    void clearDanger();
    void lightPattern(int shape, int tx, int ty);
    platform::Object* patternEffect(int shape, int tx, int ty);
    void skillButton(HeroFbtn& card, int type);
    void leave();
    // Where every battle hands its party back to the settlement.
    void settle(bool won);
    platform::Sequence ringLater(Tile ring);
    platform::Sequence arrowLater();
    platform::Sequence endOfTurn(int turn);
    platform::Sequence fallenShows();
};
