/*
 * Settles quests whose party has come back: getresult decides how a hunt is fought out,
 * getBattleresult books a won or lost one, and getDCresult does the same for an investigation.
 * Each test builds a bounty, sends heroes out with a party and lets one of these run. It then
 * reads the outcome from three places: the roster lists the heroes ended up in, the queues of the
 * HUD, and the messages overheard. The order of the messages is part of what is checked, and
 * survival rolls are scripted.
 */
#include <gtest/gtest.h>

#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/biandui.h"
#include "tests/support/game.h"
#include "tests/support/records.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

struct Settle : testing::Test {
    Game game;
    Herocontrol& roster = Game::roster();
    Eventcontrol& events = *Eventcontrol::Instance;
    panelcontrol& hud = Game::hud();

    Settle() {
        game.startRun({});
        Game::quietEvents();
    }
    // A hero of this level and character, in town and out on a job.
    HeroPtr away(int level, int character = 2, const std::string& name = "Ada") {
        HeroPtr hero = heroOfLevel(level);
        hero->charactor = character;
        hero->name = name;
        hero->satisfy = 50;
        roster.heroincity.push_back(hero);
        roster.Herohvjob.push_back(hero);
        return hero;
    }
    // alllv has to be the sum of the levels, since special code 2 is answered from it.
    static PartyPtr party(const EventPtr& e, const Heroes& heroes) {
        auto p = std::make_shared<biandui>();
        p->thisxs = e;
        p->herocanyu = heroes;
        for (const HeroPtr& hero : heroes) {
            e->dealheros[hero] = 100;
            p->alllv += hero->herolv;
        }
        return p;
    }
    static EventPtr bounty(int type, int level, const Strings& special = {"no"}) {
        EventPtr e = bountyOfLevel(level);
        e->Type = type;
        // "no" is what an empty special cell turns into, so the default stands for a bounty
        // without codes.
        e->special = special;
        e->storynameid = {"story", "1"};
        return e;
    }
    // Where the settlement has put him.
    std::string fate(const HeroPtr& hero) const {
        if (contains(roster.herohospital, hero)) return "hospital";
        if (contains(roster.Herohvjob, hero)) return "job";
        if (contains(roster.heronochat, hero)) return "home";
        return "gone";
    }
    size_t queued(panelcontrol::Queue queue) const { return hud.AllautoUI[queue].size(); }
};

TEST_F(Settle, TheSurvivalRoll) {
    struct Case {
        int type, monster, level, character, roll;
        bool survives;
    };
    // Rolls run from 1 to 100 and one equal to the threshold survives: hero and hunt both of level
    // 5, character 2, lives on 60 and dies on 61. A character of 3 keeps a threshold of 50 even at
    // level 1 against 13, where character 2 fails on a roll of 1. The last four rows are
    // investigations, where the level gap counts differently.
    const Case cases[] = {
        {0, 5, 5, 2, 60, true},  {0, 5, 5, 2, 61, false}, {0, 3, 5, 3, 85, true},  {0, 3, 5, 3, 86, false},
        {0, 7, 5, 1, 1, false},  {0, 1, 9, 1, 100, true}, {0, 13, 1, 3, 50, true}, {0, 13, 1, 3, 51, false},
        {0, 13, 1, 2, 1, false}, {1, 5, 3, 1, 80, true},  {1, 5, 3, 3, 81, false}, {1, 5, 5, 1, 100, true},
    };
    for (const Case& c : cases) {
        HeroPtr hero = heroOfLevel(c.level);
        hero->charactor = c.character;
        // The source yields 0 to 99 for a roll of 1 to 100, hence one less.
        Random::script({static_cast<uint64_t>(c.roll - 1)});
        EXPECT_EQ(Eventcontrol::issurvive(hero, *bounty(c.type, c.monster)), c.survives)
            << c.monster << " " << c.level << " " << c.character << " " << c.roll;
    }
}

