/*
 * Drives one bounty's card through two states, waiting and travelling, with the button's enabled
 * flag as the record of which it is. While waiting, a countdown sequence refreshes the price, time
 * and agreement labels; when a party takes the bounty, a progress sequence fills the mask instead,
 * and a loss turns the card back. Both read the bounty's own clocks, so they can be restarted at
 * any point. thisxs must be set before qidong(), and the old sequence is stopped before a new one
 * runs.
 */
#include "quests/board/mainxushang.h"

#include "core/ground/gamedata.h"
#include "platform/base/strings.h"
#include "platform/scene/behaviour_types.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"

using namespace platform;

REGISTER_BEHAVIOUR(mainxushang);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// The fraction is cut towards zero: 60 - 12.5 gives 47, and half a second overdue still gives 0,
// so the countdown ends only a full second past the limit.
int secondsLeft(const GuardEvent& e) { return static_cast<int>(e.boomcd - e.boomtime); }

}  // namespace

void mainxushang::onCreate() {
    Object& card = object();
    time = &card.at<Text>("time");
    hero = &card.at<Text>("hero");
    CDchangemoney = &card.at<Text>("tips/des");
    image = &card.at<Image>("mask");
    image->fillAmount = 0;
    button_ = &card.require<Button>();
    button_->onClick.add([this] { onclick(); });
    Bind(
        {EventEvent::gotask, UIEvent::herochat, EventEvent::boomevent, UIEvent::xsdestroy, EventEvent::lose});
}

void mainxushang::Execute(int eventCode, const Message& message) {
    // herochat and gotask are handled first because they do not carry a bounty, and the check
    // below would drop them.
    if (eventCode == UIEvent::herochat) {
        if (thisxs && !travelling()) yxtxt();
        return;
    }
    if (eventCode == EventEvent::gotask) {
        const auto* party = message.as<PartyPtr>(eventCode);
        if (party && *party && (*party)->thisxs == thisxs) taskon(**party);
        return;
    }
    const auto* e = message.as<EventPtr>(eventCode);
    if (!e || !thisxs || *e != thisxs) return;
    switch (eventCode) {
        case EventEvent::boomevent:
            stopSequences();
            // Starts from the full time; after the first wait the countdown reads the bounty's
            // clock again.
            run(djs(static_cast<int>(thisxs->boomcd)));
            break;
        case UIEvent::xsdestroy:
            stopSequences();
            object().destroy();
            break;
        // Undoes what taskon() changed. The price label, which held the chance of success, is
        // written again by qidong().
        case EventEvent::lose:
            stopSequences();
            image->fillAmount = 0;
            button_->setEnabled(true);
            object().at("nopai").setActive(true);
            object().at("paied").setActive(false);
            for (const char* label : {"moname", "monlv"}) object().at<Text>(label).color = waitingColour_;
            setHoldTip(true);
            qidong();
            break;
    }
}

// Sequences stop while the board is hidden; they pick up from the bounty's clocks when it is shown again.
void mainxushang::onEnable() {
    // A card enabled before it has its bounty does nothing here; the explicit qidong() call starts
    // it.
    if (!thisxs || !button_) return;
    if (!travelling()) return qidong();
    stopSequences();
    run(tasking());
}

bool mainxushang::travelling() const { return !button_->enabled(); }

void mainxushang::qidong() {
    if (!thisxs) return;
    yxtxt();
    stopSequences();
    run(djs(secondsLeft(*thisxs)));
}

void mainxushang::yxtxt() {
    hero->text = std::to_string(thisxs->thisBaojia) + "/" + std::to_string(thisxs->thisyusuan) + text(12);
}

// A stage advance shows no time, only the number agreed. Other bounties pad the seconds to two
// digits, so 7 gives "07 s", and turn the number red from the first hero who agrees.
std::string mainxushang::countdownLine(const GuardEvent& e, int seconds) {
    const int agreed = static_cast<int>(e.dealheros.size());
    const std::string count = std::to_string(agreed);
    if (e.Type == GuardEvent::kStageAdvance) return text(1173) + "<color=red>" + count + "</color>";
    const std::string left = (seconds <= 9 ? "0" : "") + std::to_string(seconds) + " s  ";
    if (agreed >= 1) return left + text(1173) + "<color=red>" + count + "</color>";
    return left + text(1173) + count;
}

Sequence mainxushang::djs(int seconds) {
    while (seconds >= 0) {
        yxtxt();
        time->text = countdownLine(*thisxs, seconds);
        object().at("agreed").setActive(!thisxs->dealheros.empty());
        // Whole units left out of 10: a wait of 3.7 shows 7, and from 10 on the other text takes
        // over.
        const int cooldown = 10 - static_cast<int>(thisxs->timezhangtie);
        CDchangemoney->text = cooldown <= 0 ? text(1448) : replaced(text(1442), "%shuliang", cooldown);
        co_await wait(gamedata::thisTimescale, Clock::Engine);
        // Read from the bounty rather than counted down, so uneven waits do not add up to a wrong
        // time.
        seconds = secondsLeft(*thisxs);
    }
}

// A budget of 500 against a cost of 420 shows text 309 with 80; a cost of 560 shows text 310 with
// 60. The sign is carried by the text, so the number is always positive.
std::string mainxushang::costLine(int yusuan, int huafei) {
    const int d = yusuan - huafei;
    if (d > 0) return text(309) + std::to_string(d) + text(12);
    if (d < 0) return text(310) + std::to_string(-d) + text(12);
    return text(318);
}

void mainxushang::taskon(const biandui& party) {
    // The countdown has to stop first, or its next turn would write over the labels set below.
    stopSequences();
    run(tasking());
    const GuardEvent& e = *thisxs;
    const bool investigation = e.Type == GuardEvent::kInvestigation;
    const int chance =
        investigation ? Eventcontrol::DChurtjl(e, party.herocanyu) : Eventcontrol::vicjl(e, party.herocanyu);
    hero->text = replaced(text(investigation ? 165 : 126), "%jilv", chance);
    time->text = costLine(e.thisyusuan, party.huafei);
    object().at("nopai").setActive(false);
    object().at("paied").setActive(true);
    object().at("agreed").setActive(false);
    for (const char* label : {"moname", "monlv"}) {
        Text& shown = object().at<Text>(label);
        // The waiting colour is saved only while the button is still enabled. A repeated gotask
        // would otherwise save the faded colour, and a loss could not bring the true one back. For
        // the same reason the button is disabled after this loop.
        if (!travelling()) waitingColour_ = shown.color;
        shown.color = Color::bytes(255, 255, 255, 150);
    }
    image->fillAmount = 0;
    button_->setEnabled(false);
    setHoldTip(false);
}

Sequence mainxushang::tasking() {
    while (thisxs->hunttime <= thisxs->Timeneed) {
        // Travelling 10 of 40 fills a quarter of the mask. A bounty that needs no time counts as
        // full, which avoids dividing by zero.
        image->fillAmount = thisxs->Timeneed > 0 ? thisxs->hunttime / thisxs->Timeneed : 1;
        co_await wait(1, Clock::Engine);
    }
}

// The hold tip is the HUD's, which this floor cannot name; it is found by its registered name.
void mainxushang::setHoldTip(bool on) {
    for (const auto& component : object().components()) {
        if (behaviourName(typeid(*component)) == "showtips") component->setEnabled(on);
    }
}

// Reached only while the card waits, since taskon() disables the button.
void mainxushang::onclick() {
    Dispatch(AreaCode::UI, UIEvent::dianxs, thisxs);
    Dispatch(AreaCode::UI, UIEvent::closetutorial, 4);
}
