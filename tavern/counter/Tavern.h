/*
 * Keeps the tavern's state in one object, so that the pages of the four characters work on the
 * same favour, choice and daily counters. A click method passes a figure number to scNpcBtn, which
 * leads to that character's normal page, and the buttons there call the service methods. Those
 * take payment, change the state and build the next page. Hiring and dismissal share the card
 * panel, the chosen heroes and their total price.
 */
#pragma once

#include <array>
#include <functional>

#include "core/ground/bus/listeners.h"
#include "platform/time/sequence.h"
#include "tavern/counter/TavernTalk.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

// The tavern screen with its four counter characters: the keeper, the broker, the sister and the mimic.
// Pages are rebuilt on every visit. The services live in Tavern_keeper.cpp, Tavern_broker.cpp,
// Tavern_shops.cpp and Tavern_talks.cpp.
class Tavern : public UIBase {
public:
    using Action = std::function<void()>;
    // Favour indices; the figures count keeper 0, broker 1.
    static constexpr int kBroker = 0, kKeeper = 1, kSister = 2, kMimic = 3;
    // States of TarvernOwnerType: GofindHeros starts recruiting, the countdown makes it ready, and
    // keeperNormal returns it to idle.
    static constexpr int kIdle = 0, kRecruiting = 1, kReady = 2;
    // States of QiankeType: newDay picks open or in debt, QKtips closes the broker when his
    // services run out, and repaying opens him again.
    static constexpr int kOpen = 0, kClosed = 1, kInDebt = 2;

    static inline platform::Ref<Tavern> instance;

    Heroes herochosen;
    // The price of herochosen, 50 per hero level; the two must change together. Zero is read as
    // nothing chosen.
    int jiage = 0;
    platform::Ref<platform::Object> Exit;
    platform::Ref<platform::Text> ViewTalk;
    platform::Ref<platform::Object> View, Cardshow;
    platform::Ref<platform::Object> NPC_keeper, NPC_qianke, NPC_sister, NPC_mimic;
    platform::Ref<platform::Text> Tips;
    platform::Ref<platform::Object> newtips, keepertips, mimictips, Btnview;
    platform::Ref<platform::Object> Cardview, Tipsview, B_Shopview, EquipShopview, StoryLine;
    platform::Ref<platform::Button> Cards_confirm, Cards_cancel;
    // Game seconds left until the candidates are ready; counted only while recruiting.
    float Zhaomutime = 0;
    // Candidates drawn but not yet hired; buybuybuy takes out the ones it hires.
    Heroes Newheros;
    int TarvernOwnerType = kIdle;
    // Set once the day's two cities have been added to the raised prices, so that asking again
    // does not add them twice.
    bool today_cityGsced = false;
    int QiankeType = kOpen;
    // At full favour with the broker, qiankeend decides between the talk and the boat.
    bool qiankeend = false, keeperBMpath = false;
    // QiankeNUM and restnum count down what is left today, while drinknum counts up towards
    // drinkmax.
    int QiankeNUM = 1, restnum = 1, drinknum = 0;
    // Marks the debt story as started; repaying the loan does not take it back.
    bool istaozhaisc = false;
    std::vector<int> npcshaogan{0, 0, 0, 0};  // Each character's favour.
    std::vector<int> npcfavor{0, 1, 2, 3};    // Each character's favourite drink.
    std::array<int, 4> JiuPrice{4, 4, 4, 4};  // In units of the food price.
    std::vector<TavernTalk> AllTtalk;
    std::vector<Strings> talkedid{{}, {}, {}, {}};
    std::vector<ItemPtr> DZequips;
    bool isEquipSc = true;
    // Set by newDay from the mimic's favour: 1, then 2 from 60 and 3 from 90.
    int SrDznum = 1;

    // N times the food price's magnitude.
    static int fp(int n);

    void clickOwner() { scNpcBtn(0); }
    void clickQK() { scNpcBtn(1); }
    void clicksister() { scNpcBtn(2); }
    void clickmimic() { scNpcBtn(3); }
    void scNpcBtn(int figure);
    void closeNPCView();
    void guanbi();
    void changeNpc(int figure);
    void changeUI(int view);
    void changeTalk(const std::string& line);
    void changetips(const std::string& text);
    platform::Object* RealScbtnSingle(Action action, const std::string& des, const std::string& tips);
    // Here npc is a favour index, not a figure number; the button is dimmed while that favour is
    // below haogan.
    platform::Object* RealScbtnSingle(Action action, int npc, int haogan, const std::string& des,
                                      const std::string& tips);
    void Scchat(Action action, const std::string& des, const std::string& tips);
    void ClearBTN();
    void ClearCard();
    static void closetishi(platform::Object& go);
    static void Tishihaogan(int haogan);
    void showtips(const std::string& text);
    void mmictip(const std::string& text);
    void Showdrink(int npc);
    void drink(int npc, int drinkwhat);
    void AddHaoGan(int npc, int num);
    void newDay();

    // The keeper.
    void keeperNormal(int type);
    void GofindHeros();
    // Only offers the three occupations; the overload below takes the payment and draws the
    // candidates.
    void LikefindHeros();
    void LikefindHeros(int zhiye);
    void Showcards(const Heroes& hhhero, bool isnew);
    void getchoose(const HeroPtr& hh);
    void notchoose(const HeroPtr& hh);
    void buybuybuy();
    void Highsleep();
    void Goodswork();
    void scOneGood(int city);
    void GOODchoose(int city);
    void GoodStop(int city);

    // The broker.
    void qiankeNormal(int type);
    void QKtips();
    void QK_SLKeep();
    void riseRM() { rise(0); }
    void riseYX() { rise(1); }
    void riseGT() { rise(2); }
    void QK_gohero();
    void HerogoConfirm();
    void QK_jiedaiShow();
    void QK_jiedai(int money);
    void QK_huanqian();
    void QK_boatend();

    // The mimic and the sister.
    void mimicnormal(int type);
    std::string mimicForecast();
    void openstore();
    void openCangku();
    void SC3equip();
    void DZequip(int zhiye);
    platform::Object* RealScbtnequip(Action action, const std::string& des, const ItemPtr& equip);
    void stopequip();
    void BM_daigou();
    void witchNormal();
    void witchshop();
    void showstoryline();

    // Favour talks.
    void buildTalks();
    void showHGTalks(int npc);
    void RealTalk(int npc, int id);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    platform::Sequence sitForPortraits();
    void countDownRecruiting();
    void drawCandidates(int count, int zhiye);
    void cardButtons(int cancelText, Action cancel, Action confirm);
    void confirmLabel();
    void rise(int which);
    void keepFlag(const char* key);

    // Chat buttons made since the last ClearBTN; the number is added to the names from the second
    // button on.
    int made_ = 0;
    // Set when the portrait sitting starts, so that later openings do not repeat it.
    bool portraits_ = false;  // Buttons on the page, so that each has a name of its own.
    bool tutorialHuntMade_ = false;
};
