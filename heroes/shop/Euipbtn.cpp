/*
 * Dresses a UI object as an equipment card and handles its clicks. changeicon attaches or reuses
 * the Euipbtn, stores item, type and shop in it, and wires the button by type: a candidate goes to
 * getchoosen, which edits the shop's choosenequip, while store and shop cards go to getclick,
 * which sends a message. Running it again on the same object replaces the click action rather than
 * adding one.
 */
#include "heroes/shop/Euipbtn.h"

#include <array>

#include "core/ground/gamedata.h"
#include "core/hud/showtips.h"
#include "heroes/equipcontrol.h"
#include "heroes/shop/equipshop.h"
#include "platform/base/strings.h"
#include "platform/draw/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using namespace platform;

REGISTER_BEHAVIOUR(Euipbtn);

void Euipbtn::getclick() {
    Dispatch(AreaCode::UI, type == kShop ? UIEvent::Equipshop_click : UIEvent::Equipstore_click, &object());
}

void Euipbtn::getchoosen() {
    // Returns before clicknum moves, so a click that cannot reach a list does not count. After
    // that, odd counts add the item and even ones take it out.
    if (!theshop || !thiseuip) return;
    auto& chosen = theshop->choosenequip;
    const bool on = ++clicknum % 2 == 1;
    if (on) {
        chosen.push_back(thiseuip);
    } else {
        std::erase(chosen, thiseuip);
    }
    if (Object* mark = object().find("chosen")) mark->setActive(on);
}

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

void setLabel(Object& button, std::string_view path, const std::string& line) {
    if (Object* label = button.find(path)) label->require<Text>().text = line;
}

const char* iconOf(const equipment& e) {
    static constexpr std::array<std::array<const char*, 2>, 3> icons{{
        {"ui/texture/Equip_Sword", "ui/texture/Equip_Azhanshi"},
        {"ui/texture/Equip_fazhang", "ui/texture/Equip_Afashi"},
        {"ui/texture/Equip_Bow", "ui/texture/Equip_Agongshou"},
    }};
    // The check keeps the index inside the three rows; on nullptr the caller leaves the picture as
    // it is. A weapon with a zhiye of 1 gives Equip_fazhang.
    if (e.zhiye < 0 || e.zhiye > 2) return nullptr;
    return icons[static_cast<size_t>(e.zhiye)][e.type == equipment::kWeapon ? 0 : 1];
}

}  // namespace

void equipcontrol::changeicon(Object& aa, const ItemPtr& euip, int type, equipshop* theshop) {
    if (!euip) return;
    const equipment& e = *euip;
    Euipbtn& face = aa.get<Euipbtn>() ? *aa.get<Euipbtn>() : aa.add<Euipbtn>();
    face.thiseuip = euip;
    face.type = type;
    face.theshop = theshop;
    if (Object* tag = aa.find("tag")) tag->setActive(false);

    // The frame pictures are numbered 1 to 4, so color is first held to 0 to 3: a color of 2 picks
    // number 3, and 7 picks number 4.
    const int shade = std::clamp(e.color, 0, 3) + 1;
    if (auto* frame = aa.get<Image>())
        frame->sprite = Texture::load((e.issaling ? "ui/texture/Equip_player" : "ui/texture/Equip_") +
                                      std::to_string(shade));
    if (Object* yours = aa.find("yours")) yours->setActive(e.issaling);

    Button& button = aa.require<Button>();
    // Without this a second run would leave two listeners, and one click on a candidate would
    // choose and unchoose it.
    button.onClick.clear();
    button.interactable = true;
    Euipbtn* self = &face;
    if (type == Euipbtn::kCandidate) {
        button.onClick.add([self] { self->getchoosen(); });
    } else if (type == Euipbtn::kStore) {
        button.onClick.add([self] { self->getclick(); });
    } else if (type == Euipbtn::kShop) {
        button.onClick.add([self] { self->getclick(); });
        if (!e.interestedheros.empty()) {
            if (Object* tag = aa.find("tag")) tag->setActive(true);
            if (!aa.get<showtips>()) aa.add<showtips>();
            std::string tips;
            int shown = 0;
            for (const auto& [hero, verdict] : e.interestedheros) {
                // Stops after three lines: shown is 0, 1 and 2 for those printed and 3 at the
                // break.
                if (shown++ == 3) break;
                tips += "△" + (verdict.size() > 1 ? verdict[1] : std::string()) + "\n";
            }
            if (Object* label = aa.find("tips/Text")) label->require<Text>().text += tips;
        }
    } else {
        button.interactable = false;
    }

    if (const char* icon = iconOf(e)) {
        if (Object* picture = aa.find("icon")) picture->require<Image>().sprite = Texture::load(icon);
    }
    setLabel(aa, "price", std::to_string(e.price));
    setLabel(aa, "des1",
             text(e.type == equipment::kWeapon ? 1049 : 1050) + "+" +
                 std::to_string(e.type == equipment::kWeapon ? e.ATK : e.DEF));
    setLabel(aa, "des4", text(1051) + "+" + std::to_string(e.SAN));
    // The placeholder filled as in the description: the player would otherwise read the raw word.
    setLabel(aa, "des2",
             e.Special.empty() || !e.specialTextId()
                 ? ""
                 : replaced(text(e.specialTextId()), "shuliang", e.specialPercent()));
    setLabel(aa, "des3", "Lv" + std::to_string(e.equip_LV) + " " + text(1148) + std::to_string(e.pingfen));
}
