/*
 * Fills the page for one hero and turns his notes into rows, some of them clickable. open reads
 * each note's leading number, and requestOf pairs it with the method that puts up the matching
 * dialog. Such a method calls startMinder to show the text and clear the old buttons, then SCbtn
 * for each answer. Answers that settle the matter end in close, which deals with row, note and
 * dialog together; cancel only hides the dialog, so the note can be opened again. Hero, note and
 * row travel by value in a Request, independent of nowhero.
 */
#include "heroes/screens/hero_detail.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/events/GuardEvent.h"
#include "tavern/floor/Heroinstl.h"

using namespace platform;

REGISTER_BEHAVIOUR(hero_detail);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

void say(int id) { MsgCenter::Dispatch(AreaCode::UI, UIEvent::callreminder, text(id)); }

void raiseStats(Hero& hero, int by) {
    hero.ATK += by;
    hero.DEF += by;
    hero.SAN += by;
}

}  // namespace

void hero_detail::fields(Fields& f) {
    f("tname", tname);
    f("level", level);
    f("chara", chara);
    f("manyi", manyi);
    f("money", money);
    f("headicon", headicon);
    f("view", view);
    f("choiceminder", choiceminder);
}

void hero_detail::onCreate() {
    if (choiceminder) btns = choiceminder->find("btns");
    Object& panel = object();
    panel.at<Button>("changename").onClick.add([this] {
        Dispatch(AreaCode::UI, UIEvent::changeheroname, &object());
    });
    panel.at<Button>("gocheck").onClick.add([this] { gocheck(); });
    panel.at<Button>("giveitem").onClick.add([this] {
        if (nowhero) Dispatch(AreaCode::UI, UIEvent::showgiveitem, nowhero);
    });
    panel.at<Button>("close").onClick.add([this] { closethis(); });
}

void hero_detail::open(const HeroPtr& hh) {
    // Hidden at once: they are destroyed only when the frame ends, and must not be answered meanwhile.
    for (Object* old : view ? view->children() : std::vector<Object*>{}) {
        old->setActive(false);
        old->destroy();
    }
    if (choiceminder) choiceminder->setActive(false);
    nowhero = hh;
    const Hero& hero = *hh;
    if (tname) tname->text = hero.name;
    if (level) level->text = "LV " + std::to_string(hero.herolv);
    if (chara) chara->text = Heroinstl::chastring(hero.charactor);
    if (manyi) manyi->text = text(15) + " " + std::to_string(hero.satisfy);
    if (money) money->text = std::to_string(hero.money) + text(12);
    if (headicon) headicon->sprite = hero.headicon;

    for (const Hero::Note& note : hero.hero_history) {
        const Strings& entry = *note;
        // The text sits at index 1, and the answer methods read it again unchecked, so a shorter
        // note must never get a row.
        if (entry.size() < 2) continue;
        const std::optional<int> type = parseInt(entry[0]);
        if (type == 30) continue;
        if (type == 0 || type == 10) {
            row("ui/HeroDetail_nochice", entry[1]);
            continue;
        }
        Object* choice = row("ui/HeroDetail_chice", entry[1]);
        if (!choice) continue;
        // A number that does not parse becomes -1, which requestOf does not know, so the row
        // appears but does nothing when clicked.
        if (auto action = requestOf(type.value_or(-1), {hh, note, choice})) {
            choice->require<Button>().onClick.add(std::move(action));
        }
        if (type == 9) row("ui/HeroDetail_nochice", entry[1]);
    }
}

Object* hero_detail::row(const std::string& lujing, const std::string& des) {
    if (!view) return nullptr;
    Object* line = instantiate(lujing, *view);
    if (line) line->at<Text>("Text").text = des;
    return line;
}

