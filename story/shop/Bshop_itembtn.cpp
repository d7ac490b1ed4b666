/*
 * Routes a click on a shop item to one action and draws the item as owned or not. link ties the
 * button to its item and shop and must run first; the shop then picks the action with setClick and
 * the look with showChosen and showOwned. buy only checks the count and the story lock, then sends
 * the button's object to the shop, which makes the purchase.
 */
#include "story/shop/Bshop_itembtn.h"

#include "core/ground/gamedata.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "story/runtime/storycontrol.h"
#include "story/shop/Bshop_ui.h"

using namespace platform;

REGISTER_BEHAVIOUR(Bshop_itembtn);

namespace {

// The picture is drawn in several shapes; each keeps its own colour.
void collect(Object& part, std::vector<std::pair<Ref<Image>, Color>>& pictures) {
    if (auto* image = part.get<Image>()) pictures.emplace_back(image, image->color);
    for (Object* child : part.children()) collect(*child, pictures);
}

}  // namespace

void Bshop_itembtn::link(const Bshop_item& item, Bshop_ui& shop) {
    thisitem = item;
    theonlyui = &shop;
    pictures_.clear();
    // Colours are recorded as they are now, so this has to happen before showOwned(false) darkens
    // them.
    if (Object* icon = object().find("icon")) collect(*icon, pictures_);
    Button& button = object().require<Button>();
    // Without this, linking a button twice would make one click act twice.
    button.onClick.clear();
    button.onClick.add([this] { onClick(); });
}

void Bshop_itembtn::setClick(Click what) { click = what; }

void Bshop_itembtn::onClick() {
    if (!theonlyui) return;
    switch (click) {
        case Click::buy:
            return buy();
        case Click::unbuy:
            return theonlyui->unbuy(*this);
        case Click::choose:
            return theonlyui->changexl(*this);
        case Click::none:
            return;
    }
}

void Bshop_itembtn::buy() {
    if (gamedata::btfnum < thisitem.price)
        return Dispatch(AreaCode::UI, UIEvent::Bshop_showreminder, gamedata::getuitext(1413));
    if (thisitem.suo_story != 0) {
        // A story never begun has no progress at all: locked as well.
        const auto& progress = storycontrol::Instance->metastory;
        const auto found = progress.find(thisitem.suo_story);
        if (found == progress.end() || found->second == "0")
            return Dispatch(AreaCode::UI, UIEvent::Bshop_showreminder, gamedata::getuitext(1437));
    }
    // Items with options open the option panel; the others ask for a plain confirmation.
    Dispatch(AreaCode::UI,
             thisitem.isyicixing == Bshop_item::kNextRunOptions ? UIEvent::Bshop_choosestory
                                                                : UIEvent::Bshop_showchoice,
             &object());
}

void Bshop_itembtn::showChosen(bool shown) {
    if (Object* mark = object().find("chosen")) mark->setActive(shown);
}

void Bshop_itembtn::showOwned(bool owned) {
    // Each channel is scaled from the recorded colour, not the present one, so repeated calls do
    // not darken the icon further. A channel of 1.0 becomes about 0.31; alpha is kept.
    constexpr float kGrey = 80.f / 255;
    for (const auto& [image, colour] : pictures_) {
        if (image)
            image->color =
                owned ? colour : Color{colour.r * kGrey, colour.g * kGrey, colour.b * kGrey, colour.a};
    }
    if (Object* price = object().find("price")) {
        price->setActive(!owned);
        price->require<Text>().text = std::to_string(thisitem.price);
    }
}
