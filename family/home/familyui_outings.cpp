// The outings of the home screen: the scene with its growing text and buttons, the outing menu, the cave
// maze, the sewer and its dialogue, and the news kiosk.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "family/home/fnote.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/draw/texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/tweens.h"
#include "tavern/counter/Diacontrol.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}
std::string text(int id) { return gamedata::getuitext(id); }
// Packs a label and an action number into one string, as in label&5, which TSnormalshow takes
// apart again.
std::string button(int textId, int action) { return text(textId) + "&" + std::to_string(action); }

}  // namespace

void familyui::opentansuo() {
    if (!tansuo) return;
    tansuo->setActive(true);
    // Runs on each opening, unlike the binding below, since what the player has found may have
    // changed.
    outingGates();
    Object* entries = tansuo->find("buttonlist");
    Object* food = entries ? entries->find("Lianghang") : nullptr;
    fnote* card = food ? food->get<fnote>() : nullptr;
    // Once a run: the card keeps its row, and its buttons their actions, from the first opening on.
    if (!card || !card->thisFstory.empty()) return;
    // The card shows ten times fanum, so 40 for a value of 4. This call has to fill the card's
    // row, which the test above uses to tell a later opening.
    card->changeCLK(2, "%shuliang", std::to_string(10 * Familycontrol::Instance->fanum));
    bindOutings();
}

// Handlers are added, not replaced, so a second run would start each outing twice on one click.
// The button list must exist; opentansuo gets here only after finding a card in it.
void familyui::bindOutings() {
    Object* entries = tansuo->find("buttonlist");
    const auto bind = [entries](const char* entry, Action action) {
        Object* bg = entries->find(std::string(entry) + "/bg");
        // An entry missing from the scene is skipped without stopping the others.
        if (Button* clicked = bg ? bg->get<Button>() : nullptr) clicked->onClick.add(std::move(action));
    };
    bind("Baoting", [this] {
        if (Object* list = baoting ? baoting->find("buttonlist") : nullptr) GoBaoting(*list);
    });
    bind("Tansuo", [this] { showEnviron(0); });
    bind("Heishi", [this] { showEnviron(1); });
    bind("Duchang", [this] { showEnviron(2); });
    bind("DCXinshi", [this] { showEnviron(3); });
    bind("xunbao", [this] { showEnviron(4); });
    if (Object* close = baoting ? baoting->find("close") : nullptr)
        if (Button* clicked = close->get<Button>()) clicked->onClick.add([this] { closebt(); });
}

void familyui::outingGates() {
    // The dice winnings count from one opening of the outing menu to the next.
    daywin = 0;
    Object* entries = tansuo->find("buttonlist");
    if (!entries) return;
    const auto show = [entries](const char* entry, bool on) {
        if (Object* found = entries->find(entry)) found->setActive(on);
    };
    const auto caption = [entries](const char* entry, int textId) {
        if (Object* des = entries->find(std::string(entry) + "/bg/des"))
            des->require<Text>().text = text(textId);
    };
    show("Heishi", foundBM);
    show("xunbao", foundBM);
    // The cave is the search for the market, so the two entries take turns: once the market is
    // found, the cave is gone.
    show("Tansuo", !foundBM);
    if (!foundBM && Tavern::instance && Tavern::instance->keeperBMpath) caption("Tansuo", 1172);
    const bool sewer = New_tansuo.contains(1);
    show("DCXinshi", sewer);
    if (sewer) caption("DCXinshi", 1397);
}

