// The statement runner: what each type of statement does, and the talks it starts.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/device/audio_source.h"
#include "platform/world/material.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "tavern/counter/Diacontrol.h"
#include "tavern/floor/SingleNPC.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

namespace {

// Runs one statement of a story: storygogogo reads its type and starts the matching talk, event,
// hero change, mail, trigger or award. What it starts is mostly given nameid, which the runner
// makes from the statement id and which the story events sent back carry. Many types reply at once
// with back_goon, and that may move the story on before the call returns. Talks with a hero's
// figure can run as sequences that wait a second and then check the hero again.
const Color kRed{1, 0, 0, 1};

// The figure on the floor of a hero, when he has one.
SingleNPC* figureOf(const HeroPtr& hero) {
    if (!hero || !hero->ssh) return nullptr;
    return hero->ssh->object().get<SingleNPC>();
}

// The "heros" character that the second part of a character cell names.
NpcPtr heroCharacter(const std::string& npccell) {
    // A cell reads faction&character$description; from "heros&h7$text" this takes h7. The faction
    // part is not looked at, as the search is in "heros" whatever it says.
    const Strings parts = split(split(npccell, "$")[0], "&");
    return factioncontrol::Instance->figure("heros", cell(parts, 1));
}

}  // namespace

void storycontrol::shadows() {
    if (daycontrol::Instance->alltexiao) {
        if (Object* shadow = daycontrol::Instance->alltexiao->find("shadow")) shadow->setActive(true);
    }
    daycontrol::shadowsky();
    if (audio_shadows) {
        audio_shadows->mute = false;
        audio_shadows->play();
    }
    if (clouds) clouds->colors["_Color"] = clouds->colors["_EmissionColor"] = kRed;
    if (moutain) moutain->colors["_EmissionColor"] = kRed;
}

// Finds the character a cell names, or makes one from the description after $ when the faction
// lacks it. Success also sets nownpc; a failure returns null and leaves nownpc as it was. An empty
// cell is normal and is not logged.
NpcPtr storycontrol::statementCharacter(const std::string& npccell) {
    if (npccell.empty()) return nullptr;
    factioncontrol& cast = *factioncontrol::Instance;
    const Strings pieces = split(npccell, "$");
    const Strings keys = split(pieces[0], "&");
    if (keys.size() != 2) {
        Log::line("a character cell needs a faction and a character: " + npccell);
        return nullptr;
    }
    // Checked before the [] below, which would otherwise add an empty faction under a mistyped
    // key.
    if (!cast.allfaction.contains(keys[0])) {
        Log::line("no faction " + keys[0]);
        return nullptr;
    }
    if (const NpcPtr known = cast.figure(keys[0], keys[1])) return cast.nownpc = known;
    if (pieces.size() < 2) {
        Log::line("no character " + npccell);
        return nullptr;
    }
    const NpcPtr made =
        factioncontrol::scnpc(factioncontrol::rdnpcname(), gamedata::getlocation(), "", pieces[1]);
    factioncontrol::factionadd(made, keys[1], cast.allfaction[keys[0]]);
    return cast.nownpc = made;
}

