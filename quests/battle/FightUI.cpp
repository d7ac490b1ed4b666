/*
 * Runs a battle from set-up to exit. BtChushiHua takes a party, clears what is left of the
 * previous battle, places heroes and stones, and calls TurnStart. EndTurnATK launches endOfTurn,
 * where the heroes strike and then the monster; onUpdate begins the next turn once turnend and
 * ready2newturn are both set. thisJob holds the party until settle or Autofight takes it out, so a
 * battle is handed on once.
 */
#include "quests/battle/FightUI.h"

#include <algorithm>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/effect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/battle/HeroFbtn.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

REGISTER_BEHAVIOUR(FightUI);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

bool tutorial() { return daycontrol::Instance && daycontrol::Instance->istutorial; }

void onClick(Object& root, std::string_view path, std::function<void()> action) {
    root.at<Button>(path).onClick.add(std::move(action));
}

}  // namespace

void FightUI::onCreate() {
    Instance = this;
    Bind({UIEvent::ZhiyuanIN});
    Object& self = object();
    Battle_BG = &self.at("Battle_BG");
    Montitle = &self.at("Montitle");
    Mondes = &self.at("Mondes");
    WeaponSkilldes = &self.at("skills/WeaponSkilldes");
    ArmourSkilldes = &self.at("skills/ArmourSkilldes");
    WeaponIcon = &self.at("skills/WeaponIcon");
    ArmourIcon = &self.at("skills/ArmourIcon");
    Herodes = &self.at("skills/Herodes");
    AutofightG = &self.at("AutofightG");
    EndTurnG = &self.at("EndTurnG");
    TurnindexT = &self.at("TurnindexT");
    HeroView = &self.at("HeroView");
    ATKArrow = &self.at("Marks/ATKArrow");
    for (auto [effect, name] : {std::pair{&VFX_chang, "VFX_chang"},
                                {&VFX_2chang, "VFX_2chang"},
                                {&VFX_incline, "VFX_incline"},
                                {&VFX_Cross, "VFX_Cross"},
                                {&VFX_VH, "VFX_VH"},
                                {&VFX_NINE, "VFX_NINE"}}) {
        *effect = &self.at(std::string("VFX/") + name);
    }
    Numtext = &self.at("MASK/Loss/Numtext");

    // Rows by monster level, 1 to 13 and above.
    MonsAI = {{0},       {0, 1},    {2, 0},    {0, 1, 2},    {1, 3},       {2, 3},      {0, 4, 1},
              {3, 4, 2}, {3, 6, 0}, {3, 5, 1}, {5, 1, 4, 3}, {6, 0, 4, 3}, {7, 6, 5, 4}};
    onClick(*WeaponIcon, "", [this] { UseSkill(0); });
    onClick(*ArmourIcon, "", [this] { UseSkill(1); });
    onClick(*EndTurnG, "", [this] { EndTurnATK(); });
    onClick(*AutofightG, "", [this] { Autofight(); });
    onClick(self, "MASK/Vic/sure", [this] { VicSure(); });
    onClick(self, "MASK/Loss/hire", [this] { SupportSure(); });
    onClick(self, "MASK/Loss/cancel", [this] { SupportCancel(); });
    // Shown in the scene so that it is created; hidden until a battle opens it.
    self.setActive(false);
}

// Tiles are stored row by row, so column 3, row 2 is index (2 - 1) * 4 + (3 - 1) = 6. Coordinates
// off the board give null, as does a list that is not filled yet, so callers test the result.
Object* FightUI::FindLocationT(int x, int y) const {
    if (x < 1 || x > kSide || y < 1 || y > kSide) return nullptr;
    const size_t index = static_cast<size_t>((y - 1) * kSide + (x - 1));
    return index < Battle_DKList.size() ? Battle_DKList[index].get() : nullptr;
}