std::function<void()> hero_detail::requestOf(int type, const Request& request) {
    void (hero_detail::*answer)(const Request&) = nullptr;
    switch (type) {
        case 2:
            answer = &hero_detail::vacation;
            break;
        case 3:
            answer = &hero_detail::hunt;
            break;
        case 4:
            answer = &hero_detail::poision;
            break;
        case 5:
            answer = &hero_detail::debt;
            break;
        case 6:
            answer = &hero_detail::reward;
            break;
        case 7:
            answer = &hero_detail::remark;
            break;
        case 8:
            answer = &hero_detail::complaint;
            break;
        default:
            return nullptr;
    }
    // The request is copied into the listener, and its row is tested at each click: once the row
    // is gone, a late click changes nothing.
    return [this, answer, request] {
        if (request.row) (this->*answer)(request);
    };
}

void hero_detail::closethis() {
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    if (choiceminder) choiceminder->setActive(false);
    object().setActive(false);
}

void hero_detail::gocheck() {
    // Kept in a local so that nothing set off by closethis can change which hero is sent.
    const HeroPtr hero = nowhero;
    closethis();
    if (hero) Dispatch(AreaCode::hero, HeroEvent::hero_cheakboard, hero);
    say(1078);
}

void hero_detail::startMinder(const std::string& aa) {
    if (!choiceminder) return;
    choiceminder->setActive(true);
    choiceminder->at<Text>("des").text = aa;
    if (btns) btns->destroyChildren();
}

void hero_detail::SCbtn(std::function<void()> action, const std::string& des) {
    if (!btns) return;
    Object* button = instantiate("ui/whitebtn_long", *btns);
    if (!button) return;
    button->at<Text>("Text").text = des;
    button->require<Button>().onClick.add(std::move(action));
}

void hero_detail::cancel() {
    if (choiceminder) choiceminder->setActive(false);
}

void hero_detail::scnochoice(const std::string& des) { row("ui/HeroDetail_nochice", des); }

void hero_detail::close(const Request& request) {
    if (request.row) request.row->destroy();
    request.hero->removve(request.note);
    cancel();
}

// Settles a request at the price of n satisfaction. A hero with less is left as he is, with the
// dialog still open: for n of 25, a satisfaction of 24 is turned down and 25 goes through.
void hero_detail::Finish(const Request& request, int n) {
    if (request.hero->satisfy < n) return say(1015);
    Herocontrol::Instance->manyichange(request.hero, -n);
    close(request);
}

// Three ways out: put it off, grant the rest, or pay 25 satisfaction through Finish. Only the last
// has a condition to meet.
void hero_detail::vacation(const Request& request) {
    startMinder((*request.note)[1]);
    SCbtn([this] { cancel(); }, text(1));
    SCbtn(
        [this, request] {
            // The day's end sends those with this note to rest.
            request.hero->AddHistory(9, text(1022));
            request.hero->AddHistory(Hero::kPlainNote, text(1022));
            close(request);
        },
        text(1017));
    SCbtn([this, request] { Finish(request, 25); }, replaced(text(1019), "%shuliang", "25"));
}

void hero_detail::hunt(const Request& request) {
    const Strings& entry = *request.note;
    // A missing or non-numeric third field leaves id empty, which counts as not on the board, so
    // no dialog opens and the note stays.
    const std::optional<int> id = entry.size() > 2 ? parseInt(entry[2]) : std::nullopt;
    const auto& posted = XSEvent::Instance->xsnotsend;
    const bool onBoard =
        id && std::ranges::any_of(posted, [&](const EventPtr& bounty) { return bounty->Id == *id; });
    if (!onBoard) return say(1020);
    startMinder(entry[1]);
    SCbtn([this] { cancel(); }, text(1));
    SCbtn([this, request] { Finish(request, 20); }, text(1034));
}

void hero_detail::poision(const Request& request) {
    startMinder((*request.note)[1]);
    // The flag tells which of the two answers was clicked. An evil hero drinks on true and
    // abstains on false; any other drinks on false, and on true the request just closes.
    const auto answer = [this, request](bool first) {
        Hero& hero = *request.hero;
        const bool evil = hero.charactor == 1;
        // The evil ones do the opposite of what they are told.
        if (first && evil) {
            hero.AddHistory(Hero::kPlainNote, text(1028));
            scnochoice(text(1028));
            drink(request);
        } else if (!first && evil) {
            hero.AddHistory(Hero::kPlainNote, text(1029));
            scnochoice(text(1029));
        } else if (!first) {
            drink(request);
        }
        close(request);
    };
    SCbtn([answer] { answer(true); }, text(1023));
    SCbtn([answer] { answer(false); }, text(1024));
}

