#include "story/runtime/factioncontrol.h"

#include "core/ground/gamedata.h"
#include "story/runtime/triggers.h"

REGISTER_BEHAVIOUR(factioncontrol);

void factioncontrol::scall() {
    for (const Strings& row : dataRows(gamedata::npc)) {
        faction& side = allfaction.try_emplace(row[0], faction{.name = row[0], .favor = 50}).first->second;
        const NpcPtr character = scnpc(cell(row, 3), "王八城", cell(row, 2), cell(row, 5));
        if (side.name == "heros") character->heromiaoshu = cell(row, 4);
        side.figures[cell(row, 1)] = character;
    }
}

NpcPtr factioncontrol::scnpc(const std::string& name, const std::string& location, const std::string& post,
                             const std::string& modeldes) {
    return std::make_shared<npc>(name, location, post, modeldes);
}

NpcPtr factioncontrol::figure(const std::string& fmark, const std::string& nmark) {
    const auto side = allfaction.find(fmark);
    return side != allfaction.end() && side->second.figures.contains(nmark) ? side->second.figures[nmark]
                                                                            : nullptr;
}

void factioncontrol::facfavorchange(const std::string& fmark, int value) {
    if (allfaction.contains(fmark))
        sendTrigger(StoryEvent::trigger_facfavor, fmark, allfaction[fmark].favor += value);
}

void factioncontrol::npcfavorchange(const std::string& fmark, const std::string& nmark, int value) {
    if (const NpcPtr who = figure(fmark, nmark))
        sendTrigger(StoryEvent::trigger_npcfavor, nmark, who->favor += value);
}

void factioncontrol::specialchange(const std::string& fmark, const std::string& nmark, int value) {
    if (const NpcPtr who = figure(fmark, nmark))
        sendTrigger(StoryEvent::trigger_num1, nmark, who->specialnum1 += value);
}
