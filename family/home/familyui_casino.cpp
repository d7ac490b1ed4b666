// The casino: the visit cycle, the fee scene of the first visit, and the arena with its bets, its fixes
// and the ways a player may rig a bout.
#include <algorithm>
#include <numeric>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "heroes/equipcontrol.h"
#include "heroes/equipment.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

using namespace platform;

namespace {

constexpr int kArenaPass = 21;
// Compared with the sum of the stakes on all three sides, not with one side.
constexpr int kStakeLimit = 3000;

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}
std::string text(int id) { return gamedata::getuitext(id); }
std::string text(int id, int number) { return replaced(text(id), "%shuliang", number); }
// Packs a label and an action number into one string: button(1269, 3) gives text 1269 followed by
// "&3". The overload below serves labels that already had a number filled in.
std::string button(int textId, int action) { return text(textId) + "&" + std::to_string(action); }
std::string button(const std::string& label, int action) { return label + "&" + std::to_string(action); }

// Slot by slot: the tier and the range of power a duelist of that slot is born with.
struct SlotKind {
    int tier, lowest, highest;
};
constexpr SlotKind kSlots[3] = {{1, 250, 349}, {3, 750, 849}, {5, 1400, 1699}};

// These are positions in a duelist's vector. newDuelist fills them in this order and duelistsSound
// checks for six, so a new field means changing all three.
enum Field { kName, kTier, kEpithet, kPower, kStreak, kRestRoom };

}  // namespace

// The slot fixes the tier and the power range, while the name is the caller's choice. Streak and
// rest room flag start at 0.
std::vector<int> familyui::newDuelist(int slot, int name) {
    const SlotKind& kind = kSlots[slot];
    const int power = Random::inclusive(kind.lowest, kind.highest);
    return {name, kind.tier, Random::inclusive(0, 2), power, 0, 0};
}

bool familyui::duelistsSound(const std::vector<std::vector<int>>& duelists) {
    if (duelists.size() != 3) return false;
    return std::ranges::all_of(duelists, [](const std::vector<int>& d) {
        // Power below the weakest slot's would let a bout's chance fall to 0, which the rates divide by.
        return d.size() == 6 && d[kName] >= 0 && d[kName] <= 5 &&
               (d[kTier] == 1 || d[kTier] == 3 || d[kTier] == 5) && d[kEpithet] >= 0 && d[kEpithet] <= 2 &&
               d[kPower] >= kSlots[0].lowest && d[kPower] <= kSlots[2].highest && d[kStreak] >= -100 &&
               d[kStreak] <= 100 && (d[kRestRoom] == 0 || d[kRestRoom] == 1);
    });
}

void familyui::casinoVisit() {
    changebgImage("erna");
    changeTExt(text(1268));
    // This counter belongs to Familycontrol and counts visits; it is not the JDnum of this class,
    // which holds the bout's slot. The reference makes the increment at the end write through, so
    // the first visit still sees 0.
    int& visits = Familycontrol::Instance->JDnum;
    if (visits == 0) {
        TSnormalshow(text(1270), 1, {button(text(301, 40), 7), button(1269, 3)});
    } else if (visits % 2 == 1) {
        // Odd counts take this branch even when the golden door is at stage 1; the door's offer
        // then waits for an even count, where it moves to stage 2 and so appears once.
        TSnormalshow(text(1274), 1, {button(1273, 18), button(1269, 3)});
    } else if (founddoor == 1) {
        founddoor = 2;
        TSnormalshow(text(1501), 1, {button(1502, 36), button(1271, 9), button(1269, 3)});
    } else {
        TSnormalshow(text(1272), 1, {button(1271, 9), button(1269, 3)});
    }
    ++visits;
}

void familyui::JD_fuqian() {
    // A refused payment returns before the scene is touched, so the player stays with the buttons
    // he had.
    if (!daycontrol::Instance->useJixu(40)) return;
    TSnormalshow(text(1356), 1, {button(text(301, 40), 8), button(1269, 3)});
}

void familyui::JD_fuqian_2() {
    if (!daycontrol::Instance->useJixu(40)) return;
    TSnormalshow(text(1358), 1, {button(1271, 9), button(1357, 10), button(1269, 3)});
}

void familyui::JD_fuqian_3() {
    // Gives back 40, one of the two payments made on the way here.
    daycontrol::Instance->jixuchange(40);
    TSnormalshow(text(1359), 1, {button(1271, 9), button(1269, 3)});
}

