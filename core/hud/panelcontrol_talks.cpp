// The conversation panels, and a hero's price talk at the counter.
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/npc.h"
#include "tavern/counter/Diacontrol.h"
#include "tavern/floor/SingleNPC.h"
#include "tavern/floor/singlehero.h"
#include "tavern/talk/chatqipao.h"
#include "tavern/talk/npcview.h"

using namespace platform;

namespace {

// Compares the id in the talk's first cell as text, so the table must write it exactly like this.
bool isShortTalkOfTheCourt(const Strings& talk) {
    const std::string& id = cell(talk, 0);
    return id == "214" || id == "215" || id == "216";
}

}  // namespace

// Opens the panel that suits the code, then starts the story's talk with the same event in both
// cases. The panel is active and paused before that event goes out.
void panelcontrol::openTalk(int code, const Message& message) {
    // A message without Strings still opens the panel; the talk then starts with an empty payload.
    const Strings* nameid = message.holds<Strings>() ? message.as<Strings>(code) : nullptr;
    const Message payload = nameid ? Message(*nameid) : Message();
    if (code == StoryEvent::startStalk) {
        object().at("Schat").setActive(true);
        pause(object().at("Schat"));
        const bool court = isShortTalkOfTheCourt(Diacontrol::Instance->normaltalk);
        object().at("Schat/chatbg_TH").setActive(court);
        object().at("Schat/chatbg_ke").setActive(!court);
        return Dispatch(AreaCode::story, StoryEvent::starttalk, payload);
    }
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
    object().at("chat").setActive(true);
    pause(object().at("chat"));
    // The speaker's plate belongs to this code alone; others open the chat without touching it.
    if (code == StoryEvent::starttalk) {
        Object& plate = object().at("npcview");
        plate.setActive(true);
        Object* speaker = Diacontrol::Instance->nowtalkpeaple;
        const auto* walker = speaker ? speaker->get<SingleNPC>() : nullptr;
        npcview& view = plate.require<npcview>();
        view.look(speaker);
        // A speaker who is no SingleNPC, or has no thisnpc, still goes to look(), but the plate's
        // text is left as it was.
        if (walker && walker->thisnpc) view.showtext(*walker->thisnpc);
    }
    Dispatch(AreaCode::story, StoryEvent::starttalk, payload);
}

void panelcontrol::heropricechat(const HeroPtr& hhero) {
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
    object().at("chat").setActive(true);
    pause(object().at("chat"));
    Object& plate = object().at("npcview");
    plate.setActive(true);
    npcview& view = plate.require<npcview>();
    view.showtext(*hhero);
    // A hero without a figure in the room passes null here.
    view.look(hhero->ssh ? &hhero->ssh->object() : nullptr);

    chatqipao& talk = object().at<chatqipao>("chat");
    talk.talkinghero = hhero;
    talk.nonstalk = true;
    Herocontrol& roster = *Herocontrol::Instance;
    // Moves the hero out of the waiting line and into heronochat, clearing his own flag to match;
    // the lists and the flag must change together.
    std::erase(roster.herolining, hhero);
    if (!contains(roster.heronochat, hhero)) roster.heronochat.push_back(hhero);  // Once, or he counts twice.
    hhero->islining = false;

    std::vector<Strings> lines;
    std::optional<Strings> storyBounty;
    for (const EventRef& remembered : hhero->yxsj) {
        // The hero does not keep bounties alive, so one that has since been dropped is skipped.
        const EventPtr bounty = remembered.lock();
        if (!bounty) continue;
        // His own story bounty gets no price lines. If there were several, the last one found
        // would be used.
        if (hhero->thisnpc && bounty->storyhero == hhero) {
            storyBounty = bounty->storynameid;
            continue;
        }
        // The first bounty opens with a phrase counted from 501, later ones with a phrase from
        // 504. A bounty adds two lines, "0" with the hero's price and "2" with the level and
        // budget, so two bounties make four.
        const int quote = lines.empty() ? 501 + Random::range(0, 2) : 504 + Random::range(0, 4);
        std::string said = replaced(gamedata::getuitext(quote), "%mon", bounty->Mon);
        lines.push_back({"0", replaced(said, "%num", hhero->getpay(*bounty))});
        const std::string budget = replaced(gamedata::getuitext(333), "%lv", bounty->Monlvl);
        lines.push_back({"2", replaced(budget, "%shuliang", bounty->thisyusuan)});
    }

    // A story bounty takes the place of both the "&320&0" talk and the herochat event sent to
    // AreaCode::Event.
    if (storyBounty) {
        Dispatch(AreaCode::story, StoryEvent::herostorytalk, *storyBounty);
    } else {
        if (hhero->thisnpc && hhero->thisnpc->instory) {
            // Cleared before the talk is triggered, so the next price chat does not start it
            // again.
            hhero->thisnpc->instory = false;
            talk.nonstalk = false;
            Dispatch(AreaCode::story, StoryEvent::trigger_heronstalk, hhero->npcmark + "&320&0");
        }
        Dispatch(AreaCode::Event, UIEvent::herochat, hhero);
    }
    // Sent on both paths, even with no lines, for instance when the story bounty was the only one
    // he remembered.
    Dispatch(AreaCode::UI, StoryEvent::heronormaltalk, lines);
    Dispatch(AreaCode::UI, UIEvent::herochat, hhero);
}
