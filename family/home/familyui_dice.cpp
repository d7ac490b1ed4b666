// The dice table: three house gamblers, at most four turns of more and more dice, closest to 30 wins.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

using namespace platform;

namespace {

// Exactly 30 still counts; only a higher total is bust.
constexpr int kBust = 30;
constexpr int kDoorWinnings = 3000;
constexpr int kHouse = 9960;  // Who wins a turn the player busts with nobody left at the table.

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}
std::string text(int id) { return gamedata::getuitext(id); }
std::string text(int id, int number) { return replaced(text(id), "%shuliang", number); }

// n dice into the points, and the faces as the texts show them.
std::string throwDice(int n, int& points) {
    std::string faces;
    for (int i = 0; i < n; ++i) {
        const int face = Random::inclusive(1, 6);
        // Adds to whatever the caller already has, so extra throws build on the old score and a
        // fresh turn must zero it first.
        points += face;
        faces += std::to_string(face) + " ";
    }
    return faces;
}

}  // namespace

void familyui::addTextnoenter(const std::string& des) {
    if (TansuoText) TansuoText->text += "\n" + des;
}

// Also runs when a game has ended, and it empties the pot, so winnings have to be paid out before
// the call. The old text stays on screen, as only the buttons are cleared.
void familyui::JD_TOUZI(int type) {
    DB_name.clear();
    for (int k = 0; k < 4; ++k) DB_name.push_back(text(1366 + k));
    DB_chosen.clear();
    std::vector<int> drawn;
    // These are indexes into DB_name. DB_dianshu runs parallel to this list, one score for each
    // gambler, so both must keep the same length and order.
    for (int i = 0; i < 3; ++i) DB_chosen.push_back(Random::unused(0, 3, drawn));
    DB_dianshu = {0, 0, 0};
    duzi = mydianshu = turn = 0;
    winlsturn = npcwinstay = false;
    const int energy = Familycontrol::Instance->jingli;
    clearTSbtns();
    addText(type == 0 ? text(1362, energy) : text(1363) + std::to_string(energy));
    actionbtn(1360, 11);
    actionbtn(1361, 12);
    actionbtn(1269, 3);
}

void familyui::JD_TOUZI_Start(int type) {
    typeduchang = type;
    // Energy is asked for on the first turn only; the later turns of a game cost money alone.
    if (turn == 0 && !SubJingli(-5)) return notice(1071);
    // The stake grows with the turn: at the dearer table the third turn, with turn at 2, costs
    // 300.
    const int stake = (turn + 1) * (type == 0 ? 10 : 100);
    // The player's stake first: a refused one must not let the gamblers pay in twice when pressed again.
    const bool owes = !winlsturn;
    if (owes && !daycontrol::Instance->useJixu(stake)) return;
    changeTExt("");
    mydianshu = 0;
    std::ranges::fill(DB_dianshu, 0);
    // A gambler who won the last turn and stayed pays nothing. With three at the cheap table on
    // the second turn, that is 2 * 20 = 40 from the gamblers, or 60 if none is exempt.
    duzi += stake * std::max(static_cast<int>(DB_chosen.size()) - (npcwinstay ? 1 : 0), 0);
    npcwinstay = false;
    if (owes) {
        daywinchange(-stake);
        duzi += stake;
    }
    changeTExt(replaced(text(owes ? 1364 : 1365, stake), "%shu2liang", duzi));
    if (turn == 0) {
        std::string names;
        for (int k : DB_chosen) names += (names.empty() ? "" : "、") + DB_name[k];
        addText(text(1372) + names + "。");
    }
    winlsturn = false;
    // Two dice on the first turn, five on the fourth.
    Touzi_get(turn + 2);
}

void familyui::Touzi_get(int num) {
    std::ranges::fill(DB_dianshu, 0);
    const std::string faces = throwDice(num, mydianshu);
    addText(replaced(replaced(text(1373, turn + 1), "%shu2liang", num), "%touzi", faces));
    addTextnoenter(text(1374, mydianshu));
    if (mydianshu > kBust) return Touzi_boom();
    // No bust check is needed here: the most thrown is five dice, and five sixes make exactly 30.
    for (int& points : DB_dianshu) throwDice(num, points);
    showBest(true);
}

// The best score on the table, and what the player may do next.
void familyui::showBest(bool newTable) {
    int best = mydianshu;
    // Busted scores are passed over: 17 for the player against 12, 31 and 22 shows 22. The
    // player's own score needs no check, since callers have already sent a bust to Touzi_boom.
    for (int points : DB_dianshu)
        if (points <= kBust) best = std::max(best, points);
    clearTSbtns();
    addText(text(1378, best));
    actionbtn(1375, 13);
    actionbtn(1376, 14);
    if (newTable) actionbtn(1377, 15);
}

