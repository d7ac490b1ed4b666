/*
 * Shows one decoration per group. A message of exactly two numbers, series then item, selects a
 * group object under this one; the child whose name matches the item is activated and its siblings
 * are hidden.
 */
#include "story/shop/bshop_main.h"

using namespace platform;

REGISTER_BEHAVIOUR(bshop_main);

void bshop_main::onCreate() { Bind({UIEvent::Bshop_changexulie}); }

void bshop_main::Execute(int eventCode, const Message& message) {
    const auto* change = message.as<std::vector<int>>(eventCode);
    if (!change || change->size() != 2) return;
    const auto group = xulielist.find((*change)[0]);
    if (group == xulielist.end()) return;  // The music has no decoration.
    Object* parent = object().find(group->second);
    if (!parent) return Log::line("the town has no decoration group " + group->second);
    // An item id that cityGO doesn't hold, such as 0, matches no child, so the whole group is
    // hidden.
    const auto wanted = cityGO.find((*change)[1]);
    for (Object* decoration : parent->children())
        decoration->setActive(wanted != cityGO.end() && decoration->name == wanted->second);
}
