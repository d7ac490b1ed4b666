#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "core/ground/bus/listeners.h"
#include "family/home/FamilyMB.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class fnote;
struct equipment;

// The home screen: the evening's cards, the note dialog, the outing menu and the end of the home day.
class familyui : public UIBase {
public:
    static inline platform::Ref<familyui> Instance;

    bool isend = false;  // A need has reached 0: the run ends with the family.
    MemberPtr nowmb;
    Strings nameid;
    platform::Ref<platform::Text> jixuBgtext, foodBgtext, shouyiBgtext, jingliBgtext;
    platform::Ref<platform::Text> foodtext, shouyitext, jinglitext;
    platform::Ref<platform::Object> members, notes, notechuli, exit, tansuo;
    platform::Ref<platform::Button> noteclose;
    int todaychuli = 0;  // Notes handled this evening.
    int needchuli = 0;   // Notes that ask to be handled this evening.
    Strings nownote;
    bool isshanchu = false;  // Closing the dialog marks the open note's card handled.
    Strings news;            // The kiosk's news, by note id.
    // Key 1: the dialogue row that opens the sewer, for this evening only.
    std::map<int, Strings> New_tansuo;

    bool showedheishi = false;  // The market's prices have drifted on this visit home.
    bool foundBM = false;       // The black market has been found.
    platform::Ref<platform::Object> changjing, BM_view, Itemminder;
    int founddoor = 0;                        // The golden door's stage, 0 to 6.
    std::vector<std::vector<int>> Juedoushi;  // The arena's duelists.

    void Execute(int eventCode, const Message& message) override;

    void chushihua();
    void scmember();
    void foodchange(int num);
    fnote* scGDstory(int sjnum);
    fnote* scGDstory(int sjnum, const std::string& needtihuan, const std::string& tihuan);
    fnote* scGDstory(int sjnum, const MemberPtr& ff, const std::string& needtihuan,
                     const std::string& tihuan);
    bool SubJingli(int a);
    void endtheday();
    bool xunhuanpanding();
    platform::Sequence closeandsave();
    void closetansuo();
    void opentansuo();

    // The black market (familyui_market.cpp).
    void showblackmarket();
    // The outing menu's way to the market: closed by decree, and it costs energy.
    void gotomarket();
    void SConeitem(const Strings& des);
    static std::string GetItemdes(const Strings& des, int id);
    static std::string GetItemdes0(const Strings& des, int id);
    static std::string GetItemdes1(const Strings& des, int id);
    static std::string GetItemdes2(const Strings& des, int id, float chengben);
    // Text 1197 and yesterday's price: the line of an item not held.
    static std::string priceline(int id);
    void UpdateMoney();
    void guanbiBM();
    void GuanbiMinder();
    // The market row of an item; the first row when none has its id.
    static int getitemname(int getid);
    static std::string itemname(int id);

    // The note dialog.
    void opennote(const Strings& note);
    void type5btnsc(int num, const Strings& thisEvent, const MemberPtr& theMB);
    void costmoney(int cost, const std::string& type, const MemberPtr& mm, int foodnum,
                   const std::string& award, const std::string& next);
    void costjingli(int cost, const MemberPtr& mm, const std::string& award);
    void chosetoaward(const std::string& award, const MemberPtr& catcher);
    void chosetoaward(const std::string& award, const MemberPtr& catcher, const std::string& next);
    void zfziyuan(int shuzhi, int zyindex, const MemberPtr& catcher);
    void changeremind(const std::string& ttt);
    void backtostory(const Strings& miaoshu, int backwhich, const Strings& nameid);
    void shanchu();
    void closeandshanchu();
    void closeonly();

    // The outings.
    using Action = std::function<void()>;
    platform::Ref<platform::Object> baoting;
    platform::Ref<platform::Text> TansuoText;
    std::vector<int> Tsbuzhou, Fake1Turn, xunbaoTurn;
    int daywin = 0;  // Net dice winnings since the outing menu opened.