// The order matters: thisJob and NowMonDEF are set before MondefDESCHANGE reads them, heroes are
// placed before stones because StonePd looks at Hero_location, and TurnStart comes last because it
// picks its target among the cards.
void FightUI::BtChushiHua(const PartyPtr& bbd) {
    object().setActive(true);
    Dispatch(AreaCode::UI, UIEvent::uiopen, &object());
    thisJob = bbd;
    isvic = islose = false;
    if (!bbd || !bbd->thisxs || bbd->herocanyu.empty()) {
        Log::line("a battle without a monster or heroes is lost at once");
        if (bbd && bbd->thisxs) return SupportCancel();
        Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
        return leave();
    }
    GuardEvent& monster = *bbd->thisxs;
    // The tutorial's numbers are written into the monster and the first hero themselves, before
    // NowMonDEF copies the value, so the bar starts at 54 of 54.
    if (tutorial()) {
        monster.def = 54;
        bbd->herocanyu[0]->DEF = 100;
    }
    NowMonDEF = monster.def;
    Montitle->require<Text>().text = monster.Mon + " lv." + std::to_string(monster.Monlvl);
    MondefDESCHANGE();

    Battle_Hbtns.clear();
    Battle_DKList.clear();
    CriticalGridList.clear();
    Buff_location.clear();
    MonsterTDK.clear();
    for (Object* tile : Battle_BG->children()) {
        for (const char* marker : {"Danger", "RD_3", "RD_4"}) tile->at(marker).setActive(false);
        // FindLocationT relies on the children of Battle_BG standing row by row, from column 1 to
        // column 4.
        Battle_DKList.emplace_back(tile);
    }
    // What the last battle left behind.
    MonsterTarget = TCoverH = nowchoseH = nullptr;
    ZYselectedH = nullptr;
    allherodielist.clear();
    turnend = false;
    ready2newturn = true;
    if (NowVFX) NowVFX->setActive(false);
    NowVFX = nullptr;
    object().at("MASK").setActive(false);
    object().at("herodeath").setActive(false);
    ATKArrow->setActive(false);

    TurnIndex = 0;
    Battle_BG->setActive(true);
    Image& board = Battle_BG->require<Image>();
    board.color.a = 0;
    tween::fade(board, 1, 0.2f).clock(Clock::Real);

    HeroView->destroyChildren();
    // Warriors stand in rows 1 and 2, the others in rows 3 and 4, and both groups use up their own
    // columns. So two heroes can't land on one tile, and a group has room for four; a fifth is
    // logged and gets no card.
    std::vector<int> warriorColumns{1, 2, 3, 4}, otherColumns{1, 2, 3, 4};
    Hero_location.clear();
    for (const HeroPtr& hero : bbd->herocanyu) {
        const bool warrior = hero->occupation == Hero::kWarrior;
        const int y = warrior ? Random::inclusive(1, 2) : Random::inclusive(3, 4);
        std::vector<int>& pool = warrior ? warriorColumns : otherColumns;
        if (pool.empty()) {
            Log::line("no column left for " + hero->name);
            continue;
        }
        const auto drawn = pool.begin() + Random::range(0, static_cast<int>(pool.size()));
        const int x = *drawn;
        pool.erase(drawn);
        Hero_location.push_back(code(x, y));
        SCherobtn(hero, x, y);
    }

    Stone_location.clear();
    object().at("Stones").destroyChildren();
    const int level = monster.Monlvl;
    // Level 4 brings no stone, level 5 one, level 8 two and level 11 three.
    const int stones = level >= 11 ? 3 : level >= 8 ? 2 : level >= 5 ? 1 : 0;
    for (int i = 0; i < stones; ++i) ScStone();
    TurnStart();
}

void FightUI::SCherobtn(const HeroPtr& hh, int x, int y) {
    Object* made = instantiate("ui/heroDungeon", *HeroView);
    if (!made) return;
    made->name = "hero" + std::to_string(Battle_Hbtns.size());
    HeroFbtn& card = made->require<HeroFbtn>();
    Battle_Hbtns.emplace_back(&card);
    if (Object* tile = FindLocationT(x, y)) made->rect.position = tile->rect.position;
    card.Chushihua(*this, hh, x, y);
}

