// The panels that frame a day: the trip home, the day result, the ending, the new day, an event at the
// counter, and the item panels.
#include "core/day/daycontrol.h"
#include "core/day/dayhero.h"
#include "core/day/dayresult.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/hud/postcontrol.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "heroes/Herocontrol.h"
#include "heroes/screens/hero_detail.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/board/XSEvent.h"
#include "quests/board/dragbianqian.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail.h"
#include "quests/party/partypanel.h"
#include "story/endings/endButterfly.h"
#include "story/runtime/storycontrol.h"
#include "tavern/talk/chatqipao.h"

using namespace platform;

namespace {

// Compares the pointers, so another event with the same contents does not count as being on the
// board.
bool onTheBoard(Object& hud, const EventPtr& bounty) {
    for (const Object* card : hud.at("prepare/chatbg/notes").children()) {
        const auto* note = card->get<dragbianqian>();
        if (note && note->thisbQ == bounty) return true;
    }
    return false;
}

}  // namespace

void panelcontrol::goHome() {
    postcontrol::Instance->gohome();
    // The home waits out of sight until it slides in, and gives the pause back as it leaves (familyui).
    pause(object().at("home"));
    changebgm(1);
    tween::after(*this, 2, [this] { object().at("home").position = {}; }).clock(Clock::Real);
    tween::after(*this, 2, [] { Dispatch(AreaCode::UI, FamilyEvent::chushihua, 0); }).clock(Clock::Real);
}

void panelcontrol::showDayResult() {
    Herocontrol::Instance->newhero();
    Object& panel = object().at("dayresult");
    panel.setActive(true);
    pause(panel);
    panel.require<dayresult>().gengxin();
    dayhero& applicants = panel.require<dayhero>();
    // A new list rather than a cleared one: nothing carries over from an earlier day result, and
    // whoever still shares the old list keeps it unchanged.
    applicants.acchero = std::make_shared<Heroes>();
    applicants.cardsc();
}

void panelcontrol::showEnding(int n) {
    Object& panel = object().at("end");
    panel.setActive(true);
    pause(panel);
    // The run is over: the menu must not offer to continue it.
    savecontrol::Instance->setNewTurn(true);
    Text& title = panel.at<Text>("textview/title");
    Text& content = panel.at<Text>("textview/content");
    const Strings* row = findRow(gamedata::end, n);
    // Without its row the panel would keep old texts and offer no way on.
    if (!row) Log::line("no ending row for " + std::to_string(n));
    title.text = row ? cell(*row, 1) : "";
    content.text = row ? cell(*row, 2) : "";
    endButterfly& award = panel.require<endButterfly>();
    // Looks for n in the lists held as the values of storyend; the keys play no part. The result
    // decides which set of buttons the panel offers.
    const bool mainLine = std::ranges::any_of(storycontrol::storyend,
                                              [n](const auto& main) { return contains(main.second, n); });
    // Without its row too, so that the panel still offers a way on.
    if (mainLine)
        award.Showbtf_zhuxian(n);
    else
        award.showbtf_normal();
}

void panelcontrol::daystart() {
    // find(): the party panel comes with the party.
    for (const char* panel : {"biandui", "xsresult", "dayover", "dayresult", "prepare", "chat", "end", "imp",
                              "herocall", "npcview"})
        if (Object* shown = object().find(panel)) shown->setActive(false);
    if (npccamera) npccamera->setActive(false);
}

void panelcontrol::newDay() {
    // Closes yesterday's panels first, so that what is switched on below stays visible.
    daystart();
    changebgm(0);
    kasicishu = 0;
    if (Object* bar = object().find("tutorialstep"); bar && daycontrol::Instance->istutorial)
        bar->setActive(true);

    Eventcontrol& events = *Eventcontrol::Instance;
    // jieduan is the position in jinjielist. It can lie outside the list, below zero included, so
    // it is checked again before it is used as an index.
    if (events.jieduan < count(events.jinjielist)) events.jjjishu();
    if (!events.nojj) {
        // An advance still pending in jinjieon is kept, and a new one is taken from the list when
        // there is none. With jieduan at 2, five stages in the list and nothing pending,
        // jinjielist[2] is added.
        if (events.jinjieon.empty() && events.jieduan >= 0 && events.jieduan < count(events.jinjielist))
            events.jinjieon.push_back(events.jinjielist[events.jieduan]);
        if (!events.jinjieon.empty()) {
            const EventPtr advance = events.jinjieon.front();
            // An advance that is still unsent or already pinned to the board is not mailed again;
            // otherwise a day's start would add a second note for the same bounty.
            if (contains(XSEvent::Instance->xsnotsend, advance) || onTheBoard(object(), advance)) {
                XSEvent::Instance->gethero();
            } else {
                daycontrol::Instance->zfyusuanadd(*advance);
                Dispatch(AreaCode::UI, UIEvent::mailadd, Strings{"event", std::to_string(advance->Id)});
            }
        }
    }

    if (!Herocontrol::Instance->herocanbuy.empty()) object().at("buyhero/new").setActive(true);
}

