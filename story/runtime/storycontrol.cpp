/*
 * Runs the story side of a run: it reacts to new days and new turns, reports achievements, opens
 * conversations and ends the run. An end statement goes through endStatement(), which records a
 * main-line ending, and after a short wait reaches endchuli(). That records special endings and
 * starts realend(), which pauses play and announces the ending to the UI. The running stories are
 * the child objects that carry a storygameobject.
 */
#include "story/runtime/storycontrol.h"

#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
#include "core/hud/panelcontrol.h"
#include "core/hud/postcontrol.h"
#include "core/save/savecontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/factioncontrol.h"
#include "tavern/counter/Diacontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(storycontrol);

void storycontrol::onCreate() {
    Instance = this;
    Bind({UIEvent::newdayrdy, UIEvent::startnewturn});
    storybiaoji();
}

void storycontrol::fields(Fields& f) {
    f("audio_shadows", audio_shadows);
    f("clouds", clouds);
    f("moutain", moutain);
}

void storycontrol::Execute(int eventCode, const Message& /*message*/) {
    if (eventCode == UIEvent::newdayrdy) return startDay();
    if (eventCode != UIEvent::startnewturn) return;
    // The last run's main story is over, and this run may draw another: its progress must not carry over.
    mainSlastjindu.clear();
    SaveStore::remove("Mainstoryjindu");
    planRun();
}

namespace {

// The records of special endings and the achievements they stand for, in the order they are reported.
constexpr std::pair<int, const char*> kAchievements[] = {{0, "money_1"},      {1, "dead_1"},
                                                         {2, "dead_2"},       {3, "Midend_all"},
                                                         {20001, "SpeEnd_2"}, {20002, "SpeEnd_1"}};

}  // namespace

void storycontrol::onStart() {
    for (int shadow : {1090, 1091, 1093, 1094, 1095, 3130, 3131, 3132}) Txhunt[shadow] = "shadows";
    // Without the progress across runs, none of the achievement checks below take place.
    if (!loadMetastory()) return;
    savecontrol& keeper = *savecontrol::Instance;
    // Not saved here: the wealth record itself is what keeps it.
    if (SaveStore::has("maxmoney") && !contains(keeper.spicalend, 0)) keeper.spicalend.push_back(0);
    // Reports every recorded achievement again at each start, not just new ones.
    for (const auto& [record, name] : kAchievements)
        if (contains(keeper.spicalend, record)) savecontrol::uploadAc(name);
    keeper.isAllMcomplete();
}

// Two groups of deaths share the records 2 and 1, while endings above 20000 are recorded under
// their own number. The id is tested before saveSpecialEnd(), so nothing is recorded for an ending
// outside the group, and the upload depends on what that call returns. Ending 4993, for example,
// falls in the range and goes under record 2.
void storycontrol::endchuli(int neirongid) {
    static constexpr std::array kDeathsA{1, 11, 12, 13, 102, 20, 10250, 10260, 30};
    static constexpr std::array kDeathsB{2, 3, 10, 101, 103, 104, 1021, 1022, 10160};
    savecontrol& saves = *savecontrol::Instance;
    if ((contains(kDeathsA, neirongid) || (neirongid >= 4990 && neirongid <= 4997)) &&
        saves.saveSpecialEnd(2))
        savecontrol::uploadAc("dead_2");
    if (contains(kDeathsB, neirongid) && saves.saveSpecialEnd(1)) savecontrol::uploadAc("dead_1");
    if (neirongid > 20000 && saves.saveSpecialEnd(neirongid) && neirongid == 20001)
        savecontrol::uploadAc("SpeEnd_2");
    panelcontrol::Instance->object().at("dayover").setActive(false);
    run(realend(neirongid));
}

// The order matters: uiopen comes first to stop play, and uiclose, with the same object, comes
// after endok so that play does not resume before the ending's panel is up.
Sequence storycontrol::realend(int neirongid) {
    co_await wait(0.1f, Clock::Engine);
    // Play stands still from here; the ending's panel takes the pause over.
    Dispatch(AreaCode::UI, UIEvent::uiopen, &object());
    // Again: the check at the end of the day may have offered it meanwhile.
    panelcontrol::Instance->object().at("dayover").setActive(false);
    if (postcontrol::Instance) postcontrol::Instance->gameovershow();
    // Real time: play is paused by now.
    co_await wait(1, Clock::Real);
    Dispatch(AreaCode::UI, UIEvent::endok, neirongid);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
}

// Stories up to 99 count as main line. Their endings are kept as text joined by "&": 14 and later
// 16 under main story 1 give "14&16", and reaching 14 again adds nothing. Other stories skip the
// record but still end the run. Text that is no number is logged and the run goes on.
void storycontrol::endStatement(int storyid, const std::string& c) {
    const std::optional<int> ending = parseInt(c);
    if (!ending) return Log::line("an end statement without an ending: " + c);
    if (storyid <= 99) {
        for (const auto& [mainstory, endings] : storyend) {
            if (!contains(endings, *ending)) continue;
            std::string& reached = metastory[mainstory];
            // "0" stands for no ending reached yet and is replaced rather than extended.
            if (reached.empty() || reached == "0")
                reached = c;
            else if (!contains(split(reached, "&"), c))
                reached += "&" + c;
        }
        savecontrol::MainEndPD(c);
        SaveStore::save("metastory", metastory);
    }
    run(endAfterStatement(*ending));
}

// This wait runs on engine time, unlike the one after the pause in realend().
Sequence storycontrol::endAfterStatement(int neirongid) {
    co_await wait(0.5f, Clock::Engine);
    endchuli(neirongid);
}

// Gathered afresh on each call, so stories that have ended drop out. The pointers do not own the
// runners and should not be kept.
std::vector<storygameobject*> storycontrol::running() const {
    std::vector<storygameobject*> stories;
    for (Object* child : object().children()) {
        if (auto* runner = child->get<storygameobject>()) stories.push_back(runner);
    }
    return stories;
}

// Compares the character object itself, not his name, with the hero each running story points to
// among the "heros".
StoryPtr storycontrol::npcstoryback(const NpcPtr& aa) const {
    for (const storygameobject* runner : running()) {
        const StoryPtr& tale = runner->thisstory;
        if (tale && factioncontrol::Instance->figure("heros", tale->heromark) == aa) return tale;
    }
    return nullptr;
}

void storycontrol::openTalk(const std::string& id, const Strings& nameid, int code) {
    const Strings* row = findRow(gamedata::chatdia, id);
    if (!row) {
        // No panel would open: the visitor goes.
        Log::line("no conversation " + id);
        return Diacontrol::Instance->skipTalk();
    }
    // The row and names are stored before the event goes out, so that whoever handles it finds
    // them in place.
    Diacontrol::Instance->normaltalk = *row;
    Diacontrol::Instance->storynameid = nameid;
    Dispatch(AreaCode::UI, code, nameid);
}

// Applies only while isXSheropon is set. For a level 7 monster 699 is below the rate and 700 is
// not.
bool storycontrol::belowGuildRate(const GuardEvent& bounty, int price) const {
    return isXSheropon && price < 100 * bounty.Monlvl;
}
