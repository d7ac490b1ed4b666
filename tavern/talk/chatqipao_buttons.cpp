// The answers of a row, four to a page, and the hero price talk.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/factioncontrol.h"
#include "tavern/talk/chatqipao.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// askEventprice enters a bounty in yxsj when the hero names his price, so each is offered to him
// once.
bool quoted(const Hero& hero, const EventPtr& bounty) { return contains(hero.yxsj, EventRef(bounty)); }

// False for an empty board too. It ignores the level test in askPrice, which may therefore still
// find nothing to list.
bool somethingToQuote(const Hero& hero) {
    return std::ranges::any_of(XSEvent::Instance->xsnotsend,
                               [&](const EventPtr& bounty) { return !quoted(hero, bounty); });
}

bool bought(int item) {
    std::vector<int> items;
    SaveStore::loadIfPresent("boughtitem", items);
    return contains(items, item);
}

// Integer division as the rules have it: by zero it comes to nothing.
int over(int a, int b) { return b == 0 ? 0 : a / b; }

}  // namespace

bool chatqipao::takesButton(const std::string&, size_t) const { return true; }

Object* chatqipao::makeButton(const std::string& label, std::function<void(Object&)> press) {
    Object* button = instantiate("UI/chatbtn", object().at("btview"));
    if (!button) return nullptr;
    button->name = "btn" + std::to_string(btnlist.size() + 1);  // So that a script can tell them apart.
    button->at<Text>("Text").text = label;
    Ref<Object> self = button;
    // The press receives the button itself, because heroPpanding has to remove the very one that
    // was used.
    button->require<Button>().onClick.add([self, press] {
        if (self) press(*self);
    });
    btnlist.push_back(button);
    return button;
}

void chatqipao::afterButton() {
    // The first four stay visible. A fifth brings up "next" and is hidden until show4btn turns the
    // page.
    if (btnlist.size() <= kPerPage) return;
    object().at("next").setActive(true);
    if (btnlist.back()) btnlist.back()->setActive(false);
}

// Turns one split entry into a button: "chat&Yes&k1" is labelled "Yes" and answers with "k1", and
// a fourth field adds a cost. Kinds that return early either make no button or make theirs through
// nested calls, which have done the paging already.
void chatqipao::btnsc(const Strings& linshi) {
    const std::string& kind = linshi[0];
    const size_t n = linshi.size();
    if (kind == "chat" && n == 3) {
        makeButton(linshi[1], [this, key = linshi[2]](Object&) { answer(key); });
    } else if (kind == "chat" && n >= 4 && takesButton(kind, n)) {
        const auto cost = parseInt(linshi[3]);
        if (!cost || *cost < 0) return Log::line("a button with a bad cost: " + linshi[3]);
        makeButton(linshi[1], [this, pay = *cost, key = linshi[2]](Object&) {
            // If the cost cannot be met, the answer is not sent and the buttons stay for another
            // choice.
            if (!daycontrol::Instance->useJixu(pay)) return;  // It has told the player.
            answer(key);
        });
    } else if (kind == "BSHOP" && n >= 5 && takesButton(kind, n)) {
        const auto item = parseInt(linshi[1]);
        if (!item) return Log::line("a shop button with a bad item: " + linshi[1]);
        makeButton(linshi[3], [this, id = *item, key = linshi[4]](Object&) {
            if (!bought(id)) return Dispatch(AreaCode::UI, UIEvent::callreminder, text(1474));
            answer(key);
        });
    } else if (kind == "fac" && n >= 3) {
        auto& met = factioncontrol::Instance->metfac;
        const auto known = met.find(linshi[2]);
        // Makes no button: it only moves a listed faction from 0 to 1. An unlisted one, or one
        // with another value, stays as it is.
        if (known == met.end() || known->second != 0) return;
        known->second = 1;
        return;
    } else if (kind == "Pdown" && n == 3) {
        const auto argument = parseInt(linshi[2]);
        // The range matters because heroPchoice derives dialogue ids from the argument.
        if (!argument || *argument < 0 || *argument > 3)
            return Log::line("a haggle button with a bad argument: " + linshi[2]);
        makeButton(linshi[1], [this, type = *argument](Object& button) { heroPchoice(type, button); });
    } else if (kind == "eventP" && n >= 3) {
        // The board may change before the press: hold on to the bounty, not its place.
        const auto index = parseInt(linshi[2]);
        const auto& board = XSEvent::Instance->xsnotsend;
        if (!index || *index < 0 || *index >= count(board)) return Log::line("no bounty " + linshi[2]);
        makeButton(linshi[1], [this, bounty = board[*index]](Object&) { askEventprice(bounty); });
    } else if (kind == "PdownT") {
        btnsc({"askprice", text(122)});
        btnsc({"close", text(2)});
        if (talkinghero) qipaoswich(2, replaced(text(334), "%shuliang", talkinghero->herolv * 100));
        talkingevent = nullptr;
        return;
    } else if (kind == "PdownF") {
        // heroPpanding hides the buttons after a first failed argument, and this brings the
        // remaining ones back. After the second failure islastchoice is false again, so the player
        // gets the choice of another bounty or closing instead.
        object().at("btview").setActive(true);
        if (islastchoice) return;
        btnsc({"askprice", text(122)});
        btnsc({"close", text(123)});
        talkingevent = nullptr;
        return;
    } else if (kind == "askprice" && n >= 2) {
        if (!talkinghero || !somethingToQuote(*talkinghero)) return;
        makeButton(linshi[1], [this](Object&) { dicff.at("askprice")(); });
    } else if (dicff.contains(kind) && n >= 2) {
        makeButton(linshi[1], [this, kind](Object&) { dicff.at(kind)(); });
    } else {
        return Log::line("a button that means nothing: " + kind);
    }
    afterButton();
}

