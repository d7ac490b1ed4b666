/*
 * Decides what a hero does and says at the notice board. waitcheaking first has acceptBounties go
 * through the bounties he has quoted on; if he is not on a job after that, bargain gives his view
 * of each one still waiting in xsnotsend. The last thing said goes on his nameplate, and he walks
 * off to his story talk or back to the floor. Both helpers read Ismystory, so it may be cleared
 * only after they are done.
 */
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/SingleNPC.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

namespace {

const std::string kSecret = "???";

std::string text(int id) { return gamedata::getuitext(id); }

void advanceTutorial() {
    // Resetting the step to 0 makes this fire once, even if he accepts several bounties in one
    // reading.
    if (!daycontrol::Instance->istutorial || panelcontrol::Instance->tutorialstep != 3) return;
    MsgCenter::Dispatch(AreaCode::UI, UIEvent::showtutorial, 4);
    panelcontrol::Instance->tutorialstep = 0;
}

}  // namespace

void SingleNPC::waitcheaking() {
    const HeroPtr reader = hero();
    if (!reader) return;
    std::string line = acceptBounties(reader);
    // Asked after acceptBounties, so a deal that put him on the job list also ends the bargaining.
    if (!contains(Herocontrol::Instance->Herohvjob, reader)) {
        for (const EventPtr& bounty : XSEvent::Instance->xsnotsend) {
            // A later remark replaces an earlier one on the nameplate, while an empty answer
            // leaves it standing. bargain has by then recorded each remark with its bounty.
            if (std::string said = bargain(reader, bounty); !said.empty()) line = std::move(said);
        }
    }

    if (std::exchange(Ismystory, false)) {
        queueForStoryTalk();
    } else {
        changetypewalk(Heroinstl::heroplace(), MoveType::back);
    }
    // Called here as well because changetypewalk can refuse a busy hero before it reaches its own
    // call, which would leave him counted as reading.
    stopReading();

    // Last, because setting out for the queue clears the nameplate.
    if (!line.empty()) {
        heroPart()->gxtalks(true, line);
    } else if (!std::exchange(heroPart()->isshowdengpao, false)) {
        // Said when he has no line and isshowdengpao was down. The exchange lowers a raised flag,
        // so it holds this line back for one reading.
        heroPart()->gxtalks(true, text(1438));
    }
}

// Takes every bounty that pays what he asks, and returns what he has to say about those he cannot take.
std::string SingleNPC::acceptBounties(const HeroPtr& reader) {
    singlehero& plate = *heroPart();
    std::string line;
    bool accepted = false;
    for (const auto& [remembered, quote] : reader->allBaojia) {
        // The quotes do not keep their bounties alive; one that is gone is passed over.
        const EventPtr bounty = remembered.lock();
        if (!bounty) continue;
        if (storycontrol::Instance->belowGuildRate(*bounty, bounty->thisBaojia)) {
            plate.isshowdengpao = false;
        } else if (bounty->thisBaojia < static_cast<int>(quote.ask)) {
            // The pay is still below his price, which bargain deals with. The cast favours the
            // offer slightly: an ask of 120.7 is met by 120.
            continue;
        } else if (Ismystory) {
            line = kSecret;
        } else if (contains(XSEvent::Instance->xsnotsend, bounty)) {
            bounty->dealheroAdd(reader, bounty->thisBaojia);
            accepted = true;
            advanceTutorial();
        } else {
            // The pay is right, but the bounty is no longer waiting.
            line = text(1445);
        }
    }
    // The flag survives only if it was already up and at least one bounty was taken. A bounty
    // below the guild rate has lowered it above, and a deal does not raise it again.
    plate.isshowdengpao &= accepted;
    if (plate.isshowdengpao) plate.gxdengpao(true);
    return line;
}

// What he says about one waiting bounty, if anything.
std::string SingleNPC::bargain(const HeroPtr& reader, const EventPtr& bounty) {
    const auto say = [&](const std::string& line) {
        XSEvent::herotalksadd(*bounty, reader, line);
        return line;
    };
    const auto note = [&](int kind, const std::string& line) {
        reader->AddHistory(kind, Eventcontrol::backeventname(*bounty) + " " + line, bounty->Id);
        return line;
    };

    // Somebody else's story bounty: the remark differs by whether that hero is already known (520)
    // or not (519).
    if (bounty->reservedForStoryHero() && bounty->storyhero != reader)
        return say(text(521) + text(bounty->storyhero ? 520 : 519));
    if (Ismystory) return kSecret;
    // He already has a deal on this one and has nothing to add.
    if (bounty->dealheros.contains(reader)) return "";
    if (!reader->allBaojia.contains(bounty)) {
        Log::line(reader->name + "不存在报价有关" + bounty->Mon);
        return "";
    }

    const Quote quote = reader->allBaojia[bounty];
    // From here the tests run from worst pay to best: below the guild rate, below his own floor,
    // and then a price he names. They use the pay he saw, quote.seen, where acceptBounties used
    // the current thisBaojia.
    if (storycontrol::Instance->belowGuildRate(*bounty, static_cast<int>(quote.seen)))
        return say(note(Hero::kPlainNote, text(1464)));
    if (quote.seen < quote.floor)
        return say(note(Hero::kPriceNote, text(521) + text(Random::range(509, 512))));

    // A hero below the monster's level, say 3 against 5, draws from the lines that also name his
    // share through %num.
    const bool outmatched = reader->herolv < bounty->Monlvl;
    const std::string ask =
        outmatched ? replaced(text(Random::range(512, 515)), "%num", reader->getfencheng(*bounty))
                   : text(Random::range(515, 518));
    // The replacement runs over the whole joined line, so %shuliang is filled in wherever it
    // stands, with the fraction of the ask cut off.
    const std::string line =
        replaced("[<color=orange>" + text(522) + "</color>]" + ask, "%shuliang", static_cast<int>(quote.ask));
    note(Hero::kPriceNote, line);
    if (outmatched) note(Hero::kSeenPriceNote, text(117));
    return say(line);
}
