/*
 * Builds the cast from the character table and changes its favor and numbers during play. scall()
 * creates a faction when a row first names it, then files the row's character under its key. The
 * change methods look their target up, apply the change and send the new value to the stories.
 */
#include "story/runtime/factioncontrol.h"

#include "core/ground/gamedata.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "story/runtime/triggers.h"

using namespace platform;

REGISTER_BEHAVIOUR(factioncontrol);

void factioncontrol::onCreate() {
    Instance = this;
    // The one faction whose first meeting a talk can mark.
    metfac["werewolfsanonymous"] = 0;
}

void factioncontrol::scall() {
    for (const Strings& row : dataRows(gamedata::npc)) {
        // The table loader has reported it.
        if (row.size() < 6) continue;
        // Rows with the same first cell share one faction, and that cell serves as both its key
        // and its name.
        faction& side = allfaction.contains(row[0]) ? allfaction[row[0]] : sczhenying(row[0], row[0]);
        const NpcPtr character = scnpc(row[3], "王八城", row[2], row[5]);
        // Only characters of this faction carry a hero description; for others the cell is
        // ignored.
        if (side.name == "heros") character->heromiaoshu = row[4];
        factionadd(character, row[1], side);
    }
}

// A faction already under this key is replaced, its characters included, so scall() checks for one
// first.
faction& factioncontrol::sczhenying(const std::string& mark, const std::string& name) {
    return allfaction[mark] = faction{.name = name, .favor = 50};
}

NpcPtr factioncontrol::scnpc(const std::string& name, const std::string& location, const std::string& post,
                             const std::string& modeldes) {
    return std::make_shared<npc>(name, location, post, modeldes);
}

void factioncontrol::factionadd(const NpcPtr& nn, const std::string& mark, faction& ff) {
    if (!ff.figures.contains(mark)) return void(ff.figures[mark] = nn);
    Log::line("the faction " + ff.name + " already has a " + mark);
}

std::string factioncontrol::rdnpcname() { return "npc" + std::to_string(Random::range(0, 99)); }

// Looks up without creating: indexing the map with an unknown key would add an empty faction.
NpcPtr factioncontrol::figure(const std::string& fmark, const std::string& nmark) {
    const auto side = allfaction.find(fmark);
    return side != allfaction.end() && side->second.figures.contains(nmark) ? side->second.figures[nmark]
                                                                            : nullptr;
}

// The trigger carries the new total, not the change: favor 50 with a value of -5 sends 45.
void factioncontrol::facfavorchange(const std::string& fmark, int value) {
    if (allfaction.contains(fmark))
        sendTrigger(StoryEvent::trigger_facfavor, fmark, allfaction[fmark].favor += value);
}

// The trigger names the character by his key alone, without the faction.
void factioncontrol::npcfavorchange(const std::string& fmark, const std::string& nmark, int value) {
    if (const NpcPtr who = figure(fmark, nmark))
        sendTrigger(StoryEvent::trigger_npcfavor, nmark, who->favor += value);
}

void factioncontrol::specialchange(const std::string& fmark, const std::string& nmark, int value) {
    if (const NpcPtr who = figure(fmark, nmark))
        sendTrigger(StoryEvent::trigger_num1, nmark, who->specialnum1 += value);
}
