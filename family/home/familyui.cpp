/*
 * Runs one evening at home, from the event that opens it to the save that closes it. The opening
 * handler rebuilds the screen: it places the heroes, fills the family cards, empties the note area
 * and then adds cards for food, energy, prices, debt, sickness and events. That note area is
 * shared state, since ending the day counts the cards still open in it. Ending the day feeds the
 * family, records a report, resets the counters and starts a delayed coroutine that saves and
 * leaves. Familycontrol's instance must exist before the evening opens.
 */
#include "family/home/familyui.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/postcontrol.h"
#include "family/home/Familycontrol.h"
#include "family/home/fmember.h"
#include "family/home/fnote.h"
#include "heroes/Hero_topcontrol.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/SingleNPC.h"

using namespace platform;

REGISTER_BEHAVIOUR(familyui);

namespace {

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}

}  // namespace

void familyui::fields(Fields& f) {
    f("jixuBgtext", jixuBgtext);
    f("foodBgtext", foodBgtext);
    f("shouyiBgtext", shouyiBgtext);
    f("jingliBgtext", jingliBgtext);
    f("foodtext", foodtext);
    f("shouyitext", shouyitext);
    f("jinglitext", jinglitext);
    f("members", members);
    f("notes", notes);
    f("notechuli", notechuli);
    f("noteclose", noteclose);
    f("exit", exit);
    f("tansuo", tansuo);
    f("changjing", changjing);
    f("baoting", baoting);
    f("TansuoText", TansuoText);
    f("BM_view", BM_view);
    f("Itemminder", Itemminder);
}

void familyui::onCreate() {
    Instance = this;
    Bind({FamilyEvent::chushihua, UIEvent::dianFnote});
    foundBM = false;
    Juedoushi.clear();
    // The index in Juedoushi is the slot, and the arena looks duelists up by it, so the list is
    // emptied first and filled in slot order. These three take names 0 to 2; replacements after a
    // death take 3 to 5.
    for (int slot = 0; slot < 3; ++slot) Juedoushi.push_back(newDuelist(slot, slot));
    // Stored at level - 1: level 3 sits at index 2 as {175, 3, 3, 13}, so item 3 weakens it and
    // item 13 strengthens it.
    for (int level = 1; level <= 6; ++level) ALLmonster[level - 1] = {172 + level, level, level, 10 + level};
}

void familyui::onStart() {
    // Labels and buttons are optional here: one that the scene lacks is passed over and the rest
    // are still set up.
    for (const auto& [label, id] :
         {std::pair(jixuBgtext, 7), {foodBgtext, 39}, {shouyiBgtext, 38}, {jingliBgtext, 71}})
        if (label) label->text = gamedata::getuitext(id);
    if (exit)
        if (auto* button = exit->get<Button>()) button->onClick.add([this] { endtheday(); });
    if (Object* close = tansuo ? tansuo->find("close") : nullptr)
        if (auto* button = close->get<Button>()) button->onClick.add([this] { closetansuo(); });
    if (Object* close = changjing ? changjing->find("view/items/close") : nullptr)
        if (auto* button = close->get<Button>()) button->onClick.add([this] { guanbiBM(); });
    if (Object* close = Itemminder ? Itemminder->find("close") : nullptr)
        if (auto* button = close->get<Button>()) button->onClick.add([this] { GuanbiMinder(); });
    if (Object* close = notechuli ? notechuli->find("closeonly") : nullptr)
        if (auto* button = close->get<Button>()) button->onClick.add([this] { closeonly(); });
}

void familyui::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case FamilyEvent::chushihua:
            return chushihua();
        case UIEvent::dianFnote:
            if (const Strings* note = message.as<Strings>(eventCode)) opennote(*note);
            return;
        default:
            return;
    }
}