void FightUI::ScStone() {
    int x = 0, y = 0;
    // Draws again until StonePd has nothing against the tile. With at most eight heroes and two
    // earlier stones on sixteen tiles, a free one is left.
    do {
        x = Random::inclusive(1, kSide);
        y = Random::inclusive(1, kSide);
    } while (StonePd(x, y));
    Stone_location.push_back(code(x, y));
    Object* stone = instantiate(y <= 2 ? "ui/D_Stone1" : "ui/D_Stone2", object().at("Stones"));
    if (Object* tile = FindLocationT(x, y); stone && tile) stone->rect.position = tile->rect.position;
}

bool FightUI::StonePd(int x, int y) const {
    const int at = code(x, y);
    if (std::ranges::count(Hero_location, at) || std::ranges::count(Stone_location, at)) return true;
    // A stone on both neighbours of a corner would wall that corner in.
    static constexpr int kCornerPairs[][2] = {{12, 21}, {31, 42}, {13, 24}, {34, 43}};
    // With a stone on 12 (column 1, row 2) tile 21 is refused, because the two would close corner
    // 11. The inner loop tests the pair both ways round.
    for (const auto& pair : kCornerPairs) {
        for (int side = 0; side < 2; ++side) {
            if (pair[side] == at && std::ranges::count(Stone_location, pair[1 - side])) return true;
        }
    }
    return false;
}

// Goes in a fixed order: points and expired skills, then the target, then the attack announced on
// it, then old buff tiles and at last new ones. A finished battle gets no further turn.
void FightUI::TurnStart() {
    if (isvic || islose) return;
    const GuardEvent& monster = *thisJob->thisxs;
    const bool teaching = tutorial();
    AutofightG->setActive(!(teaching && monster.Type == GuardEvent::kHunt));
    EndTurnG->setActive(!(teaching && monster.Type == GuardEvent::kSpecialHunt));

    ++TurnIndex;
    TurnindexT->require<Text>().text = std::to_string(TurnIndex);
    TCoverH = nullptr;
    WeaponIcon->setActive(false);
    ArmourIcon->setActive(false);
    for (Tile label : {WeaponSkilldes, ArmourSkilldes, Herodes}) label->require<Text>().text = "";

    bool taunted = false;
    for (const Card& card : Battle_Hbtns) {
        if (!card) continue;
        card->ActpointChange(TurnIndex < 10 ? 2 : 1);
        Dispatch(AreaCode::UI, UIEvent::callreminder, text(TurnIndex < 10 ? 1707 : 1684));
        for (auto entry = card->Heroskill.begin(); entry != card->Heroskill.end();) {
            // A skill ends at the start of the turn stored with it. Key 11 is stored with 0, which
            // no turn has, so it stays until getRealDMG uses it up.
            if (entry->second != TurnIndex) {
                ++entry;
                continue;
            }
            // Odd keys belong to armour and even ones to weapons, which picks the mark to hide.
            card->object().at(entry->first % 2 == 1 ? "SKILLA" : "SKILLW").setActive(false);
            entry = card->Heroskill.erase(entry);
        }
        if (card->holds(1)) {
            MonsterTarget = card;  // The later of two taunters wins.
            taunted = true;
        } else if (card->holds(10)) {
            card->ActpointChange(2);
        }
    }
    if (!taunted && !Battle_Hbtns.empty())
        MonsterTarget =
            Battle_Hbtns[static_cast<size_t>(Random::range(0, static_cast<int>(Battle_Hbtns.size())))];

    // The same test comes back in endOfTurn, and the two must agree: an odd turn hits the target
    // or whoever covers him, an even turn hits the tiles lit here.
    if (TurnIndex % 2 == 1) {
        ATKArrow->setActive(true);
        NatkCovertest();
    } else {
        if (MonsterTarget) MonsterSkillPrepare(*MonsterTarget);
        ATKArrow->setActive(false);
    }

    // Walked from the back so that erasing an entry does not shift those still to come. Expired
    // tiles leave Buff_location before new ones are drawn below, so the same tile can be drawn
    // again at once.
    for (size_t i = CriticalGridList.size(); i-- > 0;) {
        CriticalGrid& buff = CriticalGridList[i];
        --buff.time;
        if (buff.time <= 0) {
            const int at = code(buff.dizhi[0], buff.dizhi[1]);
            if (buff.dikuai) CriticalUnshow(*buff.dikuai);
            CriticalGridList.erase(CriticalGridList.begin() + static_cast<long>(i));
            std::erase(Buff_location, at);
            for (const Card& card : Battle_Hbtns) {
                if (card && card->isBuffed && code(card->x(), card->y()) == at) {
                    card->Unbuffed();
                    break;
                }
            }
            continue;
        }
        if (!buff.dikuai) continue;
        const bool four = buff.last == 4;
        // A ring of four loses a quarter per turn, so 3 * 0.25 = 0.75 is left after the first. A
        // ring of three shows 0.63 and then 0.38.
        const float left = four ? buff.time * 0.25f : (buff.time == 2 ? 0.63f : 0.38f);
        buff.dikuai->at(four ? "RD_4/Fill" : "RD_3/Fill").require<Image>().fillAmount = left;
    }

    // From level 8 to 10 a tile made on turn 1 lasts through turn 4 while another comes on turn 3,
    // so two overlap. In the other level ranges the old tiles go on the turn that brings the new
    // ones.
    const int level = monster.Monlvl;
    if (teaching) {
        if (TurnIndex == 3) CriticalShow1(4), CriticalShow1(4);
    } else if (level <= 4) {
        CriticalShow0(4, 2, 4);
    } else if (level <= 7) {
        CriticalShow0(3, 2, 3);
    } else if (level <= 10) {
        if (TurnIndex % 2 == 1) CriticalShow1(4);
    } else if (TurnIndex % 3 == 1) {
        CriticalShow1(3);
    }

    if (!teaching) return;
    if (monster.Type == GuardEvent::kHunt && TurnIndex <= 3) {
        Dispatch(AreaCode::UI, UIEvent::showtutorial, 14 + TurnIndex);
        if (TurnIndex == 1) EndTurnG->at("tips").setActive(true);
    } else if (monster.Type == GuardEvent::kSpecialHunt && TurnIndex == 1) {
        Dispatch(AreaCode::UI, UIEvent::showtutorial, 18);
        AutofightG->at("tips").setActive(true);
    }
}