TEST_F(Settle, SpecialCodesDecideAHuntOnArrival) {
    struct Case {
        Strings special;
        panelcontrol::Queue queue;
        int line;  // In the fight log; 0 for none.
    };
    // The first code decides: 8 before 1 wins and 1 before 8 loses, both under the same log line.
    // Without a code the hunt goes to the battle board and nothing is logged.
    const Case cases[] = {
        {{"8", "1"}, panelcontrol::vicXS, 1398},
        {{"1", "8"}, panelcontrol::lose, 1398},
        {{"6"}, panelcontrol::vicXS, 1399},
        {{"no"}, panelcontrol::Battle, 0},
    };
    for (const Case& c : cases) {
        const EventPtr e = bounty(GuardEvent::kHunt, 1, c.special);
        const PartyPtr p = party(e, {away(3)});
        // The queues outlive a case, so they are emptied to let each one count from zero.
        for (auto& queue : hud.AllautoUI) queue.clear();
        events.getresult(p);
        EXPECT_EQ(queued(c.queue), 1u) << c.special[0];
        EXPECT_EQ(p->isautofight, c.line != 0) << c.special[0];
        EXPECT_EQ(e->fightdes, c.line ? Strings{text(c.line)} : Strings{}) << c.special[0];
    }
}

TEST_F(Settle, AWonHuntSendsItsHeroesHomeAndOneWhoLeftTownIsGone) {
    const HeroPtr home = away(3, 2, "Ann"), left = away(3, 2, "Bob");
    // Bob leaves town but stays on the job list, the state of a hero who walked out while on a
    // hunt.
    removeFirst(roster.heroincity, left);
    const EventPtr e = bounty(GuardEvent::kHunt, 2);
    XSEvent::Instance->xsingEvent.push_back(e);
    const PartyPtr p = party(e, {home, left});
    game.overhear(AreaCode::hero, {HeroEvent::heroleave, HeroEvent::backfromtask});
    game.overhear(AreaCode::Event, {EventEvent::sucess});
    game.overhear(AreaCode::UI, {UIEvent::xsdestroy, UIEvent::desTBevent, EventEvent::resultok});
    game.overhear(AreaCode::story, {StoryEvent::back_vic});

    events.getBattleresult(p, true);

    // The heroes are settled first, 3:223 for Ann coming home and 3:207 for Bob leaving. Only then
    // do the event, the board and the story hear of the win.
    EXPECT_EQ(game.heard(), (Strings{"3:223", "3:207", "2:109", "0:11", "0:30", "0:106", "4:305"}));
    EXPECT_EQ(fate(home), "home");
    EXPECT_FALSE(contains(roster.Herohvjob, left));
    EXPECT_EQ(p->heroresult[home], "Ann" + text(19));
    EXPECT_EQ(p->heroresult[left], "Bob" + text(20));
    EXPECT_EQ(home->manyibiaoji.size(), 1u);
    EXPECT_TRUE(XSEvent::Instance->xsingEvent.empty());
    EXPECT_EQ(Game::days().dayjixiao, 1);
}

TEST_F(Settle, RollsOrCodeThreeSendTheWinnersToHospital) {
    for (const char* code : {"7", "3"}) {
        const HeroPtr lucky = away(5, 3, "Ann"), unlucky = away(1, 1, "Bob"), outOfTown = away(5, 3, "Cid");
        removeFirst(roster.heroincity, outOfTown);
        const EventPtr e = bounty(GuardEvent::kHunt, 5, {code});
        // Each hero takes one draw, in party order. With code 3 the rolls make no difference and
        // the whole party goes to hospital.
        Random::script({0, 99, 0});  // Rolls of 1, 100 and 1.
        events.getBattleresult(party(e, {lucky, unlucky, outOfTown}), true);
        if (std::string(code) == "7") {
            // Home even from out of town: bringing back one who has no figure does nothing.
            EXPECT_EQ((Strings{fate(lucky), fate(unlucky), fate(outOfTown)}),
                      (Strings{"home", "hospital", "home"}));
        } else {
            EXPECT_EQ((Strings{fate(lucky), fate(unlucky), fate(outOfTown)}),
                      (Strings{"hospital", "hospital", "hospital"}));
        }
        EXPECT_EQ(unlucky->hospitaltime, 2) << code;
    }
    // The record runs on across both passes: Bob alone from code 7, then all three in party order
    // from code 3.
    const std::vector<Strings> injured{{"Bob", "1"}, {"Ann", "1"}, {"Bob", "1"}, {"Cid", "1"}};
    EXPECT_EQ(roster.monthgonehero, injured);
}