void familyui::Touzi_add(int type) {
    // Standing: the gamblers play round after round until one passes without a throw or leaves
    // nobody able to go on. It must end, since each throw adds at least 2 points.
    if (type == 1) {
        clearTSbtns();
        addText(text(1380));
        while (Touzi_playermove()) addTextnoenter(text(1381));
        return Touzi_Panduanwin();
    }
    const std::string faces = throwDice(2, mydianshu);
    addText(replaced(text(1379), "%touzi", faces));
    addTextnoenter(text(1374, mydianshu));
    if (mydianshu > kBust) return Touzi_boom();
    Touzi_playermove();
    showBest(false);
}

// Each gambler stands the sooner the higher his id: above 20 points for the first, 26 for the last.
bool familyui::Touzi_playermove() {
    // Reaches 0 only if everybody stood or went bust in this pass. One who threw and stayed in
    // keeps it above 0, and then the caller asks for another round.
    int left = static_cast<int>(DB_chosen.size());
    bool threw = false;
    for (size_t i = 0; i < DB_chosen.size(); ++i) {
        int& points = DB_dianshu[i];
        if (points > kBust) continue;
        const int k = DB_chosen[i];
        const std::string& name = DB_name[k];
        if (kBust - points < 10 - 2 * k) {
            addTextnoenter(name + text(1417));
            if (--left == 0) return false;
            continue;
        }
        throwDice(2, points);
        threw = true;
        addTextnoenter(name + text(1415));
        if (points > kBust) {
            addTextnoenter(name + text(1416));
            if (--left == 0) return false;
        }
    }
    return threw;
}

void familyui::Touzi_boom() {
    clearTSbtns();
    addText(text(1392));
    // The gamblers finish among themselves without the player, to settle who takes the turn.
    while (Touzi_playermove()) {
    }
    Touzi_Panduanwin();
}

void familyui::Touzi_Panduanwin() {
    // With every gambler gone, nobody's score stands against the player's.
    int bestAt = -1, best = 0;
    for (size_t i = 0; i < DB_dianshu.size(); ++i)
        if (DB_dianshu[i] <= kBust && (bestAt < 0 || DB_dianshu[i] > best)) {
            bestAt = static_cast<int>(i);
            best = DB_dianshu[i];
        }
    // All bust: the first gambler stands in as winner with a best of 0, which matters only if the
    // player is bust too.
    if (bestAt < 0 && !DB_chosen.empty()) bestAt = 0;
    // Counted before the verdict, so from here turn is the number of turns played.
    ++turn;
    clearTSbtns();
    // A tie goes to the player.
    if (mydianshu > kBust || mydianshu < best) {
        const std::string winner = bestAt < 0 ? text(kHouse) : DB_name[DB_chosen[bestAt]];
        addText(replaced(text(1386, best), "%mingzi", winner));
        if (turn >= 4) {
            addText(text(1387));
            return JD_TOUZI(1);
        }
        if (bestAt >= 0) {
            const int k = DB_chosen[bestAt];
            // The winner leaves on 4 to 9 for k = 0, six chances in ten, and on 8 or 9 for k = 2.
            // For k = 3 the limit is 9, so he always stays.
            if (Random::inclusive(0, 9) > 2 * k + 3) {
                addText(text(1388, duzi / 2));
                duzi /= 2;
                // Erased from both lists together, or the remaining scores would belong to the
                // wrong gamblers.
                DB_chosen.erase(DB_chosen.begin() + bestAt);
                DB_dianshu.erase(DB_dianshu.begin() + bestAt);
            } else {
                npcwinstay = true;
                addText(text(1391));
            }
        }
        // Must match the stake JD_TOUZI_Start works out; turn has already moved on, so after a
        // lost first turn both give 20 or 200.
        const int next = (turn + 1) * (typeduchang == 0 ? 10 : 100);
        SCTSbtn(text(1389, next), TsbtnFangfa("17"), "a17");
        actionbtn(1377, 15);
        addText(text(1390));
        return;
    }
    if (turn >= 4) {
        addText(text(1385, duzi));
        daywinchange(duzi);
        daycontrol::Instance->jixuchange(duzi);
        return JD_TOUZI(1);
    }
    // Lets the player into the next turn without a stake.
    winlsturn = true;
    addText(text(1384, duzi));
    actionbtn(1382, 16);
    actionbtn(1383, 17);
}

void familyui::takemoney(int type) {
    (void)type;
    // Stopping early pays half: a pot of 100 gives 50, and the rest is gone when JD_TOUZI resets
    // the table.
    const int half = duzi / 2;
    daycontrol::Instance->jixuchange(half);
    daywinchange(half);
    JD_TOUZI(1);
}

void familyui::daywinchange(int num) {
    daywin += num;
    // Counts net winnings, since stakes come in as negative numbers. Setting founddoor to 4 keeps
    // the text from showing again.
    if (daywin >= kDoorWinnings && founddoor != 4) {
        addText(text(1511));
        founddoor = 4;
    }
}