void familyui::chushihua() {
    Familycontrol& family = *Familycontrol::Instance;
    const int fed = 10 * family.fanum;
    if (exit) exit->setActive(true);
    placeHeroes();
    scmember();
    // Old cards go before the first new one is made; done any later, this would also wipe notes of
    // the new evening.
    if (notes) notes->destroyChildren();
    foodchange(0);
    if (founddoor == 6) founddoor = 5;
    scGDstory(15, "%shuliang", std::to_string(fed));
    if (gamedata::day == 1) scGDstory(16, "%shuliang", std::to_string(fed));
    const int gain = Random::inclusive(30, 44);
    family.jinglichange(gain);
    scGDstory(12, "%shuliang", std::to_string(gain));
    if (shouyitext) shouyitext->text = std::to_string(gamedata::day);
    if (gamedata::day >= 2) movePrice();
    if (!family.heritagedic.empty()) {
        int income = 0;
        for (const auto& [daily, unused] : family.heritagedic) income += daily;
        daycontrol::Instance->jixuchange(income);
        scGDstory(6, "%shuliang", std::to_string(income));
    }
    for (const auto& [mark, member] : family.allmembers)
        if (member->issick) scGDstory(mark == "wife" ? 8 : 9, member, "%post", member->post);
    // Interest is a tenth of the debt, and the division truncates toward zero: -257 gives -25,
    // shown on the note as 25 and then charged. The threshold keeps a debt of 10 or less free of
    // interest.
    if (gamedata::jixu < -10) {
        const int interest = gamedata::jixu / 10;
        scGDstory(13, "%shuliang", std::to_string(-interest));
        daycontrol::Instance->jixuchange(interest);
    }
    if (gamedata::day == 1) scGDstory(14);
    Object* kiosk = tansuo ? tansuo->find("buttonlist/Baoting/bg/des") : nullptr;
    if (kiosk) kiosk->require<Text>().text = gamedata::getuitext(1370);
    // Else the market's prices would drift on the first visit of the run only.
    showedheishi = false;
    for (const auto& [id, value] : family.todaySJstory) {
        Log::line("生成随机事件" + std::to_string(id));
        const Strings* row = findRow(gamedata::familystory, id);
        // A row with "7" in column 3 is kiosk news: its id is kept in news and it gets no card.
        if (row && cell(*row, 3) == "7") {
            news.push_back(std::to_string(id));
            if (kiosk) kiosk->require<Text>().text = gamedata::getuitext(1371);
            continue;
        }
        // The two food reports carry a placeholder and its value, as endtheday writes them. With
        // fewer than two values they fall through to the generic card.
        if ((id == 3 || id == 4) && value.size() >= 2)
            scGDstory(id, value[0], value[1]);
        else if (Object* card = notes ? instantiate("ui/F_storynote", *notes) : nullptr) {
            card->name = "note" + std::to_string(id);
            card->require<fnote>().chushi(id, value);
        }
    }
    // Emptied once shown, or the same events would come back next evening.
    family.todaySJstory.clear();
}

void familyui::placeHeroes() {
    if (!Heroinstl::Instance) return;
    for (Object* figure : Heroinstl::Instance->object().children()) {
        figure->position = Heroinstl::heroplace();
        figure->rotation = {0, static_cast<float>(Random::inclusive(140, 239)), 0};
        SingleNPC* npc = figure->get<SingleNPC>();
        // Hero_topcontrol is told about a dead hero while the figure still exists, so this call
        // must stay ahead of destroy.
        if (npc && npc->movetype == MoveType::die) {
            if (Hero_topcontrol::Instance) Hero_topcontrol::Instance->Xiaohui(*figure);
            figure->destroy();
        } else if (npc) {
            npc->changetypestay();
        }
    }
}

// Named by its note, so that a script can tell the cards apart.
Object* familyui::newCard(int sjnum) {
    Object* card = notes ? instantiate("ui/F_storynote", *notes) : nullptr;
    Log::line("生成家庭事件" + std::to_string(sjnum));
    if (card) card->name = "note" + std::to_string(sjnum);
    return card;
}

void familyui::scmember() {
    if (!members) return;
    Familycontrol& family = *Familycontrol::Instance;
    std::vector<MemberPtr> shown;
    // The order of the cards comes from this list, not from the map. Absent relatives leave no
    // gap: without a wife, child0 takes the first card.
    for (const char* mark : {"wife", "child0", "child1", "child2"})
        if (const auto found = family.allmembers.find(mark); found != family.allmembers.end())
            shown.push_back(found->second);
    const std::vector<Object*> cards = members->children();
    for (size_t i = 0; i < cards.size() && i < 3; ++i) {
        // A childless family leaves the children's places empty.
        cards[i]->setActive(i < shown.size());
        if (i >= shown.size()) continue;
        fmember& card = cards[i]->require<fmember>();
        card.thismb = shown[i];
        card.gengxinall(*shown[i]);
    }
}