// An investigation opens as a conversation, while the other types are announced by a note. The
// event must not be null, as it is dereferenced straight away.
void panelcontrol::Eventchuli(const EventPtr& eevent) {
    GuardEvent& event = *eevent;
    if (event.Type == GuardEvent::kInvestigation) {
        object().at("chat").setActive(true);
        // The panel is given its event before the talk starts, so the conversation already has the
        // investigation it belongs to.
        object().at<chatqipao>("chat").thisdc = eevent;
        return storycontrol::chatchuli(event.talk, event.storynameid);
    }
    // The budget follows from the level for these two types; other types keep the thisyusuan they
    // came with.
    if (event.Type == GuardEvent::kHunt || event.Type == GuardEvent::kStageAdvance)
        event.thisyusuan = daycontrol::addrule(event.Monlvl);
    themail::Instance->showtip({Strings{"event", std::to_string(event.Id)}});
}

// Rebuilds the list of gifts that suit this hero, with a button on each entry that hands the item
// over. The hero's detail screen is closed first if it is open.
void panelcontrol::giveItems(const HeroPtr& hero) {
    if (Object* detail = object().find("hero_detail"); detail && detail->activeSelf())
        detail->require<hero_detail>().closethis();
    Object& chooser = object().at("itemstore/chooseitem");
    chooser.setActive(true);
    Object& view = chooser.at("Image/view");
    // Hidden at once: they go only at the end of the frame, and a second click must not give twice.
    for (Object* old : view.children()) {
        old->setActive(false);
        old->destroy();
    }
    Familycontrol& family = *Familycontrol::Instance;
    // One match is enough: the item is listed under the hero's charactor or under his occupation.
    // A key without a list counts as no match.
    const auto suits = [&family, &hero](int id) {
        const auto listed = [id](const std::map<int, std::vector<int>>& gifts, int key) {
            const auto found = gifts.find(key);
            return found != gifts.end() && contains(found->second, id);
        };
        return listed(family.hero_Xingeitem, hero->charactor) ||
               listed(family.hero_zhiyeitem, hero->occupation);
    };
    bool offered = false;
    for (const auto& [id, held] : family.allplayeritem) {
        if (!suits(id)) continue;
        Object* entry = instantiate("ui/Hero_Item", view);
        if (!entry) continue;
        // Set after the entry exists, so the "des" text also appears when items suit the hero but
        // none of their entries could be created.
        offered = true;
        entry->name = "item" + std::to_string(id);
        const Strings row = itemRow(id);
        // The first number held for an item is the count shown, so its vector must not be empty.
        entry->require<Text>().text =
            cell(row, 1) + " " + gamedata::getuitext(1199) + std::to_string(held[0]);
        entry->at<Text>("tips/des").text = cell(row, 2);
        // The hero pointer and the id are copied into the handler, which runs long after this call
        // and its loop variables are gone.
        entry->at<Button>("give").onClick.add(
            [hero, item = id] { Familycontrol::Instance->useHitem(hero, item); });
    }
    chooser.at("des").setActive(!offered);
}

void panelcontrol::closeitemchoose() { object().at("itemstore/chooseitem").setActive(false); }

void panelcontrol::openitemstore() {
    Object& store = object().at("itemstore/showitem");
    store.setActive(true);
    pause(store);
    Object& view = store.at("storeview");
    view.destroyChildren();
    const auto& bag = Familycontrol::Instance->allplayeritem;
    store.at("des").setActive(bag.empty());
    for (const auto& [id, held] : bag) {
        // Id 1000 is still listed and 1001 is skipped, but 9999 passes despite being above the
        // limit.
        if (id > 1000 && id != 9999) continue;  // Rods and baits are kept elsewhere.
        Object* entry = instantiate("ui/Itemstore_item", view);
        if (!entry) continue;
        const std::string counted = " " + gamedata::getuitext(1199) + std::to_string(held[0]);
        // This item takes its name from the interface texts and skips the black market row, so its
        // entry keeps the prefab's own description.
        if (id == 9999) {
            entry->require<Text>().text = gamedata::getuitext(1567) + counted;
            continue;
        }
        const Strings row = itemRow(id);
        entry->require<Text>().text = cell(row, 1) + counted;
        entry->at<Text>("tips/des").text = cell(row, 2);
    }
}

void panelcontrol::Closeitemstore() { object().at("itemstore/showitem").setActive(false); }

// The item's row of the black market, as the home names it.
Strings panelcontrol::itemRow(int id) {
    // The cast turns a negative row into a huge number, so the single comparison below covers both
    // ends: -1 gives an empty row instead of a read before the table.
    const size_t row = static_cast<size_t>(familyui::getitemname(id));
    return row < gamedata::blackmarket.size() ? gamedata::blackmarket[row] : Strings{};
}

// Hands over from the party panel to the hero's detail screen: the detail is requested first, then
// the party panel hides itself.
void panelcontrol::opendetailclosebiandui(const HeroPtr& thishero, partypanel& bbd) {
    Dispatch(AreaCode::UI, UIEvent::openHdetail, thishero);
    bbd.yincang();
}
