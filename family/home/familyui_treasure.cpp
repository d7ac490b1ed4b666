// The treasure hunt of the home's outings, and the golden door's chain of scenes.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

using namespace platform;

namespace {

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}
std::string text(int id) { return gamedata::getuitext(id); }

}  // namespace

void familyui::xunbaoTurn1(int type) {
    clearTSbtns();
    // The count of choices tells which step this is. The list has to be empty when a hunt begins:
    // with an entry left over, the first click would already go on to the draw.
    xunbaoTurn.push_back(type);
    if (xunbaoTurn.size() < 2) {
        addText(text(1281));
        return stepbtns(&familyui::xunbaoTurn1);
    }
    // The draw only from day 3 on: robbers never wait on the first two days.
    if (gamedata::day >= 3 && Random::inclusive(1, 100) <= 10) {
        // Robbers come before the turns are judged, so meeting them replaces the find.
        addText(text(1423));
        SCTSbtn(
            text(123), [this] { rubandrun(0); }, "pay");
        SCTSbtn(
            text(1424), [this] { rubandrun(1); }, "run");
        return;
    }
    // The order of the turns does not matter: 0 then 1 and 1 then 0 both give 1. A sum of 0 is a
    // cave with money, 1 a cave with an item, anything higher the golden door.
    const int path = xunbaoTurn[0] + xunbaoTurn[1];
    if (path < 2) {
        changebgImage("cave22");
        addText(text(path == 0 ? 1425 : 1427));
        SCTSbtn(
            text(1426), [this, forItem = path] { Xunbao(forItem); }, "dig");
        return leavebtn();
    }
    changebgImage("golddoor");
    addText(text(1428));
    // A stage below 4 is set back to 1, even the 3 that GD_5_2 leaves. Stage 4 goes on to GD_6,
    // and 5 or 6, from GD_9 and GD_12, to GD_10.
    if (founddoor < 4) {
        founddoor = 1;
        SCTSbtn(
            text(1429), [this] { kaimen(0); }, "door");
    } else if (founddoor == 4) {
        SCTSbtn(
            text(1429), [this] { GD_6(); }, "door");
    } else {
        SCTSbtn(
            text(1527), [this] { GD_10(); }, "door");
    }
    leavebtn();
}

// Losses are taken even into debt.
void familyui::rubandrun(int type) {
    clearTSbtns();
    // Paying costs 40 for certain. Running costs 80 or nothing: with jingli at 60 the draws 61 to
    // 100 are caught, 40 out of 101, and from 100 up nobody is caught.
    if (type == 0) {
        addText(text(1430));
        daycontrol::Instance->jixuchange(-40);
    } else if (Random::inclusive(0, 100) > Familycontrol::Instance->jingli) {
        daycontrol::Instance->jixuchange(-80);
        addText(replaced(text(1432), "%shuliang", "80"));
    } else {
        addText(text(1431));
    }
    leavebtn();
}

void familyui::Xunbao(int type) {
    // Energy is charged before the buttons are cleared, so a refused dig leaves them in place. An
    // empty dig still costs the 5.
    if (!SubJingli(-5)) return notice(1071);
    clearTSbtns();
    const Table& market = gamedata::blackmarket;
    if (Random::range(0, 100) < 30) {
        addText(text(1433));
    } else if (type == 1) {
        // A shorter table than the draw's range ends at its last row.
        const size_t row = std::min<size_t>(static_cast<size_t>(Random::inclusive(2, 33)), market.size() - 1);
        // With 20 rows a draw of 25 digs up row 19; rows 0 and 1 never come up. On an empty table
        // size() - 1 wraps to a huge number, so the size check has to stand before the row is
        // read.
        const std::optional<int> id = market.size() > 2 ? parseInt(cell(market[row], 0)) : std::nullopt;
        if (id) {
            Familycontrol::Instance->getitem(*id);
            addText(text(1434) + cell(market[row], 1));
        } else {
            Log::line("the market's table has no item to dig up");
            addText(text(1433));
        }
    } else {
        const int amount = Random::inclusive(50, 119);
        daycontrol::Instance->jixuchange(amount);
        addText(replaced(text(1435), "%shuliang", amount));
    }
    leavebtn();
}

void familyui::kaimen(int) {
    clearTSbtns();
    addText(text(1436));
    leavebtn();
}

// A null background keeps the present picture. Each pair is a button's text id and its action
// number; no scene calls the next one, the number of the clicked button leads on.
void familyui::goldDoor(const char* background, int textId, const std::vector<std::pair<int, int>>& btns) {
    if (background) changebgImage(background);
    clearTSbtns();
    addText(text(textId));
    for (const auto& [label, action] : btns) actionbtn(label, action);
}

void familyui::GD_1() { goldDoor(nullptr, 1503, {{1504, 37}}); }
void familyui::GD_2() { goldDoor(nullptr, 1505, {{1506, 39}}); }
void familyui::GD_3() {}
void familyui::GD_4() { goldDoor(nullptr, 1507, {{1, 41}, {1508, 40}}); }
void familyui::GD_5_1() { goldDoor(nullptr, 1510, {{1271, 9}, {1269, 3}}); }
void familyui::GD_5_2() {
    goldDoor(nullptr, 1509, {{1271, 9}, {1269, 3}});
    founddoor = 3;
}
void familyui::GD_6() { goldDoor("goldocean", 1512, {{1513, 42}}); }
void familyui::GD_7() { goldDoor(nullptr, 1514, {{1515, 43}, {1516, 43}}); }
void familyui::GD_8() { goldDoor(nullptr, 1517, {{1518, 44}, {1269, 3}}); }
void familyui::GD_9() {
    goldDoor(nullptr, 1519, {{1521, 45}});
    founddoor = 5;
}
void familyui::GD_10() { goldDoor("goldocean", 1520, {{1522, 46}, {1524, 47}, {1269, 3}}); }
void familyui::GD_11() { goldDoor(nullptr, 1523, {{1524, 47}, {1269, 3}}); }

// Once a visit home: arriving home turns stage 6 back into 5.
void familyui::GD_12() {
    clearTSbtns();
    if (founddoor == 5) {
        // Positive here, where a cost such as Xunbao's 5 is passed negative.
        SubJingli(15);
        founddoor = 6;
        addText(replaced(text(1525), "%shuliang", "15"));
    } else {
        addText(text(1526));
    }
    actionbtn(1522, 46);
    actionbtn(1269, 3);
}
