/*
 * Fills the developers' panel with cheats and applies settings for test runs. If the panel is
 * allowed and present, onStart creates one button for each row of kCheats and ties it to that
 * row's function. The cheats work directly on the shared controls and on gamedata, or dispatch
 * messages to them, so those controls must exist when a button is pressed. main sets panelAllowed
 * from --cheats before it opens the first scene.
 */
#include "core/cheatest.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "heroes/Herocontrol.h"
#include "heroes/equipcontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/world/camera.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/npc.h"
#include "story/runtime/storycontrol.h"
#include "tavern/floor/Heroinstl.h"

using namespace platform;

REGISTER_BEHAVIOUR(cheatest);

namespace {

// A reference to the live list: what a cheat changes through it changes the game itself, and
// places shift when a hero is removed.
Heroes& town() { return Herocontrol::Instance->heroincity; }

// The cheats below use fixed places in the town list and rely on this check to keep them in range.
bool townHolds(int heroes) {
    if (count(town()) < heroes) Log::line("this cheat needs " + std::to_string(heroes) + " heroes in town");
    return count(town()) >= heroes;
}

void moveToHospital(int place) {
    // The hero is added to the hospital before being erased from the town, since place refers to
    // someone else afterwards. Everyone behind moves down by one.
    Herocontrol::Instance->herohospital.push_back(town()[place]);
    town().erase(town().begin() + place);
}

}  // namespace

void cheatest::onCreate() {
    Instance = this;
    Bind({UIEvent::newdayrdy, UIEvent::startnewturn});
}

void cheatest::onStart() {
    if (panelAllowed && panel) fillPanel();
    // The panel above does not depend on istest; the story settings below do.
    if (!Eventcontrol::Instance->istest) return;
    Log::line("测试开启，关闭正常event生成");
    gamedata::storycdmin = 1;
    gamedata::storycdmax = 2;
    // Both bounds are 1, so the value is 1, matching the storycdmin set above.
    storycontrol::Instance->storycd = static_cast<float>(Random::inclusive(1, 1));
}

// Only clears the flag. The story settings that onStart made for the test stay as they are.
void cheatest::changetest() { Eventcontrol::Instance->istest = false; }

