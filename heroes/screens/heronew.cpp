/*
 * Toggles an applicant's card and keeps the shared list in step: an odd click adds the hero and an
 * even one takes him out.
 */
#include "heroes/screens/heronew.h"

#include "platform/ui/button.h"

using namespace platform;

REGISTER_BEHAVIOUR(heronew);

void heronew::onStart() {
    object().require<Button>().onClick.add([this] { onclick(); });
    kaiguan = 0;
}

void heronew::onclick() {
    const bool chosen = ++kaiguan % 2 == 1;
    const float size = chosen ? 0.9f : 1;
    object().scale = {size, size, 1};
    object().at("chosen").setActive(chosen);
    // Without a list only the look of the card changes.
    if (!xxx) return;
    if (!chosen) {
        removeFirst(*xxx, thishero);
        return;
    }
    xxx->push_back(thishero);
    Dispatch(AreaCode::UI, UIEvent::changeheroname, &object());
}