void FightUI::CriticalShow0(int turnnum, int many, int last) {
    // With turnnum 4 this acts on turns 1, 5, 9 and so on. turnnum must be above 1, since dividing
    // by 1 never leaves a remainder of 1.
    if (TurnIndex % turnnum != 1) return;
    CriticalShow1(last);
    if (many == 2) CriticalShow1(last);
}

void FightUI::CriticalShow1(int last) {
    int x = 0, y = 0;
    do {
        x = Random::inclusive(1, kSide);
        y = Random::inclusive(1, kSide);
    } while (CriticalShow1PD(x, y));
    const int at = code(x, y);
    Object* tile = FindLocationT(x, y);
    Buff_location.push_back(at);
    CriticalGridList.push_back({tile, last, {x, y}, last});
    if (tile) {
        Object& ring = tile->at(last == 4 ? "RD_4" : "RD_3");
        ring.at<Image>("Fill").fillAmount = 1;
        run(ringLater(&ring));
    }
    // Tiles with heroes are not refused by CriticalShow1PD, so a buff can come up under one; he
    // gets it now, without having to step onto the tile.
    for (const Card& card : Battle_Hbtns) {
        if (card && code(card->x(), card->y()) == at) {
            card->Getbuffed();
            break;
        }
    }
}

Sequence FightUI::ringLater(Tile ring) {
    co_await wait(1, Clock::Real);
    // Gone already when it lasted no more than a second.
    const bool stillBuff = std::ranges::any_of(CriticalGridList, [&](const CriticalGrid& buff) {
        return buff.dikuai && ring && ring->isWithin(*buff.dikuai);
    });
    if (ring && stillBuff) ring->setActive(true);
}

