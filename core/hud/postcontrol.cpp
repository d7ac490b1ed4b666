/*
 * Drives two screen looks by their weight and one black image by its colour, through tweens that
 * each call starts and leaves running. Leaving home takes two calls: leavehome1 blackens the
 * screen, then leavehome2 resumes play and runs the sequence that fades the black and ends in
 * quxiaoheip. Going home uses the same black image, so leavehome1 first cancels what gohome may
 * still have pending.
 */
#include "core/hud/postcontrol.h"

#include "core/hud/panelcontrol.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(postcontrol);

namespace {

const std::string kBlink = "postcontrol.blink";

Tween weigh(Look& look, float to, float seconds) {
    return tween::value(look, look.weight, to, seconds, [&look](float weight) { look.weight = weight; })
        .clock(Clock::Real);
}

}  // namespace

void postcontrol::fields(Fields& f) {
    f("gameoverV", gameoverV);
    f("homeV", homeV);
    f("heiping", heiping);
}

void postcontrol::onCreate() {
    Instance = this;
    if (gameoverV) gameoverV->weight = 0;
}

Object* postcontrol::overlay() const { return heiping->object().child(0); }

void postcontrol::gameovershow() {
    Look& look = *gameoverV;
    // A second call within the first second would otherwise leave two tweens writing the same
    // weight.
    Tweens::get().kill(look);
    weigh(look, 1, 1).onComplete([&look] { look.weight = 0; });
}

void postcontrol::gameoverclose() { gameoverV->weight = 0; }

void postcontrol::gohome() {
    Look& look = *homeV;
    weigh(look, 0.5f, 2).onComplete([&look] { look.weight = 0; });

    Image& black = *heiping;
    black.object().setActive(true);
    const Color own = kBlack;
    black.color = kClear;
    // Two loops of two seconds take the image from clear to black and back, so it is clear again
    // at four seconds, when the timer below puts it away.
    tween::color(black, own, 2).loops(2, LoopMode::Yoyo).clock(Clock::Real);
    // The timer belongs to this behaviour, not to the image, so killing the image's tweens would
    // miss it; the id lets leavehome1 reach it.
    tween::after(*this, 4, [&black] { black.object().setActive(false); }).clock(Clock::Real).id(kBlink);
}

void postcontrol::leavehome1() {
    Image& black = *heiping;
    Tweens::get().kill(black);
    Tweens::get().kill(kBlink);  // Left early, the blink of the way home must not put the cover away.
    black.object().setActive(true);
    if (Object* cover = overlay()) cover->setActive(true);
    black.color = kClear;
    tween::color(black, kBlack, 0.9f).clock(Clock::Real);
}

void postcontrol::leavehome2() {
    panelcontrol::Instance->goonall();
    run(unshowheiping());
}

Sequence postcontrol::unshowheiping() {
    co_await nextFrame();
    Image& black = *heiping;
    Tweens::get().kill(black);
    tween::color(black, kClear, 2).clock(Clock::Game);
    tween::after(*this, 2, [this] { quxiaoheip(); }).clock(Clock::Real);
    Dispatch(AreaCode::UI, UIEvent::startnewday, 0);
}

void postcontrol::quxiaoheip() {
    Image& black = *heiping;
    Tweens::get().kill(black);
    // Put away black, which is harmless: gohome and leavehome1 both clear the colour before they
    // fade it in.
    black.color = kBlack;
    if (Object* cover = overlay()) cover->setActive(false);
    black.object().setActive(false);
}
