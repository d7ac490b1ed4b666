/*
 * Gives heroes their figures on the tavern floor. A hero arriving with either bound event goes to
 * chuangjian, which picks a spot and an NPC record, lets scmodel build the figure and then ties
 * the two together through ssh and thishero. The figures are children of this object, and stopAll
 * relies on that to reach them.
 */
#include "tavern/floor/Heroinstl.h"

#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"
#include "story/runtime/factioncontrol.h"
#include "tavern/floor/SingleNPC.h"
#include "tavern/models/modlefactory.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/pointvector.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

REGISTER_BEHAVIOUR(Heroinstl);

namespace {

// Adds M or F at random to the prefix for the occupation, so 0 gives H_ZS_M or H_ZS_F. An
// occupation outside the table gets H_WS_M.
std::string drawModelKey(int occupation) {
    static constexpr std::array kKeys{"H_ZS_", "H_WS_", "H_GS_"};
    if (occupation < 0 || occupation >= count(kKeys)) return "H_WS_M";
    return std::string(kKeys[occupation]) + (Random::range(0, 2) == 0 ? "M" : "F");
}

}  // namespace

void Heroinstl::onCreate() {
    Instance = this;
    Bind({HeroEvent::inshero, HeroEvent::insmovinghero});
}

void Heroinstl::Execute(int eventCode, const Message& message) {
    // A message that does not hold a HeroPtr is ignored.
    if (const auto* hero = message.as<HeroPtr>(eventCode)) chuangjian(*hero);
}

Vec3 Heroinstl::heroplace() { return pointvector::Instance->randomSpot("heroborn", 20); }
Vec3 Heroinstl::boardplace() { return pointvector::Instance->randomSpot("board", 1000); }

// The texts run backwards: 1 reads 18, 2 reads 17 and 3 reads 16. Other values give an empty
// string.
std::string Heroinstl::chastring(int a) { return a >= 1 && a <= 3 ? gamedata::getuitext(19 - a) : ""; }

void Heroinstl::chuangjian(const HeroPtr& a) {
    // A hero who already has a figure is left alone, so a repeated event makes no second one.
    if (a->ssh) return;
    const Vec3 place = heroplace();
    const NpcPtr standIn = factioncontrol::scnpc(a->name, "", a->name, "");
    if (!a->thisnpc && !a->npcmark.empty())
        a->thisnpc = factioncontrol::Instance->figure("heros", a->npcmark);

    Object* figure = scmodel(place, a->thisnpc ? a->thisnpc : standIn, *a);
    if (!figure) return;
    // Replaces the plain "hero" that scmodel gave the figure.
    figure->name = a->name;
    a->ssh = &figure->require<singlehero>();
    a->ssh->thishero = a;
    a->ssh->XCpaizhao(++paizhaonum);
}

Object* Heroinstl::scmodel(Vec3 pos, const NpcPtr& nnpc, Hero& hhero) {
    Object* figure = instantiate("model/heroCha", object(), pos);
    if (!figure) return nullptr;
    figure->require<SingleNPC>().thisnpc = nnpc;
    figure->name = "hero";

    // The record's look is written into the hero himself, so a model key drawn below is kept for
    // later. If the record has a heatex but no key, modeltype is emptied here and drawn afresh.
    if (nnpc->heatex || !cell(nnpc->modledes, 0).empty()) hhero.modeltype = cell(nnpc->modledes, 0);
    if (nnpc->heatex) hhero.heatex = nnpc->heatex;
    if (nnpc->bodtex) hhero.bodtex = nnpc->bodtex;
    if (hhero.modeltype.empty()) hhero.modeltype = drawModelKey(hhero.occupation);
    figure->add<modlefactory>().scTexmodle(hhero.modeltype, "", hhero.heatex, hhero.bodtex, "hero");
    figure->scale = modlefactory::randomBuild();
    return figure;
}

void Heroinstl::stopAll() {
    for (Object* child : object().children()) {
        SingleNPC& figure = child->require<SingleNPC>();
        if (figure.movetype == MoveType::die || npcmoveControl::Instance->expects(child)) continue;
        figure.changetypestay();
        // Also cancels a reading in progress, whose callback would otherwise set him walking
        // again.
        figure.stopReading();
    }
}
