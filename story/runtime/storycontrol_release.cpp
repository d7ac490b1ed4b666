// Handing today's stories out, one per story slot, and rescheduling them as they move on.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"
#include "quests/events/Eventcontrol.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"

using namespace platform;

namespace {

// Hands out today's stories one at a time and starts or resumes the runner object that plays each.
// activatestory lists the places of today's stories in lastst; ActiveStory takes one place per
// call, finds or makes the runner, binds the statement's slots and then runs the statement. newst
// and lastst hold positions in the current day's list, so they are valid only while that list
// keeps its order. A story and its runner each keep the current statement, and relink needs the
// two to agree.
constexpr const char* kSlotColumns[] = {"one", "two", "three"};

}  // namespace

void storycontrol::ActiveStory() {
    std::vector<StoryPtr>& today = daystory[gamedata::day];
    int position = 0;
    // Stories queued during the day go first, in the order they came; only then is one drawn from
    // lastst.
    if (!newst.empty()) {
        position = newst.front();
        newst.erase(newst.begin());
    } else if (!lastst.empty()) {
        size_t index = 0;
        if (daycontrol::Instance->istutorial) {
            // The tutorial's story plays last of all, whatever else is planned.
            int k = 0;
            for (int i = 0; i < count(today); ++i)
                if (today[static_cast<size_t>(i)]->id == 10001) k = i;
            // k is a place in today's list but indexes lastst, which shrinks with each hand-out,
            // so it is held to the last entry: k 3 with two left gives 1.
            index = static_cast<size_t>(std::max(0, std::min(k, count(lastst) - 1)));
        } else {
            index = static_cast<size_t>(Random::range(0, count(lastst)));
            // On the last day the main story waits for every other.
            while (gamedata::day == 13 && lastst.size() >= 2 && storyAt(today, lastst[index]) &&
                   storyAt(today, lastst[index])->id <= 9 && std::ranges::any_of(lastst, [&](int p) {
                       return storyAt(today, p) && storyAt(today, p)->id > 9;
                   }))
                index = static_cast<size_t>(Random::range(0, count(lastst)));
        }
        position = lastst[index];
        lastst.erase(lastst.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        return;
    }

    const StoryPtr tale = storyAt(today, position);
    if (!tale) return Log::line("no story at place " + std::to_string(position) + " of today");
    // The place is already taken out of its list, so once homepay has set fangdaiclose this call
    // hands out nothing.
    if (tale->id == 10003 && fangdaiclose) return;
    bindHero(*tale);

    storygameobject* runner = nullptr;
    for (storygameobject* one : running()) {
        if (!one->thisstory) relink(*one);
        if (one->thisstory == tale) {
            runner = one;
            break;
        }
    }
    if (runner) {
        // The story's statement wins over the runner's, and is read afresh from the table when its
        // id is found there.
        runner->nowstatement = tale->noewstatement;
        if (const Strings* row = findStatement(cell(runner->nowstatement, 0))) runner->nowstatement = *row;
        bangding123(*runner);
    } else {
        runner = storysc(tale);
        if (!runner) return;
    }

    // Copies, because running the statement can replace the runner's row, and id is still needed
    // afterwards.
    const Strings statement = runner->nowstatement;
    const std::string id = stcell(statement, "id");
    if (tale->id <= 9) {
        if (const auto number = parseInt(id)) storycomplete.push_back(*number);
    }
    storygogogo(stcell(statement, "type"), stcell(statement, "contentid"), runner, stcell(statement, "npc"),
                tale->storyhero, id, tale, stcell(statement, "activeaward"));
    if (id == "3003010" || id == "3007010") Eventcontrol::Instance->eventcd = 1;
}

StoryPtr storycontrol::storyAt(const std::vector<StoryPtr>& list, int position) {
    return position >= 0 && position < count(list) ? list[static_cast<size_t>(position)] : nullptr;
}

HeroPtr storycontrol::bindHero(story& tale) {
    if (tale.heromark.empty()) return nullptr;
    const NpcPtr character = factioncontrol::Instance->figure("heros", tale.heromark);
    if (!character) return nullptr;
    for (const HeroPtr& hero : Herocontrol::Instance->heroincity) {
        if (hero->thisnpc != character) continue;
        tale.storyhero = hero;
        return hero;
    }
    return nullptr;
}

// Matches by statement id; the first of today's stories at that statement wins, and without one
// the runner stays unattached.
void storycontrol::relink(storygameobject& sg) {
    const auto today = daystory.find(gamedata::day);
    if (today == daystory.end()) return;
    for (const StoryPtr& tale : today->second) {
        if (cell(tale->noewstatement, 0) != cell(sg.nowstatement, 0)) continue;
        sg.thisstory = tale;
        return;
    }
}

storygameobject* storycontrol::storysc(const StoryPtr& a) {
    // "000" marks a story that has not begun, so it enters at start.
    const std::string& current = cell(a->noewstatement, 0);
    const Strings* row = findStatement(current != "000" ? current : a->start);
    if (!row) {
        Log::line("story " + std::to_string(a->id) + " has no statement " +
                  (current != "000" ? current : a->start));
        return nullptr;
    }
    Object* made = instantiate("model/story", object());
    if (!made) return nullptr;
    made->name = std::to_string(a->id);
    storygameobject& runner = made->require<storygameobject>();
    runner.thisstory = a;
    const auto today = daystory.find(gamedata::day);
    runner.lujing = {gamedata::day, today != daystory.end() && contains(today->second, a) ? 1 : 0};
    runner.nowstatement = *row;
    // current refers into this row, so it must not be used past this assignment.
    a->noewstatement = *row;
    if (const HeroPtr hero = bindHero(*a)) hero->npcmark = a->heromark;
    bangding123(runner);
    return &runner;
}

void storycontrol::bangding123(storygameobject& sgg) {
    for (const char* column : kSlotColumns) getbangding(stcell(sgg.nowstatement, column), sgg);
}

// "chufa1;a;b;c" binds the trigger "a;b;c"; any other slot is bound by its first part alone.
// nowstatement must be set beforehand, as its id goes into the trigger's nameid.
void storycontrol::getbangding(const std::string& slot, storygameobject& sg) {
    if (slot.empty()) return;
    const Strings parts = split(slot, ";");
    if (parts[0] != "chufa1") return sg.bindst(parts[0]);
    if (parts.size() != 4) return Log::line("a trigger slot needs four parts: " + slot);
    sg.bindtrigger(parts[1] + ";" + parts[2] + ";" + parts[3], 0, sg.nameid(stcell(sg.nowstatement, "id")));
}

void storycontrol::activatestory(int day) {
    lastst.clear();
    const auto today = daystory.find(day);
    if (today == daystory.end() || today->second.empty()) return;
    const auto resume = mainSlastjindu.find(day);
    if (resume != mainSlastjindu.end() &&
        std::ranges::none_of(today->second, [](const StoryPtr& s) { return s->id < 10; })) {
        // Looks back for the nearest day with a main story and puts that same story on today's
        // list, at the statement kept for this day. For day 6 it tries 5, then 4, down to 1.
        for (int back = day - 1; back >= 1; --back) {
            const auto list = daystory.find(back);
            if (list == daystory.end()) continue;
            const auto main =
                std::ranges::find_if(list->second, [](const StoryPtr& s) { return s->id <= 9; });
            if (main == list->second.end()) continue;
            (*main)->noewstatement = resume->second;
            addstory2(day, *main);
            break;
        }
    }
    // Counted after the main story may have joined, so it gets a place too.
    for (int i = 0; i < count(daystory[day]); ++i) lastst.push_back(i);
}
