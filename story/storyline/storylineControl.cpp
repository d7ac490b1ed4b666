/*
 * Builds and updates the story tree shown in the tavern. The first Startshow picks a main story,
 * activates its tree, marks the endings reached and files the tree's points and lines by statement
 * id; it then replays the ids already in unlockstoryID. Each Startshow also drains storycomplete,
 * unlocking new ids and adding them to unlockstoryID. Both lists live in storycontrol, whose
 * Instance must exist before Startshow is called.
 */
#include "story/storyline/storylineControl.h"

#include "core/ground/gamedata.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/runtime/storycontrol.h"
#include "story/storyline/StoryLine_line.h"
#include "story/storyline/StoryLine_point.h"
#include "story/storyline/storyline_end.h"

using namespace platform;

REGISTER_BEHAVIOUR(storylineControl);

namespace {

void setShown(Object& node, const char* child, bool shown) {
    if (Object* part = node.find(child)) part->setActive(shown);
}

// Ids 1 to 9 count as main stories and the first in list order wins: ids 12, 3, 2 give "3". Null
// entries are skipped, and no match gives an empty string.
std::string firstMainStory(const std::vector<StoryPtr>& stories) {
    for (const StoryPtr& tale : stories) {
        if (tale && tale->id > 0 && tale->id <= 9) return std::to_string(tale->id);
    }
    return {};
}

}  // namespace

void storylineControl::Startshow() {
    if (!shown) {
        // showSL must run before the unlock calls, because they look ids up in the maps it fills.
        if (const std::string mainstory = chooseMainStory(); !mainstory.empty()) showSL(mainstory);
        shown = true;
        unlockload();
    }
    unlockstart();
}

// A story already set for the run wins, then today's. From day 3 on, day 1's list is the fallback:
// day 4 without a main story uses day 1's, while day 2 gives an empty string.
std::string storylineControl::chooseMainStory() const {
    const storycontrol& stories = *storycontrol::Instance;
    if (!stories.thisTmainstory.empty()) return stories.thisTmainstory;
    const auto today = stories.daystory.find(gamedata::day);
    std::string found = today == stories.daystory.end() ? "" : firstMainStory(today->second);
    if (found.empty() && gamedata::day >= 3) {
        if (const auto first = stories.daystory.find(1); first != stories.daystory.end())
            found = firstMainStory(first->second);
    }
    return found;
}

void storylineControl::showSL(const std::string& storyID) {
    Object* tree = object().find(storyID == "1"   ? "Story1dark"
                                 : storyID == "2" ? "Story2prince"
                                                  : "Story3ksl");
    if (!tree) return Log::line("the story line has no tree for story " + storyID);
    tree->setActive(true);
    if (const std::optional<int> id = parseInt(storyID)) showEnd(*id, *tree);
    registerstory(*tree);
}

// The progress entry is a list of ending ids joined by "&", so "a&c" opens the nodes marked a and
// c and leaves the others as the scene has them.
void storylineControl::showEnd(int storyid, Object& which) {
    const auto& progress = storycontrol::Instance->metastory;
    const auto found = progress.find(storyid);
    if (found == progress.end()) return;
    const Strings reached = split(found->second, "&");
    Object* ends = which.find("view/end");
    if (!ends) return;
    for (Object* node : ends->children()) {
        const auto* marker = node->get<storyline_end>();
        if (!marker || !contains(reached, marker->EndID)) continue;
        setShown(*node, "unlock", true);
        setShown(*node, "lock", false);
        if (const Strings* row = findRow(gamedata::end, marker->EndID)) {
            if (Object* title = node->find("unlock/title")) title->require<Text>().text = cell(*row, 1);
        }
    }
}

void storylineControl::registerstory(Object& ttm) {
    if (Object* points = ttm.find("view/point")) {
        for (Object* point : points->children()) {
            const auto* marker = point->get<StoryLine_point>();
            if (!marker) continue;
            registerpoint(marker->StoryStateID, *point);
            if (marker->StoryStateID2 != 0) registerpoint(marker->StoryStateID2, *point);
        }
    }
    // One line can join up to four pairs. With first ids 10 and 11 and second ids 20 and 21, it is
    // filed under [20][10], [20][11], [21][10] and [21][11], so reaching either pair of ends
    // lights it. A second id of 0 skips the line.
    if (Object* lines = ttm.find("view/line")) {
        for (Object* line : lines->children()) {
            const auto* m = line->get<StoryLine_line>();
            if (!m || m->SecondStoryStateID == 0) continue;
            registerline(m->SecondStoryStateID, m->FirstStoryStateID, *line);
            if (m->FirstStoryStateID2 != 0) registerline(m->SecondStoryStateID, m->FirstStoryStateID2, *line);
            if (m->SecondStoryStateID2 != 0) {
                registerline(m->SecondStoryStateID2, m->FirstStoryStateID, *line);
                if (m->FirstStoryStateID2 != 0)
                    registerline(m->SecondStoryStateID2, m->FirstStoryStateID2, *line);
            }
        }
    }
}

void storylineControl::registerpoint(int ID, Object& tm) { storypoint[ID] = &tm; }

void storylineControl::registerline(int secondId, int firstId, Object& tm) {
    storyline[secondId][firstId] = &tm;
}

void storylineControl::unlockstart() {
    storycontrol& stories = *storycontrol::Instance;
    // The exchange empties the queue as it is read, so a later call handles only newly completed
    // ids.
    for (int id : std::exchange(stories.storycomplete, {})) {
        if (contains(stories.unlockstoryID, id)) continue;
        unlockpoint(id);
        // Stored inside the loop so that later ids of the same batch see it: with 5 then 8 queued,
        // the line from 5 to 8 lights when 8 is handled.
        stories.unlockstoryID.push_back(id);
    }
}

void storylineControl::unlockload() {
    for (int id : storycontrol::Instance->unlockstoryID) {
        unlockpoint(id);
        // unlockpoint returns early for an id without a point and swaps 2115 for 2114, so this
        // call covers lines filed under the id itself.
        lightline(id);
    }
}

void storylineControl::unlockpoint(int ID) {
    // Two statements end the same scene of the tree.
    if (ID == 2115) ID = 2114;
    const auto found = storypoint.find(ID);
    if (found == storypoint.end() || !found->second) return;
    Object& point = *found->second;
    setShown(point, "lock", false);
    setShown(point, "unlock", true);
    setShown(point, "tips", true);
    lightline(ID);
}

// Lights the lines that end at this statement, and only those whose earlier statement is already
// held. Nothing here turns a line dark again.
void storylineControl::lightline(int id) {
    const auto later = storyline.find(id);
    if (later == storyline.end()) return;
    const std::vector<int>& held = storycontrol::Instance->unlockstoryID;
    for (const auto& [earlier, line] : later->second) {
        if (!line || !contains(held, earlier)) continue;
        if (auto* image = line->get<Image>()) image->color = kLit;
    }
}