namespace {

void addReputation() {
    // Below yuansumax the gain goes through mingshengchange; from there on the value is set
    // straight to 90 without that call.
    if (gamedata::mingsheng < daycontrol::yuansumax) return daycontrol::Instance->mingshengchange(10);
    gamedata::mingsheng = 90;
}

void pleaseEveryone() {
    // Walks over a copy of the list, so the loop stays valid even if a call changes who is in
    // town. The copy holds pointers to the same heroes, so the changes reach them.
    for (const HeroPtr& hero : Heroes(town())) {
        if (hero->satisfy == 100) {
            hero->satisfy = 90;
        } else {
            Herocontrol::Instance->manyichange(hero, 10);
        }
    }
}

void trainEveryone() {
    for (const HeroPtr& hero : Heroes(town())) {
        // The experience is added first, so that the level check sees the new total.
        hero->exp += 10;
        Herocontrol::Instance->islevelup(hero, 0);
    }
}

void heroInDebt() {
    if (!townHolds(1)) return;
    town()[0]->AddHistory(Hero::kLoanNote, gamedata::getuitext(1052));
    // The note and the debt are in place before the event goes out, so its listeners find the hero
    // already owing 10.
    town()[0]->money = -10;
    MsgCenter::Dispatch(AreaCode::UI, UIEvent::heroicontishi, town()[0]);
}

void sickAndBusy() {
    if (!townHolds(3)) return;
    town()[0]->satisfy = 20;
    // This hero is entered in Herohvjob and stays in the town list too, while the hero at place 2
    // is taken out of it.
    Herocontrol::Instance->Herohvjob.push_back(town()[1]);
    moveToHospital(2);
}

void everyState() {
    if (!townHolds(5)) return;
    // Goes first and shifts the places used below. With A, B, C, D and E in town, A leaves, B is
    // entered in Herohvjob, E at place 3 gets the debt and C at place 1 the low satisfaction; D is
    // untouched. Place 3 after the removal is why five heroes are needed.
    moveToHospital(0);
    Herocontrol::Instance->Herohvjob.push_back(town()[0]);
    town()[3]->money = -5000;
    town()[1]->satisfy = 10;
}

void cargoEvent() {
    Eventcontrol& events = *Eventcontrol::Instance;
    const Strings* row = findRow(gamedata::eventdata, 500006);
    if (!row || events.Todaycity.empty()) return Log::line("no cargo event or no city today");

    const auto cargo = std::make_shared<GuardEvent>(*row);
    // The same number serves as key into citygoods and as the id of the city's text.
    const int city = cargo->iscityGoods = events.Todaycity[0];
    cargo->Des = replaced(cargo->Des, "%huowu", Familycontrol::getGoodsname(events.citygoods[city]));
    cargo->Des = replaced(cargo->Des, "%location", gamedata::getuitext(city));
    // The type picks both the list and its counter, so the two must be chosen by the same
    // condition.
    const bool hunt = cargo->Type == GuardEvent::kSpecialHunt;
    (hunt ? events.event2list : events.invetlist).push_back(cargo);
    ++(hunt ? events.sreventnum : events.invetnum);
}

// Old Hob comes to the counter with his talk about the wolves.
void visitorChats() {
    const NpcPtr farmer = factioncontrol::Instance->figure("town", "farmer");
    if (!farmer) return Log::line("no farmer in this run");
    // Purpose and chatid have to be set before the dispatch, because the message carries this same
    // figure.
    farmer->purpose = "chat";
    farmer->chatid = "1001";
    MsgCenter::Dispatch(AreaCode::hero, HeroEvent::npctalk, farmer);
}

// The run's story plan, day by day, into the log, and in short on the screen.
void storyPlan() {
    const storycontrol& stories = *storycontrol::Instance;
    std::string medium;
    int small = 0;
    // Every story goes into the log, but the short text treats them by id: 101 to 1000 are listed
    // by number, 1001 to 5000 are only counted. Stories 250, 300 and 1200 give "250, 300" for
    // %medium and 1 for %small.
    for (const auto& [day, planned] : stories.daystory) {
        std::string line = "story plan, day " + std::to_string(day) + ":";
        for (const StoryPtr& tale : planned) {
            line += " " + std::to_string(tale->id) + " " + tale->titile;
            if (tale->id > 100 && tale->id <= 1000)
                medium += (medium.empty() ? "" : ", ") + std::to_string(tale->id);
            small += tale->id > 1000 && tale->id <= 5000;
        }
        Log::line(line);
    }
    std::string text = gamedata::getuitext(9850);
    text = replaced(replaced(text, "%main", stories.thisTmainstory), "%medium", medium);
    MsgCenter::Dispatch(AreaCode::UI, UIEvent::callreminder, replaced(text, "%small", std::to_string(small)));
}

void figureDepth() {
    // Uses only the first child of the floor's object; without it or a main camera nothing is
    // logged.
    const Object* figure = Heroinstl::Instance->object().child(0);
    const Camera* camera = Camera::main();
    if (figure && camera)
        Log::line("peoplez:" + formatFloat(camera->worldToScreen(figure->worldPosition()).z));
}

// The switchboard of the cheats: one row, one button, in this order.
const std::pair<const char*, void (*)()> kCheats[] = {
    {"showend", [] { MsgCenter::Dispatch(AreaCode::UI, UIEvent::endok, 31); }},
    {"changetest", cheatest::changetest},
    {"ADDmingsheng", addReputation},
    {"yingXiongadd", [] { daycontrol::Instance->fanrongchange(99 - gamedata::fanrong); }},
    {"yingXiongdown", [] { daycontrol::Instance->fanrongchange(-20); }},
    {"coinadd", [] { daycontrol::Instance->jixuchange(2000); }},
    {"coinqingkong", [] { daycontrol::Instance->jixuchange(40 - gamedata::jixu); }},
    {"manyiadd", pleaseEveryone},
    {"lvadd", trainEveryone},
    {"heronomony", heroInDebt},
    {"bingbusy", sickAndBusy},
    {"Herostat", everyState},
    {"Sceuip", [] { equipcontrol::instance->SCLiuChengequip(); }},
    {"scCItyevent", cargoEvent},
    {"showresolutionposition", figureDepth},
    {"npcchat", visitorChats},
    {"storyplan", storyPlan},
};

}  // namespace

void cheatest::fillPanel() {
    panel->setActive(true);
    for (const auto& [name, cheat] : kCheats) {
        Object* button = instantiate("UI/button", *panel);
        // A button that cannot be created ends the filling; those made before it stay usable.
        if (!button) return;
        // The cheat's name becomes both the label and the object's own name, so the button can be
        // found in the scene by that name.
        button->name = button->at<Text>("Text").text = name;
        button->require<Button>().onClick.add(cheat);
    }
}

Sequence cheatest::zidongclose() {
    for (;;) {
        // Hands control back for five real seconds in each round; without this wait the endless
        // loop would never let the game go on.
        co_await wait(5, Clock::Real);
        Log::line("信使生成测试");
        Dispatch(AreaCode::UI, UIEvent::mailadd, Strings{"note", "111"});
    }
}