TEST_F(Settle, ALostHuntComesBackWeakerAndItsHeroesAreMarkedOnce) {
    const HeroPtr a = away(1, 2, "Ann"), bystander = away(1, 2, "Bob");
    // Bob carries a "lose" mark from another bounty before the settlement starts. He must stay at
    // 50, as this loss may only cost the heroes of its own party.
    roster.mydabiaoji({bystander}, "lose", bountyOfLevel(9));
    const EventPtr e = bounty(GuardEvent::kHunt, 3);
    e->def = 227;
    e->boomtime = 50;
    e->hunttime = 20;
    game.overhear(AreaCode::Event, {EventEvent::lose});
    game.overhear(AreaCode::UI, {EventEvent::lose, EventEvent::losevent});
    game.overhear(AreaCode::story, {StoryEvent::back_lose});

    events.getBattleresult(party(e, {a}), false);
    EXPECT_EQ(game.heard(), (Strings{"2:112", "0:112", "0:116", "4:309"}));
    // A loss leaves three quarters of the defence, cut to a whole number: 227 * 0.75 = 170.25
    // gives 170. The clocks go back to 0 and the hunt returns to eventlist, so it can be taken
    // again.
    EXPECT_EQ(e->def, 170);
    EXPECT_EQ(std::pair(e->boomtime, e->hunttime), std::pair(0.f, 0.f));
    EXPECT_EQ(events.eventlist, std::vector<EventPtr>{e});
    EXPECT_EQ(std::pair(a->satisfy, bystander->satisfy), std::pair(45, 50));
    EXPECT_EQ(fate(a), "home");

    // The first settlement took him off the job list, so he is put back before the second. The cut
    // applies to the reduced value: 170 * 0.75 = 127.5 gives 127.
    roster.Herohvjob.push_back(a);
    events.getBattleresult(party(e, {a}), false);
    EXPECT_EQ(e->def, 127);
}

// The battle board sees to those who fall: the settlement must not send them home again, nor strip the
// figure of one in hospital.
TEST_F(Settle, HeroesTheBoardHasSettledAreLeftAlone) {
    game.overhear(AreaCode::hero, {HeroEvent::heroleave, HeroEvent::backfromtask});
    for (const bool won : {true, false}) {
        const HeroPtr fell = away(2, 2, "Ann"), unhurt = away(2, 2, "Bob"), fought = away(2, 2, "Cid");
        const EventPtr e = bounty(GuardEvent::kHunt, 2);
        const PartyPtr p = party(e, {fell, unhurt, fought});
        // Ann goes to hospital through herohurted and Bob is moved home by hand, so when the
        // settlement runs only Cid is still on the job list.
        events.herohurted(fell, *p);
        roster.heronochat.push_back(unhurt);
        removeFirst(roster.Herohvjob, unhurt);

        events.getBattleresult(p, won);
        EXPECT_EQ(game.heard(), Strings{"3:223"}) << won;
        // Counted, not just looked up, because a second entry in the list is the very thing to be
        // ruled out.
        EXPECT_EQ(std::count(roster.herohospital.begin(), roster.herohospital.end(), fell), 1) << won;
        EXPECT_EQ(std::count(roster.heronochat.begin(), roster.heronochat.end(), unhurt), 1) << won;
        EXPECT_EQ(fate(fought), "home") << won;
        EXPECT_EQ(p->heroresult[fell], "Ann" + split(text(20), "&")[0] + "&" + split(text(20), "&")[1]);
    }
}