// Draws the slot, then a monster suited to its tier, then the odds. Loans and tampering from the
// previous bout are cleared first; stakes were cleared when that bout was settled.
void familyui::prepareBout() {
    borrowid.reset();
    montype = 0;
    JDnum = Random::inclusive(0, 2);
    const int tier = Juedoushi[JDnum][kTier];
    Monlv = tier == 1   ? Random::inclusive(1, 3)
            : tier == 3 ? Random::inclusive(2, 5)
                        : Random::inclusive(3, 6);
    // Level 3 draws from 800 to 1299, between its own list entry and the next. Level 6 therefore
    // needs the seventh entry, and level 1 is separate because it starts at 100, below the list.
    Monzhanli = Monlv == 1 ? Random::inclusive(100, 399)
                           : Random::inclusive(Monzhanlilist[Monlv - 1], Monzhanlilist[Monlv] - 1);
    // Integer percent: power 800 against 1000 gives 240000 / 5000 = 48. Pulling 100 or more down
    // to 96 keeps a share for the other outcomes, which getrate divides by.
    int g = (Juedoushi[JDnum][kPower] * 300) / (Monzhanli * 5);
    if (g >= 100) g = 96;
    // Both start equal, but later tampering moves just the true chance. The payout rates stay as
    // announced, which is what makes rigging pay.
    JD_gailv = JD_gailv_xiuzheng = g;
}

// Type 0 is the paid entry, costing 40; other values redraw the bout for nothing, which is how the
// other arena scenes return here. A bout already prepared is kept, so paying again doesn't change
// the opponents.
void familyui::JD_JD(int type) {
    if (type == 0 && !daycontrol::Instance->useJixu(40)) return;
    if (JDnum == 9) prepareBout();
    const std::vector<int>& d = Juedoushi[JDnum];
    std::string line = replaced(text(1306), "%name", text(1297 + d[kEpithet]) + text(1300 + d[kName]));
    line += text(ALLmonster[Monlv - 1][0]);
    line += d[kStreak] < 1 ? text(1308, -d[kStreak]) : text(1307, d[kStreak]);
    if (montype == 1) line += text(1309);
    if (montype == 2) line += text(1310);
    // The true chance is shown once the duelist's rest room has been visited.
    line += d[kRestRoom] == 0 ? text(1312) : text(1311, JD_gailv_xiuzheng);
    TSnormalshow(line, 1, {button(1293, 19), button(1294, 20), button(1295, 21), button(1296, 22)});
    // Comes after prepareBout, because the fix depends on the rates. Free redraws skip it, so
    // looking around can't roll the fix again.
    if (type == 0) decideFix();
}

// Long odds tempt the house: the longer they are, the likelier it fixes the bout against them.
void familyui::decideFix() {
    Jiasai = 0;
    const int duelist = getrate(0), monster = getrate(1), death = getrate(2);
    // The first side past its threshold gets the one roll, and the fix makes that side win. A
    // monster rate of 1100 gives 11 * 5 + 10 = 65, so 64 in 100; from 1900 on it is certain. Death
    // needs 2100, where 73 means 72 in 100.
    if (monster >= 1100) {
        if (Random::inclusive(1, 100) < (monster / 100) * 5 + 10) Jiasai = 1;
    } else if (duelist >= 1100) {
        if (Random::inclusive(1, 100) < (duelist / 100) * 5 + 10) Jiasai = 2;
    } else if (death >= 2100) {
        if (Random::inclusive(1, 100) < (death / 100) * 3 + 10) Jiasai = 3;
    }
}

// Returns the payout in percent of the stake. What the duelist's chance leaves is split: a third
// to his death, the rest to the monster. At chance 48 with no streak, d is 17 and m is 35, so the
// rates are 165, 223 and 588. A winning streak of 3 makes a 74, lowering the duelist's rate to 143
// and raising the monster's to 282.
int familyui::getrate(int type) const {
    const int g = JD_gailv;
    // With no bout prepared the slot is 9, outside the list, so the streak counts as 0.
    const int s = JDnum < 3 ? Juedoushi[JDnum][kStreak] : 0;
    const int a = s >= 1 ? 50 + 8 * s : 50;
    const int b = s <= 0 ? 50 - 8 * s : 50;
    const int m = (100 - g) - (100 - g) / 3;
    const int d = (100 - g) / 3;
    switch (type) {
        case 0:
            return std::clamp(100 + ((90 * m) / g) * b / a, 105, 2500);
        case 1:
            return std::clamp(100 + ((90 * g) / m) * a / b, 105, 2500);
        default:
            // From a chance of 98 up, the third rounds down to 0; the stake is simply returned
            // instead of dividing by it.
            if (d == 0) return 100;
            return std::min(100 + (((100 - d) * 100) / d) * a / b, 5000);
    }
}

