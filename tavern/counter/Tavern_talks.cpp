// Favour talks: offered when a drink lifts a character into a higher band, or reached through a choice.
#include "core/ground/gamedata.h"
#include "platform/base/strings.h"
#include "tavern/counter/Tavern.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

bool held(const Strings& ids, const std::string& id) { return contains(ids, id); }

}  // namespace

// Has to run before the two methods below can do anything, because an empty AllTtalk fails their
// range check and they return at once.
void Tavern::buildTalks() { AllTtalk = TavernTalk::fromTable(gamedata::Taverntalks); }

void Tavern::showHGTalks(int npc) {
    if (npc < 0 || npc >= static_cast<int>(AllTtalk.size())) return;
    const Strings& mine = talkedid[static_cast<size_t>(npc)];
    std::vector<std::pair<int, std::string>> offered;
    for (const auto& [id, row] : AllTtalk[static_cast<size_t>(npc)].alltalks) {
        const std::string& before = cell(row, 7);
        // A row is offered if column 5 is "1", it has not been told yet, and the talk named in
        // column 7, if there is one, has been told. Column 8 is the button's label.
        if (cell(row, 5) != "1" || held(mine, std::to_string(id))) continue;
        if (!before.empty() && !held(mine, before)) continue;
        offered.emplace_back(id, cell(row, 8));
        // At most two talks are offered, the first two that qualify in the order of alltalks.
        if (offered.size() == 2) break;
    }
    // With nothing to offer, the current line and buttons stay as they are.
    if (offered.empty()) return;
    changeTalk(text(1263));
    ClearBTN();
    for (const auto& [id, label] : offered)
        Scchat([this, npc, talk = id] { RealTalk(npc, talk); }, label, "");
}

void Tavern::RealTalk(int npc, int id) {
    if (npc < 0 || npc >= static_cast<int>(AllTtalk.size())) return;
    auto& talks = AllTtalk[static_cast<size_t>(npc)].alltalks;
    if (!talks.contains(id))
        return Log::line("TavernTalks: character " + std::to_string(npc) + " has no talk " +
                         std::to_string(id));
    const Strings row = talks[id];
    changeTalk(cell(row, 9));
    // Recording the id stops showHGTalks from offering this talk again and opens the rows that
    // name it in column 7. Once talk 12 is told, a row with "12" there can be offered.
    talkedid[static_cast<size_t>(npc)].push_back(std::to_string(id));
    if (cell(row, 4) == "end") {
        qiankeend = true;
        keepFlag("qiankeend");
    } else if (cell(row, 4) == "bmpath") {
        keeperBMpath = true;
        keepFlag("bmpath");
    }
    // Each choice calls RealTalk again with the next id, so a conversation runs from row to row
    // until one has no choices. That last row falls through to the character's own page.
    if (const auto choices = TavernTalk::choices(row); !choices.empty()) {
        ClearBTN();
        for (const auto& [label, next] : choices)
            Scchat([this, npc, talk = next] { RealTalk(npc, talk); }, label, "");
        return;
    }
    switch (npc) {
        case kBroker:
            return qiankeNormal(1);
        case kKeeper:
            return keeperNormal(1);
        case kSister:
            return witchNormal();
        case kMimic:
            return mimicnormal(1);
    }
}