TEST_F(Settle, AWonStageAdvanceMovesTheStageOn) {
    const EventPtr e = bounty(GuardEvent::kStageAdvance, 5);
    // nojj is false while an advance is out, and jinjieon holds it. Winning raises the stage by
    // one, empties jinjieon and sets nojj back to true.
    events.jinjieon = {e};
    events.nojj = false;
    events.jieduan = 0;
    events.getBattleresult(party(e, {away(5)}), true);
    EXPECT_EQ(std::tuple(events.jieduan, events.nojj, events.jinjieon.empty()), std::tuple(1, true, true));

    const EventPtr lost = bounty(GuardEvent::kStageAdvance, 8);
    events.jinjieon = {lost};
    events.nojj = false;
    events.getBattleresult(party(lost, {away(5)}), false);
    // A lost advance stays open: the stage does not move and the event remains in jinjieon. It is
    // not put into eventlist, unlike a lost hunt.
    EXPECT_EQ(std::tuple(events.jieduan, events.nojj, events.jinjieon),
              std::tuple(1, false, std::vector{lost}));
    EXPECT_TRUE(events.eventlist.empty());
}

TEST_F(Settle, ALostSpecialHuntLeavesTheBoard) {
    const EventPtr e = bounty(GuardEvent::kSpecialHunt, 4);
    game.overhear(AreaCode::UI, {UIEvent::xsdestroy, UIEvent::desTBevent, EventEvent::losevent});
    game.overhear(AreaCode::Event, {EventEvent::sucess, EventEvent::lose});
    events.getBattleresult(party(e, {away(2)}), false);
    // The Event area hears 2:109, the same message as after a won hunt, and not the 2:112 of a
    // lost one. That and the two board messages take the event away, while 0:116 still reports the
    // loss.
    EXPECT_EQ(game.heard(), (Strings{"0:11", "2:109", "0:30", "0:116"}));
    EXPECT_TRUE(events.eventlist.empty());
}

