#include "heroes/Hero_topcontrol.h"

#include "heroes/Hero.h"
#include "heroes/Hero_topview.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

REGISTER_BEHAVIOUR(Hero_topcontrol);

Object* Hero_topcontrol::plateOf(Object& herogo) const {
    const auto found = HerotopviewList.find(&herogo);
    return found == HerotopviewList.end() ? nullptr : found->second.get();
}

void Hero_topcontrol::SC_herotopview(Object& herogo) {
    Object* plate = plateOf(herogo);
    if (!plate) {
        plate = instantiate("model/Hero_topview", object());
        if (!plate) return;
        Hero_topview& view = plate->require<Hero_topview>();
        view.thisHero = &herogo;
        view.canvasRT = &object();
        HerotopviewList[&herogo] = plate;
    }
    const Hero& hero = *herogo.require<singlehero>().thishero;
    plate->at<Text>("Image/lv").text = "lv:" + std::to_string(hero.herolv);
    plate->at<Text>("Image/charac").text = Heroinstl::chastring(hero.charactor);
    plate->at<Text>("Image/name").text = hero.name;
}

void Hero_topcontrol::show(Object& herogo, bool name, bool bulb, const std::string& talk) const {
    constexpr float kOutOfSight = -10000;
    Object* plate = plateOf(herogo);
    if (!plate) return;
    plate->at("Image").rect.position = {0, name ? 560 : kOutOfSight};
    plate->at("ok").rect.position = {-2, bulb ? 628 : kOutOfSight};
    plate->at<Text>("talks").text = talk;
}

void Hero_topcontrol::Xiaohui(Object& herogo) {
    if (Object* plate = plateOf(herogo)) plate->destroy();
    HerotopviewList.erase(&herogo);
}