// Takes a signed change; 0 just refreshes the label, which is how chushihua uses it.
void familyui::foodchange(int num) {
    gamedata::foodnum += num;
    if (foodtext) foodtext->text = std::to_string(gamedata::foodnum);
}

fnote* familyui::scGDstory(int sjnum) {
    Object* card = newCard(sjnum);
    if (!card) return nullptr;
    fnote& note = card->require<fnote>();
    note.chushi(sjnum, Strings{});
    return &note;
}

fnote* familyui::scGDstory(int sjnum, const std::string& needtihuan, const std::string& tihuan) {
    Object* card = newCard(sjnum);
    if (!card) return nullptr;
    fnote& note = card->require<fnote>();
    note.chushi(sjnum, needtihuan, tihuan);
    return &note;
}

fnote* familyui::scGDstory(int sjnum, const MemberPtr& ff, const std::string& needtihuan,
                           const std::string& tihuan) {
    Object* card = newCard(sjnum);
    if (!card) return nullptr;
    fnote& note = card->require<fnote>();
    // The member is set before chushi, so that the card already has it while its text is being
    // filled in.
    note.thismb = ff;
    note.chushi(sjnum, needtihuan, tihuan);
    return &note;
}

void familyui::movePrice() {
    Familycontrol& family = *Familycontrol::Instance;
    // A price change already made elsewhere uses up the evening's move: the flag is cleared, note
    // 5027 appears and no draw takes place.
    if (family.haspricechange) {
        family.haspricechange = false;
        scGDstory(5027);
        return;
    }
    // Out of 100: 20 raise the price by 0.1 or 0.2, 70 lower it, and the last 10 leave it alone
    // without a note. The fall is 0.2 to 0.4 through day 7 and 0.4 to 0.6 afterwards.
    const int t = Random::inclusive(1, 100);
    if (t <= 20) {
        gamedata::foodprice += static_cast<float>(Random::inclusive(1, 2)) / 10;
        scGDstory(11);
    } else if (t <= 90) {
        const int u = gamedata::day <= 7 ? Random::inclusive(2, 4) : Random::inclusive(4, 6);
        gamedata::foodprice -= static_cast<float>(u) / 10;
        scGDstory(10);
    }
}

// The argument is a signed change, so a cost is passed as a negative number. With 30 energy, -30
// succeeds and leaves 0, while -31 returns false and changes nothing.
bool familyui::SubJingli(int a) {
    Familycontrol& family = *Familycontrol::Instance;
    if (family.jingli + a < 0) return false;
    family.jinglichange(a);
    return true;
}

// True when at most one note can still be clicked, so a single open note doesn't hold up the day.
// A screen without a note area also passes.
bool familyui::xunhuanpanding() {
    int open = 0;
    if (notes)
        for (Object* card : notes->children())
            if (fnote* note = card->get<fnote>(); note && note->clickable()) ++open;
    return open < 2;
}

void familyui::endtheday() {
    New_tansuo.clear();
    // Both conditions must fail to keep the player home: with 1 of 3 notes handled, two open cards
    // bring up notice 203, but one open card lets the day end.
    if (todaychuli < needchuli && !xunhuanpanding()) return notice(203);
    Familycontrol& family = *Familycontrol::Instance;
    // Hidden now so that a second press can't end the day twice; chushihua shows it again.
    if (exit) exit->setActive(false);
    family.eat();
    // Must follow eat, which the report describes. For fanum 3, eating 29 gives report 3 and
    // eating 30 gives report 4.
    const int report = family.foodeaten < 10 * family.fanum ? 3 : 4;
    family.addnote(report, {"%shuliang", std::to_string(family.foodeaten)});
    todaychuli = needchuli = 0;
    // When the run is over, the home is not left and nothing is saved from here.
    if (isend) return;
    postcontrol::Instance->leavehome1();
    daycontrol::playyinxiao();
    // Today's price becomes the previous one before the next day can change it.
    for (auto& [item, price] : family.itemlatprice) price[1] = price[0];
    run(closeandsave());
}

// Second half of leaving: leavehome1 has already run, and leavehome2 waits until the save and
// close events are out. The two seconds count on the real clock.
Sequence familyui::closeandsave() {
    co_await wait(2, Clock::Real);
    Dispatch(AreaCode::UI, UIEvent::savefile, 9);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    object().position = {0, 9000, 0};
    postcontrol::Instance->leavehome2();
}

void familyui::closetansuo() {
    if (tansuo) tansuo->setActive(false);
}
