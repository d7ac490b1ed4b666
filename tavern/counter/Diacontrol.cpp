/*
 * Answers talk events with rows of the dialogue table. Execute passes the opening key, or the key
 * carried by a return event, to analysisnormaltalkku, which finds the key's line in normaltalk,
 * tests its condition if it has one and fetches the row it leads to. Execute then sends that row
 * to the UI as ivtalkdia. Failed lookups are logged and still produce a row.
 */
#include "tavern/counter/Diacontrol.h"

#include "core/ground/gamedata.h"
#include "core/ground/unbuilt.h"
#include "platform/base/strings.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/npc.h"
#include "tavern/floor/npcmoveControl.h"

using namespace platform;

REGISTER_BEHAVIOUR(Diacontrol);

namespace {

// The views read an outcome cell and need a way out: this row plays nothing and ends the talk.
const Strings kEndOfTalk{"1", "auto&end", ""};

// Empty for an unknown field, and for favor or chara while there is no current speaker; the caller
// counts both as a failed condition.
std::optional<int> currentValue(const std::string& field) {
    const NpcPtr& speaker = factioncontrol::Instance ? factioncontrol::Instance->nownpc : nullptr;
    if (field == "favor" || field == "chara") {
        if (!speaker) return std::nullopt;
        return field == "favor" ? speaker->favor : speaker->character;
    }
    if (field == "mingsheng") return gamedata::mingsheng;
    if (field == "yeji") return gamedata::gongting;
    if (field == "jixu") return gamedata::jixu;
    if (field == "yusuan") return gamedata::yusuan;
    if (field == "fanrong") return gamedata::fanrong;
    return std::nullopt;
}

}  // namespace

void Diacontrol::onStart() { Bind({StoryEvent::starttalk, StoryEvent::returntalk, StoryEvent::ivtreturn}); }

void Diacontrol::Execute(int eventCode, const Message& message) {
    if (eventCode == StoryEvent::starttalk)
        return Dispatch(AreaCode::UI, StoryEvent::ivtalkdia, analysisnormaltalkku(kOpeningKey));
    if (eventCode == StoryEvent::returntalk) {
        if (const auto* key = message.as<std::string>(eventCode))
            Dispatch(AreaCode::UI, StoryEvent::ivtalkdia, analysisnormaltalkku(*key));
        return;
    }
    // Nothing loads the investigation dialogue, so its answers lead nowhere.
    if (eventCode == StoryEvent::ivtreturn) unbuilt("the investigation dialogue");
}

Strings Diacontrol::analysisnormaltalkku(const std::string& ku) const {
    // The search starts at index 2, so the first two entries are never matched; the first line
    // with the key decides.
    for (size_t i = 2; i < normaltalk.size(); ++i) {
        const Strings parts = split(normaltalk[i], ";");
        if (parts[0] != ku) continue;
        std::string target = cell(parts, 1);
        // "T" marks a conditional line. For "k;T;favor&>&50;101;102" a favor of 60 leads to row
        // 101, while 50, or no value, leads to 102.
        if (target == "T") {
            const Strings condition = split(cell(parts, 2), "&");
            const auto value = currentValue(condition[0]);
            if (!value) Log::line("no such condition field " + condition[0]);
            const bool holds =
                value && panding(cell(condition, 1), cell(condition, 2), std::to_string(*value));
            target = cell(parts, holds ? 3 : 4);
        }
        const auto id = parseInt(target);
        if (auto row = id ? gettalk(*id) : std::nullopt) return std::move(*row);
        Log::line("no dialogue " + target);
        return kEndOfTalk;
    }
    Log::line("妈的没找到这个回调的对话哦");
    return kEndOfTalk;
}

// The current value stands on the left: ">", "50", "60" is true because 60 > 50. Another sign or
// text that isn't a number gives false.
bool Diacontrol::panding(const std::string& fuhao, const std::string& gdzhi, const std::string& zhi) {
    if (fuhao != ">" && fuhao != "=" && fuhao != "<") return false;
    const auto fixed = parseInt(gdzhi), current = parseInt(zhi);
    if (!fixed || !current) return false;
    if (fuhao == ">") return *current > *fixed;
    if (fuhao == "=") return *current == *fixed;
    return *current < *fixed;
}

// Returns a copy, so the caller can move from the row without emptying the table.
std::optional<Strings> Diacontrol::gettalk(int a) {
    if (const Strings* row = findRow(gamedata::dialogue, std::to_string(a))) return *row;
    return std::nullopt;
}

void Diacontrol::skipTalk() {
    // The speaker is cleared before being sent away, so a second skip does nothing. The object
    // must carry a SingleNPC.
    if (Object* speaker = std::exchange(nowtalkpeaple, nullptr))
        npcmoveControl::Instance->sendAway(speaker->require<SingleNPC>());
}