void chatqipao::answer(const std::string& key) {
    // The key goes out before desbtn removes the button whose press holds it.
    Dispatch(AreaCode::story, StoryEvent::returntalk, key);
    desbtn();
}

void chatqipao::desbtn() {
    object().at("btview").destroyChildren();
    btnlist.clear();
    object().at("next").setActive(false);
}

void chatqipao::show4btn() {
    const int n = count(btnlist);
    // The index of the last page: 9 buttons give 9 / 4 = 2, while 8 fill their pages exactly and
    // give 8 / 4 - 1 = 1. Past it, the count wraps to page 0.
    const int last = n % kPerPage != 0 ? n / kPerPage : n / kPerPage - 1;
    if (++btnnum > last) btnnum = 0;
    zhenglibtn(btnnum);
}

void chatqipao::zhenglibtn(int a) {
    for (int i = 0; i < count(btnlist); ++i) {
        // Page 1 shows the indices 4 to 7. Entries whose button is gone are skipped but still take
        // up their place.
        if (btnlist[i]) btnlist[i]->setActive(i >= kPerPage * a && i < kPerPage * (a + 1));
    }
}

void chatqipao::askPrice() {
    if (!talkinghero) return Log::line("nobody to ask a price of");
    tishiqp(text(164));
    desbtn();
    const Hero& hero = *talkinghero;
    const std::map<int, int> prefixes{{GuardEvent::kHunt, 76},
                                      {GuardEvent::kInvestigation, 77},
                                      {GuardEvent::kSpecialHunt, 78},
                                      {GuardEvent::kStageAdvance, 79}};
    bool listed = false;
    for (const EventPtr& bounty : XSEvent::Instance->xsnotsend) {
        if (quoted(hero, bounty)) continue;
        // Integer arithmetic rounds the limit down: for level 10 it is 30 / 4 = 7, so a hero of
        // level 7 is offered the investigation and one of level 6 is not.
        if (bounty->Type == GuardEvent::kInvestigation && hero.herolv < bounty->Monlvl * 3 / 4) continue;
        const auto prefix = prefixes.find(bounty->Type);
        const std::string label = (prefix != prefixes.end() ? text(prefix->second) : "") + bounty->Mon +
                                  "\nlv." + std::to_string(bounty->Monlvl) + " " +
                                  std::to_string(bounty->thisyusuan);
        makeButton(label, [this, bounty](Object&) { askEventprice(bounty); });
        // These buttons do not come from btnsc, so the paging has to be done here.
        afterButton();
        listed = true;
    }
    if (!listed) btnsc({"close", text(2)});
}

