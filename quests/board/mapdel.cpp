/*
 * Sets indel on the dragged card while the pointer is over this area and clears it when the drag
 * leaves; entering counts only while isdrag is set.
 */
#include "quests/board/mapdel.h"

#include "core/hud/panelcontrol.h"
#include "quests/board/dragbianqian.h"

using namespace platform;

REGISTER_BEHAVIOUR(mapdel);

namespace {

dragbianqian* dragged() {
    Object* card = panelcontrol::Instance ? panelcontrol::Instance->DragingXS.get() : nullptr;
    return card ? card->get<dragbianqian>() : nullptr;
}

}  // namespace

void mapdel::onPointerEnter(const PointerEvent&) {
    if (dragbianqian* card = dragged(); card && isdrag) card->indel = true;
}

void mapdel::onPointerExit(const PointerEvent& event) {
    if (dragbianqian* card = dragged(); card && event.dragged) card->indel = false;
}