// By value: a statement that replies at once replaces the row these were read from.
void storycontrol::storygogogo(std::string type, std::string neirongid, storygameobject* gobject,
                               std::string npccell, HeroPtr hero, std::string storyid, StoryPtr thestory,
                               std::string chufaaward) {
    if (!gobject || !thestory) return Log::line("a statement without its story: " + storyid);
    storygameobject& runner = *gobject;
    const std::optional<int> statementNumber = parseInt(storyid);
    // The test for the key comes first because [] would add an entry for every statement number.
    if (statementNumber && Txhunt.contains(*statementNumber) && Txhunt[*statementNumber] == "shadows")
        shadows();
    // Runs for every type, so a statement with a character cell sets nownpc, and may create the
    // character, even when its type does not use it.
    const NpcPtr character = statementCharacter(npccell);
    const Strings nameid = runner.nameid(storyid);

    // The runner may hold this statement as its current one or among otherstatement; found in
    // neither, it ends nothing.
    const std::string isend =
        stcell(runner.nowstatement, "id") == storyid
            ? stcell(runner.nowstatement, "isend")
            : (runner.otherstatement.contains(storyid) ? stcell(runner.otherstatement[storyid], "isend")
                                                       : std::string());
    // The ending is recorded before the type's own work below. isend 2 leaves the runner in place,
    // and retireWaitingStories counts its days from then on.
    if (isend == "1") completeStory(thestory->id, runner);
    if (isend == "2") runner.isnoback = true;

    // goon sends back_goon to the story after the type's work; soon sets isgoon. A type that
    // leaves both false, such as chat, sends no reply from the end of this method.
    bool goon = false, soon = false;
    const std::string& c = neirongid;
    const auto forStory = [&](auto act) {
        for (storygameobject* other : running())
            if (other->thisstory == thestory) act(*other);
    };
    const auto setInvest = [&] {
        const int event = parseInt(c).value_or(0);
        forStory([event](storygameobject& other) { other.investid = event; });
    };
    const auto eventId = [&]() -> std::optional<int> {
        const std::optional<int> id = parseInt(c);
        if (!id) Log::line("statement " + storyid + " names no event: " + c);
        return id;
    };

    if (type == "chat") {
        if (character) {
            character->purpose = "chat";
            character->chatid = c;
            character->storynameid = nameid;
            // The flag is cleared as it is read, so gowork goes out once for each time it was set.
            if (std::exchange(ischatletter, false)) Dispatch(AreaCode::UI, UIEvent::gowork);
            if (isInFaction("theimp", character)) {
                panelcontrol::Instance->enqueue(panelcontrol::impchat, QueuedTalk{c, nameid});
            } else {
                Dispatch(AreaCode::hero, HeroEvent::npctalk, character);
            }
        }
    } else if (type == "Schat") {
        Diacontrol::Instance->nowtalkpeaple = nullptr;
        panelcontrol::Instance->enqueue(panelcontrol::Schat, QueuedTalk{c, nameid});
    } else if (type == "herostorytalk") {
        const Strings* row = findRow(gamedata::chatdia, c);
        if (row && hero && hero->thisnpc) {
            Diacontrol::Instance->normaltalk = *row;
            Diacontrol::Instance->storynameid = nameid;
            hero->thisnpc->instory = true;
            Dispatch(AreaCode::story, StoryEvent::starttalk, nameid);
        }
    } else if (type == "herobacktalk") {
        const HeroPtr back = thestory->lastdchero;
        if (SingleNPC* figure = figureOf(back)) {
            std::erase(Herocontrol::Instance->heronochat, back);
            back->gotalking = true;
            npcmoveControl& director = *npcmoveControl::Instance;
            // The figure is listed once and its talk data stored before either sequence starts;
            // backTalk takes both out again if the hero has gone.
            if (!contains(director.activenpcs, &figure->object()))
                director.activenpcs.push_back(&figure->object());
            director.activeshuju[&figure->object()] = {thestory, c, nameid};
            bugBacktalk(thestory, figure->object(), c, nameid);
            director.run(director.backtalkagain(&figure->object()));
        }
    } else if (type == "Sheronowtalk") {
        if (SingleNPC* figure = figureOf(thestory->storyhero)) run(nowTalk(&figure->object(), c, nameid));
    } else if (type == "SheroBJtalk") {
        if (SingleNPC* figure = figureOf(thestory->storyhero)) {
            // Takes the hero off the bounties not yet sent, and replaces his price line only where
            // he had one. The talk is left on the figure, not started here.
            for (const EventPtr& bounty : XSEvent::Instance->xsnotsend) {
                bounty->dealheros.erase(thestory->storyhero);
                if (bounty->pricetalks.contains(thestory->storyhero))
                    bounty->pricetalks[thestory->storyhero] = gamedata::getuitext(1444);
            }
            figure->neirongid = c;
            figure->nameid = nameid;
            figure->Ismystory = true;
        }
    } else if (type == "herosc") {
        if (const NpcPtr who = heroCharacter(npccell)) {
            const HeroPtr made =
                Herocontrol::Instance->npcherosc(who->name, split(who->heromiaoshu, ";"), who);
            if (made) {
                thestory->storyhero = made;
                made->npcmark = cell(split(split(npccell, "$")[0], "&"), 1);
            }
        } else {
            Log::line("no hero character in " + npccell);
        }
        goon = soon = true;
    } else if (type == "herosc1") {
        // Queues the character only; no hero is made here and storyhero stays as it is.
        if (const NpcPtr who = heroCharacter(npccell))
            Herocontrol::Instance->heroneedsc.push_back(who);
        else
            Log::line("no hero character in " + npccell);
        goon = soon = true;
    } else if (type == "heroleave") {
        Herocontrol& roster = *Herocontrol::Instance;
        const NpcPtr who = heroCharacter(npccell);
        for (auto it = roster.heroincity.rbegin(); who && it != roster.heroincity.rend(); ++it) {
            if ((*it)->thisnpc != who) continue;
            // Held by its own pointer, as the erase from heroincity invalidates the iterator; the
            // loop must break after it.
            const HeroPtr leaving = *it;
            std::erase(roster.Herohvjob, leaving);
            std::erase(roster.heroincity, leaving);
            std::erase(roster.heronochat, leaving);
            Dispatch(AreaCode::hero, HeroEvent::heroleave, leaving);
            break;
        }
        goon = soon = true;
    } else if (type == "herostorySC") {
        // c reads type&content&other content. With "chat&501&502" a hero who is in town and not in
        // hospital gets 501, otherwise 502 is used; without a third part both cases use the
        // second. The chosen content then runs as a statement of the type named first.
        const Strings parts = split(c, "&");
        const bool here = hero && contains(Herocontrol::Instance->heroincity, hero) &&
                          !contains(Herocontrol::Instance->herohospital, hero);
        const std::string& content = here || parts.size() < 3 ? cell(parts, 1) : parts[2];
        if (parts.size() < 2)
            Log::line("a hero's statement needs a type and a content: " + c);
        else
            storygogogo(parts[0], content, gobject, npccell, hero, storyid, thestory, chufaaward);
        goon = soon = true;
    } else if (type == "heroPgonghui") {
        isGHheropon = true;
        goon = soon = true;
    } else if (type == "heroPwbopen") {
        isXSheropon = true;
        goon = soon = true;
    } else if (type == "heroPallclose") {
        isXSheropon = isGHheropon = false;
        goon = soon = true;
    } else if (type == "invest") {
        // The three invest types differ in how the event is produced, but each then writes the
        // event number to all the story's runners. The hunt types leave investid alone.
        if (const auto id = eventId()) {
            Eventcontrol::Instance->produceivtid(*id, nameid, hero, character);
            setInvest();
        }
    } else if (type == "invest2") {
        if (const auto id = eventId()) {
            Eventcontrol::Instance->produceivtnotalk(*id, nameid, hero);
            setInvest();
        }
    } else if (type == "invest3") {
        if (const auto id = eventId()) {
            Eventcontrol::Instance->produceivtletter(*id, nameid, hero);
            setInvest();
        }
    } else if (type == "hunt") {
        if (const auto id = eventId()) Eventcontrol::Instance->produceid(*id, "0", nameid, hero);
    } else if (type == "hunt2") {
        if (const auto id = eventId()) Eventcontrol::Instance->produceivtnotalk(*id, nameid, hero);
    } else if (type == "note") {
        Dispatch(AreaCode::UI, UIEvent::mailadd, Strings{"note", c, runner.object().name, storyid});
        goon = true;
    } else if (type == "familynote") {
        if (const auto id = parseInt(c)) {
            Familycontrol::Instance->addnote(*id, nameid);
        } else {
            Log::line("statement " + storyid + " names no family note: " + c);
        }
        goon = soon = true;
    } else if (type == "hometansuo") {
        // The outings keep one new dialogue: the sewer's.
        if (c == "18010") {
            if (auto talk = Diacontrol::gettalk(18010)) familyui::Instance->New_tansuo[1] = std::move(*talk);
        }
        goon = soon = true;
    } else if (type == "homepay") {
        isgoon = true;
        const auto holds10003 = [this](int day) {
            const auto list = daystory.find(day);
            return list != daystory.end() &&
                   std::ranges::any_of(list->second, [](const StoryPtr& s) { return s->id == 10003; });
        };
        // Today's entry stays, as removing it would shift the places held in newst and lastst; the
        // flag makes ActiveStory pass over it. Tomorrow's places are not counted yet, so there the
        // story can be erased.
        if (holds10003(gamedata::day)) {
            fangdaiclose = true;
            if (holds10003(gamedata::day + 1))
                std::erase_if(daystory[gamedata::day + 1], [](const StoryPtr& s) { return s->id == 10003; });
        }
        for (int note : {300301, 300302, 300303, 300304}) Familycontrol::Instance->todaySJstory.erase(note);
    } else if (type == "award") {
        // The reply goes out before the award is worked out, so the story may already stand at its
        // next statement by then.
        Dispatch(AreaCode::story, StoryEvent::back_goon, nameid);
        if (const auto id = parseInt(c))
            daycontrol::Instance->analysisaward(*id, hero, false);
        else
            Log::line("statement " + storyid + " names no award: " + c);
        soon = true;
    } else if (type == "empty") {
        goon = soon = true;
    } else if (type == "chufa") {
        // chufa replies first and then binds its trigger; chufa1 passes 1 instead of 0 and sends
        // nothing.
        Dispatch(AreaCode::story, StoryEvent::back_goon, nameid);
        runner.bindtrigger(c, 0, nameid);
    } else if (type == "chufa1") {
        runner.bindtrigger(c, 1, nameid);
    } else if (type == "end") {
        endStatement(thestory->id, c);
    }

    if (goon) Dispatch(AreaCode::story, StoryEvent::back_goon, nameid);
    if (soon) isgoon = true;
    // Comes on top of whatever the type did, an award statement's own award included. The last
    // argument is true for the two note types alone.
    if (!chufaaward.empty()) {
        if (const auto award = parseInt(chufaaward))
            daycontrol::Instance->analysisaward(*award, hero, type == "note" || type == "familynote");
        else
            Log::line("statement " + storyid + " has an award that is no number: " + chufaaward);
    }
}