void chatqipao::askEventprice(const EventPtr& a) {
    desbtn();
    if (!talkinghero) return;
    if (!contains(XSEvent::Instance->xsnotsend, a)) {
        tishiqp(text(1445));  // Taken, or withdrawn, since it was listed.
        return askPrice();
    }
    Hero& hero = *talkinghero;
    // Recorded on both sides, each time only if absent, so that asking again adds no duplicate.
    if (!quoted(hero, a)) hero.yxsj.push_back(a);
    if (!contains(a->workhero, talkinghero)) a->workhero.push_back(talkinghero);
    // heroPdownTalk and heroPpanding haggle over this bounty; without it they have no price to
    // work on.
    talkingevent = a;
    const std::string pay = std::to_string(hero.getpay(*a));
    // A hero below the bounty's level gets row 10, one at or above it row 20. The filler may
    // capture locals by reference because playFixedRow runs it before returning.
    playFixedRow(hero.herolv < a->Monlvl ? 10 : 20, [&](Strings& row) {
        for (std::string& entry : row) entry = replaced(replaced(entry, "%mon", a->Mon), "%price", pay);
    });
}

void chatqipao::heroPdownTalk() {
    if (!talkinghero || !talkingevent) return Log::line("no price to talk down");
    desbtn();
    // A bounty below the hero's level is not open to haggling; at equal level it still is.
    if (talkingevent->Monlvl < talkinghero->herolv) return playFixedRow(35);
    tishiqp(text(125));
    for (int argument = 0; argument < 4; ++argument)
        btnsc({"Pdown", text(117 + argument), std::to_string(argument)});
}

int chatqipao::argumentChance(int type, const Hero& hero) {
    const Herocontrol& roster = *Herocontrol::Instance;
    switch (type) {
        case 0:
            // With 4 heroes in the two lists and 5 in the city this is (160 - 40) / 4 + 10 = 40. A
            // single hero in the city makes the divisor 0, which over turns into 0, leaving 10.
            return over((count(roster.heronochat) + count(roster.herolining)) * 40 - 40,
                        count(roster.heroincity) - 1) +
                   10;
        case 1:
            return hero.charactor == 1 ? 20 : hero.charactor == 2 ? 30 : 40;
        case 2:
            return hero.charactor == 1 ? 40 : hero.charactor == 2 ? 30 : 20;
        default: {
            if (!hero.yesterdaywork) return 80;
            if (hero.istodaywork) return 10;
            const Eventcontrol& events = *Eventcontrol::Instance;
            const auto strength = events.numdic.find(events.stage());
            const bool known = strength != events.numdic.end() && strength->second;
            // Multiplied before dividing to keep precision: 2 events against a strength of 7 give
            // 80 - 140 / 7 = 60. An unknown strength counts as 0 and leaves the full 80.
            return 80 - over(events.eventnum * 70, known ? strength->second() : 0);
        }
    }
}

void chatqipao::heroPchoice(int type, Object& btn) {
    if (!talkinghero || !talkingevent) return Log::line("no price to talk down");
    // Each argument has its own pair of rows: argument 2 plays row 33 on success and 43 on
    // failure.
    heroPpanding(argumentChance(type, *talkinghero), 31 + type, 41 + type, btn);
}

// Needs talkinghero to be set, which heroPchoice checks. The player sees the chance before the
// draw, and a chance of 0 or less cannot win.
void chatqipao::heroPpanding(int jl, int winid, int loseid, Object& btn) {
    tishiqp(replaced(text(124), "%jilv", jl));
    if (Random::range(0, 100) < jl) {
        desbtn();
        if (talkingevent) talkinghero->yxnoextra.push_back(talkingevent);
        playFixedRow(winid);
        islastchoice = false;
        return;
    }
    // islastchoice marks that one argument has failed. The first failure removes only the used
    // button and hides the others while the reply plays; the second removes them all and clears
    // the mark.
    if (std::exchange(islastchoice, false)) {
        desbtn();
    } else {
        // Taken off the list before it is destroyed, so that the paging no longer counts it.
        std::erase(btnlist, Ref<Object>(&btn));
        btn.destroy();
        object().at("btview").setActive(false);
        islastchoice = true;
    }
    playFixedRow(loseid);
}