TEST_F(Settle, AnInvestigationByItsCodesAndItsLead) {
    struct Case {
        std::string name;
        Strings special, onlyend;
        int lead;  // The first hero's character.
        bool storyHeroFirst;
        int roll;       // 0 for none scripted.
        Strings fates;  // Of the lead and the second hero.
        Strings replies;
    };
    // A first item of "0" in onlyend fixes a harmless outcome, so even a roll of 100 sends both
    // home. With "no" the lead's character chooses; for character 1 that is evil, whose outcome 1
    // calls for a roll. One roll decides for the whole party. Codes 5, 13 and 14 cost the party
    // its story hero, and code 12 led by anyone else gives the story no reply at all.
    const Case cases[] = {
        {"only outcome 0", {"no"}, {"0", "done"}, 1, false, 100, {"home", "home"}, {"4:305"}},
        {"evil, roll passes", {"no"}, {"no"}, 1, false, 1, {"home", "home"}, {"4:305"}},
        {"evil, roll fails", {"no"}, {"no"}, 1, false, 100, {"hospital", "hospital"}, {"4:305"}},
        {"8 with a good lead", {"8"}, {"no"}, 3, false, 1, {"hospital", "hospital"}, {"4:305"}},
        {"9 with a good lead", {"9"}, {"no"}, 3, false, 0, {"hospital", "hospital"}, {"4:305"}},
        {"9 with an evil lead", {"9"}, {"no"}, 1, false, 0, {"job", "job"}, {"4:305"}},
        {"3 and then home", {"3"}, {"0"}, 2, false, 0, {"hospital", "hospital"}, {"4:305"}},
        {"2 with four levels", {"2"}, {"0"}, 2, false, 0, {"home", "home"}, {"4:309"}},
        {"12 led by another", {"12"}, {"0"}, 2, false, 0, {"home", "home"}, {}},
        {"12 led by its hero", {"12"}, {"0"}, 2, true, 0, {"home", "home"}, {"4:305"}},
        {"14 led by another", {"14"}, {"0"}, 2, false, 0, {"job", "job"}, {"4:305"}},
        {"14 led by its hero", {"14"}, {"0"}, 2, true, 0, {"gone", "job"}, {"4:305"}},
        {"13 led by its hero", {"13"}, {"0"}, 2, true, 0, {"gone", "home"}, {"4:305"}},
        {"5 led by its hero", {"5"}, {"0"}, 2, true, 0, {"gone", "home"}, {"4:339"}},
        {"5 led by another", {"5"}, {"0"}, 2, false, 0, {"gone", "home"}, {"4:305"}},
    };
    // The three replies are told apart by number: 4:305 is back_vic, 4:309 is back_lose and 4:339
    // is back_planget.
    game.overhear(AreaCode::story, {StoryEvent::back_vic, StoryEvent::back_lose, StoryEvent::back_planget});
    for (const Case& c : cases) {
        const HeroPtr lead = away(2, c.lead, "Ann"), second = away(2, 2, "Bob");
        const EventPtr e = bounty(GuardEvent::kInvestigation, 5, c.special);
        e->onlyend = c.onlyend;
        e->evil = {"1", "evil"};
        if (c.storyHeroFirst) e->storyhero = lead;
        if (c.roll) Random::script({static_cast<uint64_t>(c.roll - 1)});
        const PartyPtr p = party(e, {lead, second});
        events.getDCresult(p);
        EXPECT_EQ((Strings{fate(lead), fate(second)}), c.fates) << c.name;
        EXPECT_EQ(game.heard(), c.replies) << c.name;
        // An investigation ends up in this queue whatever came of it, even with the party in
        // hospital or a failed reply.
        EXPECT_EQ(queued(panelcontrol::vicDC), 1u) << c.name;
        hud.AllautoUI[panelcontrol::vicDC].clear();
        // One who has left for good is in no list, whatever came after.
        if (c.fates[0] == "gone") {
            EXPECT_FALSE(roster.onRoster(lead) || contains(roster.heronochat, lead) ||
                         contains(roster.Herohvjob, lead))
                << c.name;
        }
    }
}

TEST_F(Settle, TheStoryHeroWhoLeavesForGoodSaysSo) {
    const HeroPtr lead = away(2, 2, "Ann");
    const EventPtr e = bounty(GuardEvent::kInvestigation, 2, {"13"});
    // The harmless outcome would normally send the party home; code 13 has to take the story hero
    // out all the same.
    e->onlyend = {"0"};
    e->storyhero = lead;
    const PartyPtr p = party(e, {lead});
    events.getDCresult(p);
    // The text stands alone here, without the hero's name in front as in the other results.
    // Leaving for good is not entered in monthgonehero, where the injured are listed.
    EXPECT_EQ(p->heroresult[lead], text(1227));
    EXPECT_TRUE(roster.monthgonehero.empty());
}

TEST_F(Settle, AnInvestigationWithALargerPartyStillRollsForItsLead) {
    // Special "2" answers by the levels the party set out with.
    game.overhear(AreaCode::story, {StoryEvent::back_vic, StoryEvent::back_lose});
    // The bounty is of level 5. Levels 1 and 4 add up to 5 and succeed, while 1 and 3 make 4 and
    // fail, although neither hero reaches 5 alone.
    for (const auto& [levels, reply] :
         {std::pair(std::vector{1, 4}, "4:305"), {std::vector{1, 3}, "4:309"}}) {
        Heroes heroes;
        for (int level : levels) heroes.push_back(away(level));
        const EventPtr e = bounty(GuardEvent::kInvestigation, 5, {"2"});
        e->onlyend = {"0"};
        events.getDCresult(party(e, heroes));
        EXPECT_EQ(game.heard(), Strings{reply});
    }
}

}  // namespace
