/*
 * Answers events and clicks for one hero's figure. Events about other heroes are ignored;
 * refreshes go to Hero_topcontrol, and a click asks the director to send him to the board. The
 * portrait sequence borrows the figure for a moment, with gotalking set so that clicks and board
 * calls pass him by.
 */
#include "tavern/floor/singlehero.h"

#include "heroes/Hero_topcontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/draw/render_target.h"
#include "quests/board/XSEvent.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/SingleNPC.h"

using namespace platform;

REGISTER_BEHAVIOUR(singlehero);

void singlehero::onCreate() {
    Bind({HeroEvent::gengxintxt, HeroEvent::hideherotips, HeroEvent::showherotips, HeroEvent::showdengpao});
    cpcem = &object().at<Camera>("Camera");
}

void singlehero::onDestroy() {
    // The portrait was taken from this figure, so the hero does not keep it once the figure is
    // gone.
    if (thishero) {
        thishero->headicon = nullptr;
        thishero->forgetBounties();
    }
    HeroBase::onDestroy();
}

void singlehero::Execute(int eventCode, const Message& message) {
    if (eventCode != HeroEvent::showdengpao && eventCode != HeroEvent::gengxintxt) return;
    const auto* hero = message.as<HeroPtr>(eventCode);
    if (!hero || *hero != thishero) return;
    if (eventCode == HeroEvent::gengxintxt) return gengxin();
    isshowdengpao = true;
}

void singlehero::gengxin() { Hero_topcontrol::Instance->SC_herotopview(object()); }
void singlehero::gxdengpao(bool ison) { Hero_topcontrol::Instance->Hero_changeok(object(), ison); }
void singlehero::gxtalks(bool ison, const std::string& talk) {
    Hero_topcontrol::Instance->Hero_gettalks(object(), ison, talk);
}

// He sits for his portrait off stage, on a spot of his own.
Sequence singlehero::getpicxic(int xuhao) {
    NavAgent& agent = object().require<NavAgent>();
    thishero->gotalking = true;
    agent.setEnabled(false);
    // A xuhao of 0 sits at x 10 and one of 3 at x 25, so several can be taken at the same time
    // without sharing a spot.
    object().setWorldPosition({5.f * xuhao + 10, 0, -100});
    object().rotation = {};

    co_await wait(0.02f, Clock::Engine);
    thishero->headicon = CaptureHeroIcon(*cpcem, 170, 130);

    co_await wait(0.01f, Clock::Engine);
    // He is back on the floor before the agent is enabled, so that it starts from there.
    object().setWorldPosition(Heroinstl::heroplace());
    thishero->gotalking = false;
    agent.setEnabled(true);
    XSEvent::Instance->gethero();
    gengxin();
}

Sprite singlehero::CaptureHeroIcon(Camera& camera, int width, int height) {
    // The render target is shared, so the pixels go into a texture of their own. Nothing between
    // preparing and reading waits, so two portrait sequences cannot mix here.
    Herocontrol& roster = *Herocontrol::Instance;
    roster.PrepareCapture(width, height);
    camera.render(*roster._sharedRT);
    return std::make_shared<Texture>(roster._sharedRT->pixels());
}

bool singlehero::onPointerClick(const PointerEvent&) {
    SingleNPC& figure = object().require<SingleNPC>();
    const bool underWay = figure.movetype == MoveType::task || figure.movetype == MoveType::check;
    if (underWay || !contains(Herocontrol::Instance->heronochat, thishero) || figure.ready2talk ||
        thishero->gotalking)
        return true;
    // The director may ignore the call, and he must not be left treading the same spot.
    figure.changetypestay();
    Dispatch(AreaCode::hero, HeroEvent::hero_cheakboard, thishero);
    return true;
}
