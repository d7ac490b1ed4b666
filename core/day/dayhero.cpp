/*
 * Shows the day's applicants and closes the day. cardsc builds a card for each applicant and gives
 * all of them the one acchero list; the button runs end01, which checks that list against the room
 * left, and end sends it out with the day-end messages.
 */
#include "core/day/dayhero.h"

#include "core/ground/gamedata.h"
#include "core/hud/Choiceminder.h"
#include "heroes/Herocontrol.h"
#include "heroes/screens/allhero.h"
#include "heroes/screens/heronew.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(dayhero);

namespace {

const char* portraitOf(int occupation) {
    if (occupation == 0) return "ui/texture/defualticon_zs";
    if (occupation == 1) return "ui/texture/defualticon_ws";
    return "ui/texture/defualticon_gs";
}

}  // namespace

void dayhero::fields(Fields& f) {
    f("newview", newview);
    f("goneview", goneview);
    f("resultview", resultview);
    f("button", button);
}

void dayhero::onCreate() {
    if (button) button->require<Button>().onClick.add([this] { end01(); });
}

void dayhero::onEnable() {
    tween::scale(object().at("dayhero"), Vec3::all(0.7f), Vec3::all(1), 0.2f).clock(Clock::Real);
}

void dayhero::cardsc() {
    const Heroes& applicants = Herocontrol::Instance->heronew;
    object().at<Text>("dayhero/note").text = applicants.empty() ? gamedata::getuitext(207) : "";
    // Adds to what newview already holds; the old cards are removed in end().
    for (const HeroPtr& hero : applicants) {
        Object* card = allhero::scherocard("Hero_new", hero, 4, *newview);
        if (!card) continue;
        card->at<Image>("cards/headicon").sprite = Texture::load(portraitOf(hero->occupation));
        heronew& choice = card->require<heronew>();
        choice.thishero = hero;
        choice.xxx = acchero;
    }
}

// With 4 heroes, applicants waiting and none accepted, the player is asked first, and agreeing
// runs end(). With 10 and someone accepted, the panel stays open with a reminder. With 10 and none
// accepted, the day closes without a question.
void dayhero::end01() {
    const Herocontrol& roster = *Herocontrol::Instance;
    const int r = count(roster.heroincity) + count(roster.herohospital) + count(roster.Herohvjob);
    if (acchero->empty() && !roster.heronew.empty() && r < 10) {
        return Dispatch(AreaCode::UI, UIEvent::Creminder,
                        Choiceminder{gamedata::getuitext(129), [this] { end(); }});
    }
    if (!acchero->empty() && r > 9)
        return Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(1117));
    end();
}

void dayhero::end() {
    // The hero area gets the accepted list even when the run has ended; the Family and UI messages
    // and the clearing of the views are then left out.
    Dispatch(AreaCode::hero, UIEvent::dayover2, *acchero);
    if (!isend) {
        Dispatch(AreaCode::Family, UIEvent::dayover2, 0);
        Dispatch(AreaCode::UI, UIEvent::dayover2, 0);
        for (Object* view : {newview.get(), goneview.get(), resultview.get()})
            if (view) yichuhero(*view);
    }
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    object().setActive(false);
}

void dayhero::yichuhero(Object& xx) { xx.destroyChildren(); }

void dayhero::textsc(Object& view, const Hero& x) {
    view.at<Text>("name").text = x.name;
    view.at<Text>("lv").text = "Lv" + std::to_string(x.herolv);
    // Characters 1, 2 and 3 map to texts 18, 17 and 16; with other values the label keeps its
    // text.
    if (x.charactor >= 1 && x.charactor <= 3)
        view.at<Text>("cha").text = gamedata::getuitext(19 - x.charactor);
}