void familyui::showEnviron(int type) {
    const int decree = daycontrol::Instance->nowZhengling;
    // The decrees come before the energy, so an outing that is forbidden costs none.
    if (type == 1 && decree == 106) return notice(1062);
    if (type == 2 && decree == 107) return notice(1063);
    // Outings 3 and 4 take 5 energy, the others 10. The menu is hidden only after this, so a
    // refusal leaves it open.
    if (!SubJingli(type == 3 || type == 4 ? -5 : -10)) return notice(1071);
    if (tansuo) tansuo->setActive(false);
    if (changjing) changjing->setActive(true);
    switch (type) {
        case 0:
            // A route left half walked last time must not count towards this one.
            Tsbuzhou.clear();
            changebgImage("cave");
            changeTExt(text(1264));
            TSnormalshow(text(1267), 1, {button(1265, 0), button(1266, 1)});
            return;
        case 1:
            GuanbiMinder();
            return showblackmarket();
        case 2:
            return casinoVisit();
        case 3:
            changebgImage("cave");
            clearTSbtns();
            Fake1Turn.clear();
            changeTExt(text(1264));
            // Passes the method that handles each turn; it offers the next pair of buttons itself
            // until the route is complete.
            return stepbtns(&familyui::fakeTurn1);
        case 4:
            changebgImage("cave");
            clearTSbtns();
            xunbaoTurn.clear();
            changeTExt(text(1264));
            return stepbtns(&familyui::xunbaoTurn1);
        default:
            return;
    }
}

// The mask runs on real time: play is paused at home.
void familyui::changebgImage(const std::string& path) {
    if (!changjing) return;
    changjing->require<Image>().sprite = Texture::load("UI/texture/" + path);
    Image& mask = changjing->at<Image>("mask");
    // A fade still running from the last picture would go on changing the mask alongside the new
    // one.
    Tweens::get().kill(mask);
    mask.color = kBlack;
    tween::fade(mask, 0, 3).clock(Clock::Real).ease(Ease::Linear);
}

void familyui::TSnormalshow(const std::string& des, int destype, const Strings& btns) {
    clearTSbtns();
    // Type 0 replaces the text on screen; any other adds to it.
    if (destype != 0)
        addText(des);
    else
        changeTExt(des);
    for (const std::string& entry : btns) {
        // The last ampersand: a label may hold one of its own.
        const size_t at = entry.rfind('&');
        // Without an ampersand the whole entry is the label and the number is empty. TsbtnFangfa
        // then gives no action, and the button does nothing.
        const std::string label = entry.substr(0, at);
        const std::string number = at == std::string::npos ? "" : entry.substr(at + 1);
        SCTSbtn(label, TsbtnFangfa(number), "a" + number);
    }
}

void familyui::addText(const std::string& des) {
    if (TansuoText) TansuoText->text += "\n\n" + des;
}

void familyui::changeTExt(const std::string& des) {
    if (TansuoText) TansuoText->text = des;
}

Object* familyui::SCTSbtn(const std::string& des, Action action, const std::string& name) {
    // Without the scene there is no button and the result is null, which callers here ignore.
    Object* row = changjing ? changjing->find("view/btns") : nullptr;
    Object* made = row ? instantiate("UI/chatbtn", *row) : nullptr;
    if (!made) return nullptr;
    made->name = name;
    made->at<Text>("Text").text = des;
    if (action) made->require<Button>().onClick.add(std::move(action));
    return made;
}

void familyui::clearTSbtns() {
    if (Object* row = changjing ? changjing->find("view/btns") : nullptr) row->destroyChildren();
}

void familyui::actionbtn(int textId, int action) {
    SCTSbtn(text(textId), TsbtnFangfa(std::to_string(action)), "a" + std::to_string(action));
}

void familyui::leavebtn() {
    SCTSbtn(
        text(1269), [this] { closeScene(); }, "leave");
}

void familyui::stepbtns(void (familyui::*step)(int)) {
    SCTSbtn(
        text(1265), [this, step] { (this->*step)(0); }, "step0");
    SCTSbtn(
        text(1266), [this, step] { (this->*step)(1); }, "step1");
}