void hero_detail::drink(const Request& request) {
    Hero& hero = *request.hero;
    // Draws 1 to 10, and 1 to 7 succeed: seven chances in ten. Success adds one to each of ATK,
    // DEF and SAN; failure leaves all three alone and differs only in the text recorded.
    const bool works = Random::inclusive(1, 10) <= 7;
    if (works) raiseStats(hero, 1);
    const std::string outcome = text(works ? 1026 : 1027);
    hero.AddHistory(Hero::kPlainNote, outcome);
    scnochoice(outcome);
}

void hero_detail::debt(const Request& request) {
    // Someone may have paid it since the note was written.
    const auto paidAlready = [this, request] {
        // A debt is money below zero, so a balance of zero already counts as paid and the request
        // is closed.
        if (request.hero->money < 0) return false;
        say(1032);
        close(request);
        return true;
    };
    if (paidAlready()) return;
    startMinder((*request.note)[1]);
    SCbtn([this] { cancel(); }, text(1));
    SCbtn(
        [this, request, paidAlready] {
            // Checked again because the balance may have changed while the dialog was open. The
            // minus turns a balance of -40 into a charge of 40; if useJixu returns false, the
            // debt, the note and the dialog all remain.
            if (paidAlready() || !daycontrol::Instance->useJixu(-request.hero->money)) return;
            say(1031);
            Herocontrol::Instance->manyichange(request.hero, 30);
            request.hero->money = 0;
            close(request);
        },
        text(1030));
}

void hero_detail::reward(const Request& request) {
    startMinder((*request.note)[1]);
    for (int choice = 0; choice < 3; ++choice) {
        SCbtn(
            [this, request, choice] {
                // Choice 0 suits the good, 1 the neutral and 2 the evil.
                const bool suits = request.hero->charactor == 3 - choice;
                // Applied to each of ATK, DEF and SAN, so a fitting choice brings 12 points in all
                // and any other 6.
                raiseStats(*request.hero, suits ? 4 : 2);
                say(suits ? 1035 : 1036);
                close(request);
            },
            text(1037 + choice));
    }
}

// Nothing here calls close, so the remark stays on the page and can be read again.
void hero_detail::remark(const Request& request) {
    startMinder((*request.note)[1]);
    SCbtn([this] { cancel(); }, text(1));
}

void hero_detail::complaint(const Request& request) {
    Hero& hero = *request.hero;
    // Heard once, he complains no more today or later.
    if (!contains(hero.historycompleted, static_cast<int>(Hero::kGrumbleNote)))
        hero.historycompleted.push_back(Hero::kGrumbleNote);
    startMinder((*request.note)[1]);
    // Worked out once for both the label and the charge, so the two agree: level 3 gives 60.
    const int fee = 20 * hero.herolv;
    const auto settle = [this, request, fee](bool pay) {
        // A failed payment returns before close, so the dialog stays and another answer can be
        // picked.
        if (pay && !daycontrol::Instance->useJixu(fee)) return;
        const int character = request.hero->charactor;
        // Reputation drops by 2 when a good hero is paid or an evil one is refused; with a neutral
        // hero either answer is free of that loss.
        if ((pay && character == 3) || (!pay && character == 1)) {
            say(1045);
            daycontrol::Instance->mingshengchange(-2);
        } else {
            say(1044);
        }
        close(request);
    };
    SCbtn([this] { cancel(); }, text(1));
    SCbtn([settle] { settle(true); }, replaced(text(1042), "%shuliang", fee));
    SCbtn([settle] { settle(false); }, text(1043));
}
