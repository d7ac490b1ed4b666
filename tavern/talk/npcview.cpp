#include "tavern/talk/npcview.h"

#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/Hero.h"
#include "platform/ui/image.h"
#include "platform/world/camera.h"
#include "story/runtime/npc.h"

using namespace platform;

REGISTER_BEHAVIOUR(npcview);

void npcview::showtext(const Hero& hh) {
    static const std::map<int, int> kLabels{{1, 18}, {2, 17}, {3, 16}};
    const auto label = kLabels.find(hh.charactor);
    des->text = hh.name + " Lv." + std::to_string(hh.herolv) + " " +
                (label != kLabels.end() ? gamedata::getuitext(label->second) : "");
    // A hero has sat for his portrait already.
    if (Object* icon = object().find("portrait/icon")) {
        icon->setActive(hh.headicon != nullptr);
        if (hh.headicon) icon->require<Image>().sprite = hh.headicon;
    }
}

void npcview::showtext(const npc& nn) {
    des->text = nn.post;
    if (Object* icon = object().find("portrait/icon")) icon->setActive(false);
}

void npcview::look(Object* figure) {
    sitter = figure;
    Object* camera = panelcontrol::Instance->npccamera;
    if (!camera) return;
    // Without a figure it would film the whole world from wherever it was left, at portrait scale.
    camera->setActive(figure != nullptr);
    if (!figure) return;
    camera->require<Camera>().subject = figure;
    onLateUpdate();
}

// A hero walks off while his price is talked over, and the portrait goes with him.
void npcview::onLateUpdate() {
    Object* camera = panelcontrol::Instance->npccamera;
    if (!camera || !sitter) return;
    // Framed as a hero's own portrait camera would frame him, whatever his build.
    camera->scale = sitter->worldScale();
    camera->setWorldPosition(sitter->worldPosition() + kSitter * camera->scale);
}