// Turns the number from a button text into what the click does. An unreadable or unknown number
// gives an empty action, which SCTSbtn leaves unattached.
familyui::Action familyui::TsbtnFangfa(const std::string& type) {
    const std::optional<int> number = parseInt(type);
    if (!number) return {};
    switch (*number) {
        case 0:
        case 1:
            return [this, step = *number] { TurnTS(step); };
        case 2:
            return [this] { TSEVENT_beipian(); };
        case 3:
            return [this] { closeScene(); };
        case 4:
            return [this] { TSEVENT_beipian_nextFight(); };
        case 5:
            return [this] { TS_blackmarket(); };
        case 6:
            return [this] { TSEVENT_beipian_nextpay(); };
        case 7:
            return [this] { JD_fuqian(); };
        case 8:
            return [this] { JD_fuqian_2(); };
        case 9:
            return [this] { JD_TOUZI(0); };
        case 10:
            return [this] { JD_fuqian_3(); };
        case 11:
            return [this] { JD_TOUZI_Start(0); };
        case 12:
            return [this] { JD_TOUZI_Start(1); };
        case 13:
            return [this] { Touzi_add(0); };
        case 14:
            return [this] { Touzi_add(1); };
        case 15:
            return [this] { JD_TOUZI(1); };
        case 16:
            return [this] { takemoney(0); };
        case 17:
            // The stakes are fixed when the button is made, so the next turn is played at the same
            // table as the last.
            return [this, stakes = typeduchang] { JD_TOUZI_Start(stakes); };
        case 18:
            return [this] { JD_JD(0); };
        case 19:
            return [this] { JD_JDEND(); };
        case 20:
            return [this] { JD_JD_Xiazhu(); };
        case 21:
            return [this] { JD_JD_Mons(); };
        case 22:
            return [this] { JD_JD_Xiuxishi(); };
        case 23:
        case 24:
        case 25:
            // Numbers 23 to 25 become sides 0 to 2.
            return [this, side = *number - 23] { xiazhu1(side); };
        case 26:
        case 27:
        case 28:
            // 26 stakes 10, 27 stakes 100 and 28 stakes 500.
            return [this, stake = std::array{10, 100, 500}[*number - 26]] { xiazhu2(stake); };
        case 29:
            return [this] { JD_MonEnterCell(0); };
        case 30:
            return [this] { JD_MonEnterCell(1); };
        case 31:
            return [this] { JD_Toudu(0); };
        case 32:
            return [this] { JD_Toudu(1); };
        case 33:
            return [this] { showeuip(); };
        case 34:
            return [this] { JD_HunruXXS(); };
        case 35:
            return [this] { JD_JD(1); };
        case 36:
            return [this] { GD_1(); };
        case 37:
            return [this] { GD_2(); };
        case 38:
            return [this] { GD_3(); };
        case 39:
            return [this] { GD_4(); };
        case 40:
            return [this] { GD_5_1(); };
        case 41:
            return [this] { GD_5_2(); };
        case 42:
            return [this] { GD_7(); };
        case 43:
            return [this] { GD_8(); };
        case 44:
            return [this] { GD_9(); };
        case 45:
            return [this] { GD_10(); };
        case 46:
            return [this] { GD_11(); };
        case 47:
            return [this] { GD_12(); };
        default:
            return {};
    }
}

void familyui::closeScene() {
    // Only hides the scene: its text and buttons remain until the next outing replaces them.
    if (changjing) changjing->setActive(false);
}

void familyui::TurnTS(int type) {
    Tsbuzhou.push_back(type);
    // The first three steps look alike whatever was chosen; the route is judged on the fourth.
    if (Tsbuzhou.size() < 4)
        TSnormalshow(text(1281), 1, {button(1265, 0), button(1266, 1)});
    else if (std::vector(Tsbuzhou.begin(), Tsbuzhou.begin() + 4) == std::vector{0, 0, 1, 1})
        TSnormalshow(text(1276), 1, {button(1275, 5)});
    else if (!Familycontrol::Instance->ispianguo)
        TSnormalshow(text(1280), 1, {button(1277, 2), button(1269, 3)});
    else
        TSnormalshow(text(1279), 1, {button(1277, 6), button(1278, 4), button(1269, 3)});
}