// A view of the bout with no bout prepared (a button left from before a fight) prepares one first.
void familyui::JD_JD_Xiazhu() {
    if (JDnum > 2) return JD_JD(1);
    const int s = Juedoushi[JDnum][kStreak];
    std::string line = text(s > 0 ? 1348 : s == 0 ? 1350 : 1349);
    std::string rates = text(1351);
    for (const auto& [placeholder, side] : {std::pair("%shuliang", 0), {"%shu2liang", 1}, {"%shu3liang", 2}})
        rates = replaced(rates, placeholder, formatFloat(static_cast<float>(getrate(side)) / 100));
    TSnormalshow(line + rates, 1, {button(1345, 23), button(1346, 24), button(1347, 25), button(19, 35)});
}

void familyui::xiazhu1(int type) {
    // The side is remembered here because the next button passes xiazhu2 an amount alone.
    xztype = type;
    const std::string stake = text(1352);
    TSnormalshow("", 1,
                 {button(replaced(stake, "%shuliang", 10), 26), button(replaced(stake, "%shuliang", 100), 27),
                  button(replaced(stake, "%shuliang", 500), 28), button(19, 35)});
}

// The limit looks at what lay on the table before this stake, so one stake may carry it past.
void familyui::xiazhu2(int num) {
    // Exactly 3000 on the table still admits 500 more; at 3500 the next stake is refused.
    if (std::accumulate(JD_xiazhu.begin(), JD_xiazhu.end(), 0) > kStakeLimit) return addText(text(1396));
    if (!daycontrol::Instance->useJixu(num)) return;
    JD_xiazhu[xztype] += num;
    JD_JD(1);
    static constexpr int kSides[3] = {1353, 22, 1354};
    addText(replaced(text(1355, num), "%zhuangtai", text(kSides[xztype])));
}

void familyui::JD_JD_Mons() {
    if (JDnum > 2) return JD_JD(1);
    const int power = Juedoushi[JDnum][kPower];
    const std::string level = text(1325, Monlv);
    // Of the three fixes, just the fatal one shows here, by offering action 30 in place of 29.
    if (Jiasai == 3)
        TSnormalshow(level + text(1327, power), 1, {button(1326, 30), button(19, 35)});
    else
        TSnormalshow(level + text(1329, power), 1, {button(1328, 29), button(19, 35)});
}

void familyui::JD_MonEnterCell(int type) {
    if (JDnum > 2) return JD_JD(1);
    const int power = Juedoushi[JDnum][kPower];
    Familycontrol& family = *Familycontrol::Instance;
    // Under the fix the keepers let an insider in; a pass gets anybody in; else three times in ten.
    const bool let = type == 1 || (family.holds(kArenaPass) && family.useitem(kArenaPass)) ||
                     Random::inclusive(1, 10) <= 3;
    if (!let) return TSnormalshow(text(1333, power), 1, {button(1269, 3)});
    TSnormalshow(text(1332, power), 1, {button(1330, 31), button(1331, 32), button(1269, 3)});
}

void familyui::JD_Toudu(int type) {
    if (JDnum > 2) return JD_JD(1);
    const std::array<int, 4>& monster = ALLmonster[Monlv - 1];
    const int item = type == 0 ? monster[3] : monster[2];
    Familycontrol& family = *Familycontrol::Instance;
    int& x = JD_gailv_xiuzheng;
    if (!family.holds(item) || !family.useitem(item)) {
        addText(text(1334));
    } else if (type == 0) {
        addText(text(1309));
        // Strengthening cuts the duelist's chance to two fifths: 48 becomes 96 / 5 = 19.
        x = (2 * x) / 5;
        montype = 1;
    } else {
        addText(text(1310));
        // Weakening cuts the chance of not winning to two fifths instead: 48 becomes 100 - 104 / 5
        // = 80.
        x = 100 - (200 - 2 * x) / 5;
        montype = 2;
    }
    JD_JD(1);
}

void familyui::JD_JD_Xiuxishi() {
    if (JDnum > 2) return JD_JD(1);
    std::vector<int>& d = Juedoushi[JDnum];
    // The line is chosen before the flag is set, so the first visit reads differently from later
    // ones. The flag stays with the duelist through later bouts until a newcomer takes his slot.
    const std::string line = text(d[kRestRoom] == 1 ? 1336 : 1337, d[kPower]);
    d[kRestRoom] = 1;
    TSnormalshow(line, 1, {button(1335, 34), button(19, 35)});
}

void familyui::JD_HunruXXS() {
    if (!daycontrol::Instance->useJixu(50)) return;
    TSnormalshow(text(1339), 1, {button(1338, 33), button(19, 35)});
}

