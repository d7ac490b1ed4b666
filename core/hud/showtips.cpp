/*
 * Shows or hides a child object on press, release and pointer rest, and writes current numbers
 * into the tip for a few text ids. Showing and hiding both go through setShown, which reports a
 * missing child, while resting_ holds the pending wait so that leaving early cancels it.
 */
#include "core/hud/showtips.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "platform/base/strings.h"
#include "platform/ui/pointer.h"

using namespace platform;

REGISTER_BEHAVIOUR(showtips);

namespace {

// An id without a case gives nullopt, and show() then leaves the tip's text as it stands.
std::optional<std::string> liveTip(int textnum) {
    const daycontrol& days = *daycontrol::Instance;
    switch (textnum) {
        case 320:
            return replaced(gamedata::getuitext(320), "shuliang", 10 - days.dayjixiao);
        case 312:
            if (days.dayjixiao == 0 && days.getpayraise) return gamedata::getuitext(323);
            return replaced(gamedata::getuitext(312), "shuliang", gamedata::jixiaomax - days.dayjixiao);
        // "shuliang" is also the start of the other two names. Replaced first, with yusuan 100 and
        // allcost 30, it would turn "shuliang1" into "701".
        case 311: {
            // The longer placeholders first.
            std::string tip = replaced(gamedata::getuitext(311), "shuliang1", gamedata::allcost);
            tip = replaced(tip, "shuliang2", gamedata::yusuan);
            return replaced(tip, "shuliang", gamedata::yusuan - gamedata::allcost);
        }
    }
    return std::nullopt;
}

}  // namespace

void showtips::fields(Fields& f) {
    f("textnum", textnum);
    f("type", type);
}

bool showtips::show() {
    if (!setShown(true)) return false;
    if (const auto tip = liveTip(textnum)) object().at<Text>("tips/des").text = *tip;
    return true;
}

void showtips::onPointerEnter(const PointerEvent& event) {
    // Something carried over it is on its way elsewhere.
    if (!event.dragged) resting_ = run(showOnRest());
}

void showtips::onPointerExit(const PointerEvent&) {
    resting_.cancel();
    setShown(false);
}

Sequence showtips::showOnRest() {
    co_await wait(Pointer::kRestSeconds, Clock::Real);
    show();
}

bool showtips::setShown(bool shown) {
    Object* tips = object().find("tips");
    if (!tips) return false;
    tips->setActive(shown);
    if (type == 1) object().at<Text>("Text").color = shown ? kBlack : kWhite;
    return true;
}