bool FightUI::CriticalShow1PD(int x, int y) const {
    const int at = code(x, y);
    return std::ranges::count(Stone_location, at) || std::ranges::count(Buff_location, at);
}

void FightUI::CriticalUnshow(Object& tile) {
    tile.at("RD_3").setActive(false);
    tile.at("RD_4").setActive(false);
}

// Both flags are set before the sequence starts: turnend turns away a second click, and
// ready2newturn keeps onUpdate from beginning the next turn while the attacks still run.
void FightUI::EndTurnATK() {
    if (turnend || isvic || islose || !thisJob) return;
    AutofightG->setActive(false);
    EndTurnG->setActive(false);
    EndTurnG->at("tips").setActive(false);
    if (nowchoseH) nowchoseH->HideArrow();
    // The skill texts too: without their buttons they would speak of nothing.
    for (Tile label : {WeaponSkilldes, ArmourSkilldes, Herodes}) label->require<Text>().text = "";
    WeaponIcon->setActive(false);
    ArmourIcon->setActive(false);
    turnend = true;
    ready2newturn = false;
    run(endOfTurn(TurnIndex));
}

// Heroes with points left strike before the monster. If it falls to them, MonNormalAtk and
// MonSkillAtk find isvic set and do nothing.
Sequence FightUI::endOfTurn(int turn) {
    co_await wait(0.1f, Clock::Real);
    // Loops over a copy, so a change to Battle_Hbtns can't upset the walk.
    for (const Card& card : std::vector<Card>(Battle_Hbtns)) {
        if (card && card->ActPoint >= 1) HEROATK(*card, 0);
    }
    co_await wait(1, Clock::Real);
    if (turn % 2 == 1) {
        MonNatkVFX();
    } else {
        MonsSkillVFX();
    }
    co_await wait(0.3f, Clock::Real);
    turn % 2 == 1 ? MonNormalAtk() : MonSkillAtk();
}

void FightUI::onUpdate() {
    if (NowVFX && NowVFX->activeSelf()) {
        const auto* effect = NowVFX->get<Effect>();
        // Without an Effect component there is no way to tell when the object has finished, so it
        // is hidden on the next update. The others go once their state 222 has played to its end.
        if (!effect || (effect->state() == "222" && effect->normalizedTime() >= 1)) {
            NowVFX->setActive(false);
            NowVFX = nullptr;
        }
    }
    // The monster's attack sets ready2newturn when nobody falls. Both flags are cleared before
    // TurnStart, so one ended turn starts one new turn.
    if (turnend && ready2newturn) {
        turnend = ready2newturn = false;
        TurnStart();
    }
}

// This shows the panel and settles nothing: the party stays in thisJob until VicSure.
void FightUI::Vic() {
    Object& mask = object().at("MASK");
    mask.setActive(true);
    mask.at("Vic").setActive(true);
    mask.at("Loss").setActive(false);
}

void FightUI::VicSure() {
    if (!thisJob) return;
    object().at("MASK").setActive(false);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    settle(true);
    leave();
}

void FightUI::Autofight() {
    // Taking the party out first makes a second click do nothing and keeps settle from reporting
    // the same battle as well.
    const PartyPtr party = std::exchange(thisJob, nullptr);
    if (!party) return;
    object().at("MASK").setActive(false);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    leave();
    // The fight starts over with everyone, the fallen too: what was done on the board is not carried over.
    Eventcontrol::Instance->Autofight(party);
}

void FightUI::settle(bool won) {
    // thisJob is emptied before the result goes out, so a second call returns at once, even one
    // made from inside getBattleresult.
    const PartyPtr party = std::exchange(thisJob, nullptr);
    if (!party) return;
    Eventcontrol::Instance->getBattleresult(party, won);
}

void FightUI::leave() {
    // Its timers end with it; a fallen hero still on show has had his verdict already.
    allherodielist.clear();
    object().setActive(false);
}