// Even unpaid, the guide has led the player astray.
void familyui::TSEVENT_beipian() {
    daycontrol::Instance->useJixu(50);
    Familycontrol::Instance->ispianguo = true;
    TSnormalshow(text(1393), 1, {button(1269, 3)});
}

void familyui::TSEVENT_beipian_nextpay() {
    // If the money is refused, the old buttons stay, so the player can still fight or leave.
    if (!daycontrol::Instance->useJixu(50)) return;
    TSnormalshow(text(1394), 1, {button(1275, 5)});
}

void familyui::TSEVENT_beipian_nextFight() { TSnormalshow(text(1395), 1, {button(1275, 5)}); }

void familyui::TS_blackmarket() {
    // From now on the outing menu offers the market directly. This first visit costs no further
    // energy and skips the decree check, as it does not pass through showEnviron.
    foundBM = true;
    clearTSbtns();
    showblackmarket();
}

void familyui::gotomarket() { showEnviron(1); }

void familyui::fakeTurn1(int type) {
    clearTSbtns();
    Fake1Turn.push_back(type);
    // One step shorter than the cave: three choices, of which only 0, 1, 1 leads on.
    if (Fake1Turn.size() < 3) {
        addText(text(1281));
        return stepbtns(&familyui::fakeTurn1);
    }
    // The row must be there before it is read, as at throws on a missing key. Without it even the
    // right route ends like a wrong one.
    if (Fake1Turn == std::vector{0, 1, 1} && New_tansuo.contains(1)) {
        changebgImage("xiashuidao11");
        return showEnviron3(New_tansuo.at(1), 1);
    }
    addText(text(1406));
    leavebtn();
}

void familyui::showEnviron3(const Strings& miaoshu, int type) {
    if (type == 1)
        addText(cell(miaoshu, 3));
    else
        changeTExt(cell(miaoshu, 3));
    // The reply holds its label and the id of the next row, split at the last ampersand. Each
    // click thus leads through JumpTOdia back to this method, until a reply ends the talk.
    const std::string& reply = cell(miaoshu, 1);
    const size_t at = reply.rfind('&');
    const std::string label = reply.substr(0, at);
    const std::string next = at == std::string::npos ? "" : reply.substr(at + 1);
    clearTSbtns();
    // Compared as text before any parsing: as a number it would be 0 and be looked up as a
    // dialogue.
    if (next == "000") {
        SCTSbtn(
            label, [this] { closeScene(); }, "next");
        return;
    }
    const std::optional<int> id = parseInt(next);
    SCTSbtn(
        label,
        [this, id] {
            // A reply without a readable id closes the scene, so the player is not left with a
            // button that does nothing.
            if (id) return JumpTOdia(*id);
            Log::line("a sewer dialogue leads nowhere");
            closeScene();
        },
        "next");
}

void familyui::JumpTOdia(int id) {
    // The row lives only for this call; showEnviron3 copies what its button needs.
    if (const std::optional<Strings> row = Diacontrol::gettalk(id)) return showEnviron3(*row, 1);
    Log::line("no dialogue " + std::to_string(id));
    closeScene();
}

void familyui::GoBaoting(Object& bt) {
    if (!SubJingli(-5)) return notice(1071);
    if (tansuo) tansuo->setActive(false);
    if (baoting) baoting->setActive(true);
    const size_t shown = std::min<size_t>(news.size(), 10);
    for (size_t i = 0; i < shown; ++i) {
        // Newest first, at most ten: with 12 entries the cards show indexes 11 down to 2.
        const std::string& id = news[news.size() - 1 - i];
        Object* card = instantiate("ui/F_storynote", bt);
        if (!card) return;
        card->name = "news" + std::to_string(i);
        card->require<fnote>().chushi(parseInt(id).value_or(0), Strings{});
    }
}

void familyui::closebt() {
    if (!baoting) return;
    // The cards are made anew on each visit, so those left here would show up twice next time.
    if (Object* list = baoting->find("buttonlist")) list->destroyChildren();
    baoting->setActive(false);
}