bool storycontrol::isInFaction(const std::string& fmark, const NpcPtr& who) {
    const auto side = factioncontrol::Instance->allfaction.find(fmark);
    if (side == factioncontrol::Instance->allfaction.end()) return false;
    return std::ranges::any_of(side->second.figures,
                               [&who](const auto& entry) { return entry.second == who; });
}

// The tutorial has its own saved flag and gets no metastory entry here. Another story above id 99
// goes from "0" to "1" with a reminder, and up to 999 isAllMcomplete is called too. An existing
// entry of a main story is left as it is, since it holds endings. Whatever the id, the runner is
// destroyed.
void storycontrol::completeStory(int id, storygameobject& runner) {
    if (id == 10001) {
        savecontrol::Instance->Savefile->save("istutorial", true);
    } else {
        if (metastory.contains(id)) {
            if (id > 99 && metastory[id] == "0") {
                metastory[id] = "1";
                Dispatch(AreaCode::UI, UIEvent::awarminder, gamedata::getuitext(335));
                if (id <= 999) savecontrol::Instance->isAllMcomplete();
            }
        } else {
            metastory[id] = "1";
        }
        SaveStore::save("metastory", metastory);
    }
    runner.object().destroy();
}

// Arguments are copies because the sequence outlives the statement that started it. After the
// second's wait the figure may be gone or have no hero, so both are looked up only then.
Sequence storycontrol::nowTalk(Ref<Object> figure, std::string c, Strings nameid) {
    co_await wait(1, Clock::Engine);
    SingleNPC* one = figure ? figure->get<SingleNPC>() : nullptr;
    const HeroPtr hero = one ? one->hero() : nullptr;
    if (!hero) co_return;
    if (Herocontrol::Instance->isHerofree(hero)) {
        hero->gotalking = true;
        npcmoveControl& director = *npcmoveControl::Instance;
        if (!contains(director.activenpcs, figure)) director.activenpcs.push_back(figure);
        if (one->thisnpc) {
            one->thisnpc->chatid = c;
            one->thisnpc->storynameid = nameid;
        }
        Dispatch(AreaCode::hero, HeroEvent::hnormaltalk, figure);
    } else {
        // The hero is busy: the talk is left on the figure, with gonowtalk marking it as due.
        one->neirongid = c;
        one->nameid = nameid;
        one->gonowtalk = true;
    }
}