    void showEnviron(int type);
    void changebgImage(const std::string& path);
    void TSnormalshow(const std::string& des, int destype, const Strings& btns);
    void addText(const std::string& des);
    void changeTExt(const std::string& des);
    platform::Object* SCTSbtn(const std::string& des, Action action, const std::string& name = "chatbtn");
    void clearTSbtns();
    Action TsbtnFangfa(const std::string& type);
    void showEnviron3(const Strings& miaoshu, int type);
    void JumpTOdia(int id);
    void TurnTS(int type);
    void fakeTurn1(int type);
    void xunbaoTurn1(int type);
    void rubandrun(int type);
    void Xunbao(int type);
    void kaimen(int type);
    void TSEVENT_beipian();
    void TSEVENT_beipian_nextpay();
    void TSEVENT_beipian_nextFight();
    void TS_blackmarket();
    void GD_1();
    void GD_2();
    void GD_3();
    void GD_4();
    void GD_5_1();
    void GD_5_2();
    void GD_6();
    void GD_7();
    void GD_8();
    void GD_9();
    void GD_10();
    void GD_11();
    void GD_12();
    void GoBaoting(platform::Object& bt);
    void closebt();
    void closeScene();  // Action 3.

    // The casino: its visits, the fee scene and the arena (familyui_casino.cpp).
    int JDnum = 9;  // The prepared bout's duelist slot; 9 while none is prepared.
    int Monlv = 1, Monzhanli = 0;
    std::array<int, 7> Monzhanlilist{200, 400, 800, 1300, 1800, 2300, 2800};
    // By level: name text, level, the item that weakens it, the item that strengthens it.
    std::array<std::array<int, 4>, 6> ALLmonster{};
    int JD_gailv = 0;           // The announced chance, in percent: it sets the payout rates.
    int JD_gailv_xiuzheng = 0;  // The true chance, which decides the bout.
    int montype = 0;            // 0 as it came, 1 strengthened, 2 weakened.
    int Jiasai = 0;             // The fix: 0 none, 1 the monster wins, 2 the duelist wins, 3 he dies.
    int xztype = 0;             // The side the next stake goes to.
    std::optional<int> borrowid;  // The armour lent for this bout, by id: 0 is an id like any other.
    std::array<int, 3> JD_xiazhu{};

    void casinoVisit();
    void JD_fuqian();
    void JD_fuqian_2();
    void JD_fuqian_3();
    void JD_JD(int type);
    void decideFix();  // On each paid entry.
    int getrate(int type) const;
    void JD_JDEND();
    void PD_duzhu(int end);
    void JD_JD_Xiazhu();
    void xiazhu1(int type);
    void xiazhu2(int num);
    void JD_JD_Mons();
    void JD_MonEnterCell(int type);
    void JD_Toudu(int type);
    void JD_JD_Xiuxishi();
    void JD_HunruXXS();
    void showeuip();
    void borrowequip(const equipment& ee);
    // A new duelist for that slot: its tier and power go with the slot.
    static std::vector<int> newDuelist(int slot, int name);
    // Three duelists of six sound fields each, as a save must hold them.
    static bool duelistsSound(const std::vector<std::vector<int>>& duelists);

    // The dice table (familyui_dice.cpp).
    Strings DB_name;
    std::vector<int> DB_chosen, DB_dianshu;
    int mydianshu = 0, turn = 0, duzi = 0, typeduchang = 0;
    bool winlsturn = false;   // The player won the last turn: no stake in the next.
    bool npcwinstay = false;  // A gambler won the last turn and stayed: one stake fewer goes in.

    void JD_TOUZI(int type);
    void JD_TOUZI_Start(int type);
    void Touzi_get(int num);
    void Touzi_add(int type);
    bool Touzi_playermove();
    void Touzi_boom();
    void Touzi_Panduanwin();
    void takemoney(int type);
    void addTextnoenter(const std::string& des);
    void daywinchange(int num);

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void placeHeroes();
    platform::Object* newCard(int sjnum);
    void movePrice();
    platform::Object* choicebutton(const std::string& label, std::function<void()> action);
    void closeDialog();
    void markOpenCard();
    void applyAward(const std::string& award, const MemberPtr& catcher);
    void outingGates();
    void bindOutings();
    // A scene button of the action table: its label is that text, its number names it for scripts.
    void actionbtn(int textId, int action);
    void leavebtn();
    void stepbtns(void (familyui::*step)(int));
    void goldDoor(const char* background, int textId, const std::vector<std::pair<int, int>>& btns);
    void prepareBout();
    void showBest(bool newTable);
};