void familyui::showeuip() {
    // One loan per bout; prepareBout opens the next. A bout fixed for the monster refuses the
    // armour too.
    if (borrowid) return notice(1340);
    if (Jiasai == 1) return addText(text(1341));
    clearTSbtns();
    int shown = 0;
    for (const ItemPtr& armour : equipcontrol::instance->PlayerEquip) {
        if (armour->type != equipment::kArmour) continue;
        // Five pieces at most, counted after the type check so that other equipment takes no
        // place.
        if (shown == 5) break;
        const std::string label =
            replaced(replaced(text(1342), "%shuzi", armour->equip_LV), "%shu2zi", armour->DEF);
        SCTSbtn(
            label, [this, armour] { borrowequip(*armour); }, "armour" + std::to_string(shown++));
    }
    if (shown == 0) notice(1343);
    SCTSbtn(
        text(19), [this] { JD_JD(1); }, "a35");
}

void familyui::borrowequip(const equipment& ee) {
    // A defence below 0 from a hand-edited storehouse would divide by 0 or below.
    const int defence = std::max(ee.DEF, 0);
    int& x = JD_gailv_xiuzheng;
    // Armour shrinks the chance of not winning by 60 / (2 * defence + 60). Defence 30 halves it,
    // taking 48 to 100 - 26 = 74; defence 0 changes nothing.
    x = 100 - (60 * (100 - x)) / (2 * defence + 60);
    // Just the id is kept: the piece stays in the storehouse until PD_duzhu decides whether it
    // comes back.
    borrowid = ee.equipid;
    addText(text(1344));
    JD_JD(1);
}

void familyui::JD_JDEND() {
    // A bout is settled once; pressing a leftover button afterwards pays nothing.
    if (JDnum == 9) return;
    // The values double as indices into JD_xiazhu and as getrate's types, so their order must
    // match the betting sides.
    enum { kDuelistWins, kMonsterWins, kDuelistDies } end = kDuelistWins;
    std::string line = text(1313);
    if (Jiasai == 3) {
        line += text(1316);
        end = kDuelistDies;
    } else if (Jiasai == 2) {
        line += text(1315);
        end = kDuelistWins;
    } else if (Jiasai == 1) {
        line += text(1314);
        end = kMonsterWins;
    } else {
        const int x = JD_gailv_xiuzheng;
        const int r = Random::inclusive(0, 100);
        // The roll has 101 values. At a true chance of 48, 0 to 48 is a win, 49 to 83 goes to the
        // monster and 84 to 100 is death, a third of the remainder.
        end = r <= x ? kDuelistWins : r <= 100 - (100 - x) / 3 ? kMonsterWins : kDuelistDies;
    }
    clearTSbtns();
    if (end == kDuelistWins) {
        addText(line + text(1317));
    } else if (end == kMonsterWins) {
        addText(line + text(1318));
    } else {
        addText(line + text(1319));
        Juedoushi[JDnum] = newDuelist(JDnum, Random::inclusive(3, 5));
    }
    PD_duzhu(end);
    // Must come after PD_duzhu, which still uses the slot for the rate and the duelist.
    JDnum = 9;
}

void familyui::PD_duzhu(int end) {
    int all = 0;
    for (int stake : JD_xiazhu) all += std::max(stake, 0);
    int won = 0;
    if (JD_xiazhu[end] != 0) {
        // The stake was taken when it was placed, so the payout includes it: 100 at rate 165
        // returns 165. Fractions are dropped, so 10 returns 16.
        won = JD_xiazhu[end] * getrate(end) / 100;
        daycontrol::Instance->jixuchange(won);
    }
    if (all < 1)
        addText(text(1322));
    else if (won < 1)
        addText(text(1321));
    else
        addText(replaced(text(1320, all), "%shu2liang", won));
    if (borrowid) {
        // Whoever stands in the slot now decides: after a death, the newcomer.
        if (Juedoushi[JDnum][kEpithet] == 0) {
            addTextnoenter(text(1324));
            auto& store = equipcontrol::instance->PlayerEquip;
            const auto last = std::find_if(store.rbegin(), store.rend(),
                                           [this](const ItemPtr& item) { return item->equipid == *borrowid; });
            // The search runs from the back, so among equal ids the last piece is lost. Base
            // points one past the element found, hence the step with next. If the id is no longer
            // there, nothing is erased.
            if (last != store.rend()) store.erase(std::next(last).base());
        } else {
            addTextnoenter(text(1323));
        }
    }
    clearTSbtns();
    actionbtn(1269, 3);
    JD_xiazhu = {};
}