void storycontrol::bugBacktalk(const StoryPtr& thestory, Object& child, const std::string& neirongid,
                               const Strings& nameid) {
    run(backTalk(thestory, &child, neirongid, nameid));
}

Sequence storycontrol::backTalk(StoryPtr thestory, Ref<Object> figure, std::string c, Strings nameid) {
    co_await wait(1, Clock::Engine);
    const HeroPtr back = thestory ? thestory->lastdchero : nullptr;
    SingleNPC* one = figure ? figure->get<SingleNPC>() : nullptr;
    // The hero may have left town during the wait, so his place in heroincity is tested only now.
    if (back && one && contains(Herocontrol::Instance->heroincity, back)) {
        if (one->thisnpc) {
            one->thisnpc->chatid = c;
            one->thisnpc->storynameid = nameid;
        }
        co_return Dispatch(AreaCode::hero, HeroEvent::hnormaltalk, figure);
    }
    // Refuses the talk so the story still gets an answer, then undoes what herobacktalk entered in
    // activenpcs and activeshuju; entries left there would stand for a talk that never starts.
    Dispatch(AreaCode::story, StoryEvent::back_refuse, nameid);
    npcmoveControl& director = *npcmoveControl::Instance;
    std::erase(director.activenpcs, figure);
    director.activeshuju.erase(figure);
}
