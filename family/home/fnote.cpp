/*
 * Fills a note card from a row of the family story table and sends that row on when the card is
 * clicked. Either chushi loads the row, picks or replaces words in its text and shows it; beclick
 * then charges any energy cost, leaves the member and name ids in familyui and dispatches the row.
 * The background's button decides whether a card still counts as open, both for clicks and for
 * clickable.
 */
#include "family/home/fnote.h"

#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

using namespace platform;

REGISTER_BEHAVIOUR(fnote);

void fnote::fields(Fields& f) { f("des", des); }

// At creation rather than start: a card made this frame can be clicked this frame.
void fnote::onCreate() {
    if (Button* bg = object().find("bg") ? object().find("bg")->get<Button>() : nullptr)
        bg->onClick.add([this] { beclick(); });
}

bool fnote::load(int xuhao) {
    const Strings* row = findRow(gamedata::familystory, xuhao);
    if (!row) return false;
    thisFstory = *row;
    const std::string& type = cell(thisFstory, Familycontrol::Instance->column("type", 3));
    // Rows of any other type add to the count of notes to be dealt with. The count goes up on each
    // load, so loading the same card twice counts it twice.
    if (type != "0" && type != "2" && type != "4") ++familyui::Instance->needchuli;
    return true;
}

void fnote::chushi(int xuhao, const Strings& nid) {
    if (!load(xuhao)) return;
    Familycontrol& family = *Familycontrol::Instance;
    thisnameid = nid;
    std::string text = cell(thisFstory, family.column("des", 1));
    const std::string& type = cell(thisFstory, family.column("type", 3));
    const auto member = [&family](const char* mark) -> MemberPtr {
        const auto found = family.allmembers.find(mark);
        return found == family.allmembers.end() ? nullptr : found->second;
    };
    // Without children a child's note concerns nobody in particular.
    const auto aChild = [&] { return member("child0") ? member("child0") : member("child1"); };
    // Only these types let isFM choose the member: 0 nobody, 1 the wife, 2 a child. With any other
    // isFM value thismb keeps what it held.
    if (type == "1" || type == "3" || type == "5") {
        const std::string& isFM = cell(thisFstory, family.column("isFM", 2));
        if (isFM == "0")
            thismb = nullptr;
        else if (isFM == "1")
            thismb = member("wife");
        else if (isFM == "2")
            thismb = member("child0") ? member("child0")
                                      : member(Random::inclusive(0, 9) < 5 ? "child1" : "child2");
    } else {
        // The first child if there is one, otherwise child1, with no draw between child1 and
        // child2 as above.
        thismb = aChild();
    }
    // Only the shown text gets the member's name; the row sent on a click still holds the %post
    // mark.
    if (thismb) text = replaced(text, "%post", thismb->post);
    if (des) des->text = text;
}

void fnote::chushi(int xuhao, const std::string& needtihuan, const std::string& tihuan) {
    if (!load(xuhao)) return;
    const size_t column = Familycontrol::Instance->column("des", 1);
    // Written into the card's own copy of the row, so the click sends the replaced text while the
    // table stays unchanged.
    if (thisFstory.size() > column) thisFstory[column] = replaced(thisFstory[column], needtihuan, tihuan);
    if (des) des->text = cell(thisFstory, column);
}

// Changes what a click will send, but neither the text on the card nor the count in needchuli.
void fnote::changeCLK(int xuhao, const std::string& needtihuan, const std::string& tihuan) {
    const Strings* row = findRow(gamedata::familystory, xuhao);
    if (!row) return;
    thisFstory = *row;
    const size_t column = Familycontrol::Instance->column("des", 1);
    if (!needtihuan.empty() && thisFstory.size() > column)
        thisFstory[column] = replaced(thisFstory[column], needtihuan, tihuan);
}

void fnote::beclick() {
    if (thisFstory.empty() || !clickable()) return;
    // An empty cost is free. A cost that is no number or cannot be paid ends the click before
    // anything is handed to familyui.
    if (const std::string& cost = cell(thisFstory, 7); !cost.empty()) {
        const std::optional<int> energy = parseInt(cost);
        if (!energy) return Log::line("a note's energy cost is no number: " + cost);
        if (!familyui::Instance->SubJingli(-*energy))
            return Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(1071));
    }
    // Set before the event goes out, so that whoever handles it finds this card's member and
    // names.
    familyui::Instance->nowmb = thismb;
    familyui::Instance->nameid = thisnameid;
    Dispatch(AreaCode::UI, UIEvent::dianFnote, thisFstory);
}

void fnote::markhandled() {
    Object* bg = object().find("bg");
    if (!bg) return;
    if (auto* face = bg->get<Image>()) face->color.a = 0;
    if (Object* text = bg->find("des")) text->destroy();
    if (Object* pin = bg->find("pin")) pin->setActive(false);
    // The text object is destroyed above, and chushi writes to des only when it is set.
    des = nullptr;
    if (auto* button = bg->get<Button>()) button->setEnabled(false);
}

bool fnote::clickable() {
    Object* bg = object().find("bg");
    const Button* button = bg ? bg->get<Button>() : nullptr;
    return button && button->enabled();
}
