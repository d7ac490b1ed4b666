/*
 * Runs the fishing game as a state machine kept in the string nowstate: empty, prepare, waiting,
 * hooking, pulling and back to empty. Buttons start most steps, while onUpdate counts down the
 * wait and the strike window and runs the pull. startfishing rolls the fish into nowfish, which
 * lives until it is lost, sold or kept. While pulling, the player keeps the marker hooknowL inside
 * the band hookrange; staying below it too long loses the fish, and so does staying above it.
 */
#include "family/fishing/goingfishing.h"

#include <cstdio>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "family/home/Familycontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/device/input.h"
#include "platform/draw/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/tweens.h"
#include "quests/events/Eventcontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(goingfishing);

namespace {

constexpr int kPlainRod = 1001, kDriedFish = 9999;
constexpr Color kRarity[4] = {
    {0.67f, 0.67f, 0.67f, 1}, {0.31f, 0.53f, 0.7f, 1}, {0.62f, 0.21f, 0.54f, 1}, {1, 0.33f, 0.26f, 1}};
constexpr Color kRed{0.85f, 0.2f, 0.2f, 1}, kCalm{0.42f, 0.58f, 0.46f, 1};

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}
std::string text(int id) { return gamedata::getuitext(id); }
bool holds(int item) { return Familycontrol::Instance->allplayeritem.contains(item); }
// The last of each bait's four types. randomfish gives them only from rarity 2 up, and
// showcollection hides their two lower markers for that reason.
bool bigType(int type) { return type == 3 || type == 7 || type == 11; }
std::string twoDecimals(float value) {
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", static_cast<double>(value));
    return out;
}
// Distances are kept in units of 3 m, so 7 shows as 21.00m.
std::string metres(float distance, const char* arrow) { return twoDecimals(distance * 3) + "m " + arrow; }

}  // namespace

void goingfishing::fields(Fields& f) {
    f("fish3dhook", fish3dhook);
    f("pole_modle", pole_modle);
    f("pole_line", pole_line);
    f("leavecircle", leavecircle);
    f("hookingslider", hookingslider);
    f("fillarea", fillarea);
    f("distext", distext);
    f("destext", destext);
    f("orangearea", orangearea);
    f("yuerdes0", yuerdes0);
    f("yuerdes1", yuerdes1);
    f("yuerdes2", yuerdes2);
    f("fishbutton", fishbutton);
}

void goingfishing::onCreate() {
    Instance = this;
    Bind({UIEvent::startnewday});
}

// Nothing to do at a new day: a line left out stays out.
void goingfishing::Execute(int, const Message&) {}

void goingfishing::onStart() {
    // A path that is missing or has no button is skipped without a word.
    const auto wire = [this](const std::string& path, std::function<void()> action) {
        if (Object* found = object().find(path))
            if (Button* button = found->get<Button>()) button->onClick.add(std::move(action));
    };
    if (fishbutton)
        if (Button* button = fishbutton->get<Button>()) button->onClick.add([this] { fishbuttonclick(); });
    // Read once, before any tween moves the float, because idle brings it back to this height.
    if (fish3dhook) floatRest_ = fish3dhook->rect.position.y;
    setbutton(1547);
    wire("fishprepare/fishpole", [this] { poleselection(); });
    wire("fishprepare/fishyuer", [this] { yuerselection(); });
    wire("fishprepare/start", [this] { startfishing(); });
    wire("fishprepare/cancel", [this] { stopfighing(); });
    wire("fishprepare/collection", [this] { showcollection(); });
    wire("fishcollection/close", [this] { closecollection(); });
    wire("fishget/view/sell", [this] { getpaymoney(); });
    wire("fishget/view/keep", [this] { getpayfisy(); });
    wire("fishhook/giveup", [this] { stopfighing(); });
    for (int lv = 0; lv < 4; ++lv)
        wire("fishprepare/fishprepare/poleselection/" + std::to_string(lv),
             [this, lv] { polegetselected(lv); });
    for (int lv = 0; lv < 3; ++lv)
        wire("fishprepare/fishprepare/yuerselection/" + std::to_string(lv), [this, lv] { yuerselected(lv); });
    // Bait 0 brings the small fish, bait 2 the big ones.
    const Ref<Text> descriptions[3] = {yuerdes0, yuerdes1, yuerdes2};
    // Bait 0 lists types 8 to 11, bait 1 lists 4 to 7 and bait 2 lists 0 to 3. The ranges must
    // match the first type that randomfish works out from yuer.
    for (int bait = 0; bait < 3; ++bait) {
        std::string kinds;
        for (int type = 8 - 4 * bait; type < 12 - 4 * bait; ++type) kinds += "[" + getfishname(type) + "]";
        if (descriptions[bait]) descriptions[bait]->text = replaced(text(1533), "%mouzhongyu", kinds);
    }
}

void goingfishing::onUpdate() {
    const Time& time = Time::get();
    if (nowstate == "waiting") {
        waiting(time.delta(Clock::Game));
    } else if (nowstate == "hooking") {
        hooking(time.delta(Clock::Game), time.delta(Clock::Real));
    } else if (nowstate == "pulling") {
        // The space bar works next to the reel panel; hookupdown drops repeats, so the two can
        // overlap.
        if (Input::get().keyDown("Space")) hookupdown(true);
        if (Input::get().keyUp("Space")) hookupdown(false);
        // Real time, since the open fishhook panel holds the game paused.
        pulling(time.delta(Clock::Real));
    }
}

// The button casts, gives up the wait or strikes, depending on the state. In prepare and pulling
// it does nothing.
void goingfishing::fishbuttonclick() {
    if (nowstate.empty()) {
        // After a catch the state is already empty, but the fish still waits to be sold or kept; a
        // new cast would overwrite it.
        if (Object* got = object().find("fishget"); got && got->activeSelf()) return;
        return preparefishing();
    }
    if (nowstate == "waiting") return stopfighing();
    if (nowstate == "hooking") return hookingfish();
}

void goingfishing::setbutton(int textId) {
    if (Object* des = fishbutton ? fishbutton->find("des") : nullptr)
        des->require<Text>().text = text(textId);
}

void goingfishing::showpanel(const char* path, bool on) {
    if (Object* panel = object().find(path)) panel->setActive(on);
}

// The panels of a catch hold play paused while they show.
void goingfishing::holdpanel(const char* path, bool on) {
    Object* panel = object().find(path);
    if (!panel) return;
    panel->setActive(on);
    if (on)
        Dispatch(AreaCode::UI, UIEvent::uiopen, panel);
    else
        Dispatch(AreaCode::UI, UIEvent::uiclose, panel);
}

void goingfishing::preparefishing() {
    const auto& bought = savecontrol::Instance->boughtpower;
    // Fishing needs either the plain rod in the bag or entry "6" bought with the value 1.
    const auto unlock = bought.find("6");
    if (!holds(kPlainRod) && (unlock == bought.end() || unlock->second != 1)) return notice(1532);
    holdpanel("fishprepare", true);
    nowstate = "prepare";
    if (Object* rods = object().find("fishprepare/fishprepare/poleselection")) {
        rods->setActive(false);
        // Rods 1 to 3 show only if items 1002 to 1004 are held. Rod 0 is left alone, as the check
        // above already lets the player fish with it.
        for (int lv = 1; lv < 4; ++lv)
            if (Object* rod = rods->find(std::to_string(lv))) rod->setActive(holds(kPlainRod + lv));
    }
    if (Object* baits = object().find("fishprepare/fishprepare/yuerselection")) {
        baits->setActive(false);
        // Baits 1 and 2 are items 1005 and 1006; bait 0 needs no item.
        for (int lv = 1; lv < 3; ++lv)
            if (Object* bait = baits->find(std::to_string(lv))) bait->setActive(holds(1004 + lv));
    }
}

void goingfishing::poleselection() { showpanel("fishprepare/fishprepare/poleselection", true); }
void goingfishing::yuerselection() { showpanel("fishprepare/fishprepare/yuerselection", true); }

void goingfishing::polegetselected(int lv) {
    yugan = std::clamp(lv, 0, 3);
    // Gives 20, 23, 26 or 29, the marker's climbing speed while it is below the band.
    yuganpower = 20 + 3 * static_cast<float>(yugan);
    static const char* const rods[4] = {"w", "b", "p", "o"};
    if (Object* pole = object().find("fishprepare/fishpole")) {
        pole->require<Image>().sprite = Texture::load("ui/texture/Equip_" + std::to_string(yugan + 1));
        if (Object* picture = pole->find("fishp"))
            picture->require<Image>().sprite =
                Texture::load(std::string("ui/texture/fishpole_") + rods[yugan]);
    }
    showpanel("fishprepare/fishprepare/poleselection", false);
}

void goingfishing::yuerselected(int lv) {
    yuer = std::clamp(lv, 0, 2);
    static const char* const baits[3] = {"fish_ertuan", "fish_chong", "fish_xiaoyu"};
    if (Object* picture = object().find("fishprepare/fishyuer/Image"))
        picture->require<Image>().sprite = Texture::load(std::string("ui/texture/") + baits[yuer]);
    showpanel("fishprepare/fishprepare/yuerselection", false);
}

void goingfishing::startfishing() {
    if (panelcontrol::Instance->dayover && !Eventcontrol::Instance->istest) return notice(27);
    randomfish();
    // Needs the rarity, so randomfish must have run. Rarity 0 waits 22 to 32 game seconds, rarity
    // 3 waits 40 to 50.
    timetofish = static_cast<float>((Random::inclusive(11, 16) + 3 * nowfish->rarity) * 2);
    nowstate = "waiting";
    if (pole_modle) {
        pole_modle->setActive(true);
        pole_modle->rotation = {};
    }
    if (pole_line) pole_line->position = {0, 0.7f, 2.5f};
    // Not used up while waiting: hooking spends it on tilting the rod after the bite.
    pole_changetime = 0.4f;
    setbutton(34);
    // Lets go of the pause, so that the game clock the wait counts on can run.
    holdpanel("fishprepare", false);
}

void goingfishing::randomfish() {
    const int k = Random::inclusive(1, 10);
    // One row per rod, with the highest roll k of each step above that rod's lowest rarity. Rod 1
    // with k = 9 passes 3 and 8 but not 10, so its rarity is 0 + 2 = 2. Each row has to reach 10
    // early enough that rarity stays at 3 or less, because it indexes tables of four.
    static constexpr int upto[4][3] = {{7, 10, 10}, {3, 8, 10}, {3, 8, 10}, {5, 10, 10}};
    static constexpr int lowest[4] = {0, 0, 1, 2};
    int rarity = lowest[yugan];
    for (int band = 0; band < 3 && k > upto[yugan][band]; ++band) ++rarity;
    const int first = 8 - 4 * yuer;
    // The fourth type of the bait's group joins the draw only from rarity 2 up.
    const int type = Random::inclusive(first, first + (rarity >= 2 ? 3 : 2));
    int changed = 0;
    // Rarities 0 and 1 keep a change of 0; the big types reach the higher rarity already from 26
    // percent.
    if (rarity == 3) changed = bigType(type) ? Random::inclusive(26, 100) : Random::inclusive(51, 100);
    if (rarity == 2) changed = bigType(type) ? Random::inclusive(0, 25) : Random::inclusive(0, 50);
    nowfish.emplace(type, rarity, changed);
    // Scales the marker's speed both ways inside the band, so a fish above the rod's level is
    // harder to keep there and one below it is easier.
    dengjibeilv = rarity < yugan ? 0.8f : rarity == yugan ? 1.f : 1.8f;
}

void goingfishing::waiting(float dt) {
    // Once the day is over the fish bite sooner, so the evening is not spent waiting.
    timetofish -= dt * (panelcontrol::Instance->dayover ? 5.f : 1.f);
    if (timetofish > 0) return;
    // The full time is kept as well, because hooking needs the share that is left.
    timetoleave = timetoleavemax = nowfish->leavetime;
    nowstate = "hooking";
    if (fishbutton) {
        fishbutton->setActive(true);
        // The old tween goes first and the scale is reset, so the endless punch starts from the
        // normal size.
        Tweens::get().kill(*fishbutton);
        fishbutton->scale = {1, 1, 1};
        tween::punchScale(*fishbutton, Vec3::all(0.2f), 0.6f).loops(kForever);
    }
    setbutton(1548);
    if (fish3dhook) {
        bob_.kill();
        // The float bobs faster for a rarer fish: 0.7 s a stroke at rarity 0, 0.1 s at rarity 3.
        const float each = 0.7f - 0.2f * static_cast<float>(nowfish->rarity);
        bob_ =
            tween::moveAnchored(*fish3dhook, Axis::Y, floatRest_ - 30, each).loops(kForever, LoopMode::Yoyo);
    }
    if (leavecircle) {
        leavecircle->object().setActive(true);
        leavecircle->fillAmount = 1;
    }
}

void goingfishing::hooking(float dt, float realdt) {
    timetoleave -= dt;
    // The share of the strike window left, from 1 down to 0; it drives both the circle and the
    // line.
    const float q = std::clamp(timetoleave / timetoleavemax, 0.f, 1.f);
    if (leavecircle) leavecircle->fillAmount = q;
    // At q = 1 this is (0, 0.7, 2.5), the place startfishing gave the line, so it sets off without
    // a jump. At q = 0 it has reached (4.4, 16.2, 13.5).
    if (pole_line) pole_line->position = {4.4f - 4.4f * q, 16.2f - 15.5f * q, 13.5f - 11 * q};
    if (pole_changetime > 0) {
        pole_changetime -= realdt;
        // Runs from 0 to -0.2 over 0.4 real seconds, which turns the rod from 0 to -20.
        const float vertical = std::clamp(pole_changetime / 0.4f, 0.f, 1.f) * 0.2f - 0.2f;
        if (pole_modle) pole_modle->rotation = {0, 0, vertical * 100};
    }
    if (timetoleave <= 0) fishgone();
}

void goingfishing::fishgone() {
    idle();
    if (leavecircle) leavecircle->object().setActive(false);
    notice(1549);
}

// Back to idle: the float at rest, the rod put away, the button ready for the next cast.
void goingfishing::idle() {
    nowstate = "";
    // Ends the fish, so a caller holding a reference to it must not touch it after idle.
    nowfish.reset();
    ismousedown = false;
    reel_.kill();
    // Stopped before the float is sent back to rest, or two tweens would drive the same axis.
    bob_.kill();
    if (fishbutton) {
        Tweens::get().kill(*fishbutton);
        fishbutton->scale = {1, 1, 1};
    }
    if (fish3dhook) {
        fish3dhook->setActive(true);
        tween::moveAnchored(*fish3dhook, Axis::Y, floatRest_, 0.1f);
    }
    if (pole_modle) pole_modle->setActive(false);
    setbutton(1547);
}

void goingfishing::hookingfish() {
    // The marker's scale has its middle at 30, where marker and band both start; the slider shows
    // it as 30 / 60 = 0.5.
    hooknowL = 30;
    nowstate = "pulling";
    if (hookingslider) hookingslider->fillAmount = 0.5f;
    hardlastposition = 30;
    if (leavecircle) leavecircle->object().setActive(false);
    holdpanel("fishhook", true);
    fishhard = 0;
    hookrange = {20, 40};
    drawzone(30);
    bob_.kill();
    if (fishbutton) {
        Tweens::get().kill(*fishbutton);
        fishbutton->scale = {1, 1, 1};
    }
    if (fish3dhook) fish3dhook->setActive(false);
    // No real state has this number, so enterstate sets colour and text even if the last fight
    // ended in state 1.
    whichstate = -1;
    enterstate(1);
    if (distext) distext->text = metres(nowfish->hooktime, "▼");
}

void goingfishing::drawzone(float centre) {
    if (!orangearea || !nowfish) return;
    // 20 layout units per step of the scale: a centre of 40 sits at x = 200, and the full band of
    // 20 steps is 400 wide.
    orangearea->rect.position = {(centre - 30) * 20, 0};
    orangearea->rect.size = {nowfish->hardnowscale * 400, 64};
}

void goingfishing::enterstate(int state) {
    // States 0, 1 and 2 are below, inside and above the band. pulling calls this on each pass, but
    // only a change touches the widgets.
    if (state == whichstate) return;
    whichstate = state;
    if (fillarea) fillarea->color = state == 1 ? kCalm : kRed;
    if (destext) destext->text = text(state == 0 ? 1571 : state == 1 ? 1572 : 1573);
}

void goingfishing::hookupdown(bool isup) {
    // A repeat is dropped, so a second press does not restart the turning reel.
    if (ismousedown == isup) return;
    ismousedown = isup;
    reel_.kill();
    if (!isup) return;
    if (Object* reel = object().find("fishhook/reel"))
        reel_ = tween::rotate(*reel, reel->rotation + Vec3{0, 0, -179}, 0.4f)
                    .clock(Clock::Real)
                    .ease(Ease::Linear)
                    .loops(kForever, LoopMode::Restart);
}

void goingfishing::pulling(float dt) {
    if (!nowfish) return;
    fishclass& fish = *nowfish;
    // fishhard 1 is the fight, in which the band narrows and wanders; 2 widens it again; 0 leaves
    // it still. When the time runs out here, the block for 2 runs in the same pass and sets the
    // scale anew.
    if (fishhard == 1) {
        fish.hardnowlong += dt;
        if (fish.hardnowlong >= fish.hardlong) {
            fish.hardscaletime = 0.6f;
            fishhard = 2;
        }
        hardtargettime += dt;
        // The band has arrived, so the next stretch starts from where it stands.
        if (hardtargettime >= hardtargetmaxtime) hardretarget(hardtarget);
        if (fish.hardscaletime > 0) {
            fish.hardscaletime -= dt;
            // The band keeps its width until 0.2 s are left, then narrows. With hardscale 0.6 and
            // 0.1 s left the scale is 0.6 + 0.4 * 0.5 = 0.8, so the band reaches 8 to each side.
            fish.hardnowscale =
                fish.hardscale + (1 - fish.hardscale) * std::clamp(fish.hardscaletime / 0.2f, 0.f, 1.f);
        }
        const float centre = hardlastposition + (hardtarget - hardlastposition) *
                                                    std::clamp(hardtargettime / hardtargetmaxtime, 0.f, 1.f);
        hookrange = {centre - 10 * fish.hardnowscale, centre + 10 * fish.hardnowscale};
        drawzone(centre);
    }
    if (fishhard == 2) {
        // The band recovers around the spot where the fight left it and does not return to 30.
        const float centre = (hookrange[0] + hookrange[1]) / 2;
        if (fish.hardscaletime > 0) {
            fish.hardscaletime -= dt;
            // Grows back evenly over 0.6 s: from 0.6, with 0.3 s left, the scale is -0.4 * 0.5 + 1
            // = 0.8.
            fish.hardnowscale = (fish.hardscale - 1) * std::clamp(fish.hardscaletime / 0.6f, 0.f, 1.f) + 1;
            hookrange = {centre - 10 * fish.hardnowscale, centre + 10 * fish.hardnowscale};
            drawzone(centre);
        } else {
            fishhard = 0;
            // Filled up again, as the next fight uses the same timer for its narrowing.
            fish.hardscaletime = 0.6f;
        }
    }
    float& g = hooknowL;
    if (g < hookrange[0]) {
        enterstate(0);
        if (ismousedown)
            g += yuganpower * dt;
        else
            g = std::max(0.f, g - dengjibeilv * static_cast<float>(fish.power) * dt);
        // Below the band the fish takes line back, at a third of the speed at which hooktimesub
        // brings it in.
        fish.hooktime += 0.5f * dt;
        if (distext) distext->text = metres(fish.hooktime, "▲");
        fish.escapenowtime += dt;
        if (fish.escapenowtime > fish.escapetime) {
            notice(1549);
            // Must return at once: stoppulling resets nowfish, and fish would refer to a dead
            // object.
            return stoppulling();
        }
    } else if (g <= hookrange[1]) {
        enterstate(1);
        g += (ismousedown ? defaulthookspeed : -static_cast<float>(fish.power)) * dengjibeilv * dt;
        hooktimesub(dt);
        // hooktimesub may just have landed the fish; the catch panel is up then and the pull is
        // over.
        if (nowstate != "pulling") return;
        // Both clocks run back only as fast as they ran up, so a brief return to the band does not
        // wipe out the time spent outside it.
        fish.escapenowtime = std::max(0.f, fish.escapenowtime - dt);
        fish.breaknowtime = std::max(0.f, fish.breaknowtime - dt);
    } else {
        enterstate(2);
        if (ismousedown)
            g = std::min(hookmaxL, g + dengjibeilv * defaulthookspeed * dt);
        else
            g -= static_cast<float>(fish.power) * dt;
        // Above the band the fish comes in as fast as inside it; the price is the break clock
        // below.
        hooktimesub(dt);
        if (nowstate != "pulling") return;
        fish.breaknowtime += dt;
        if (fish.breaknowtime > fish.breaktime) {
            notice(1559);
            return stoppulling();
        }
    }
    if (hookingslider) hookingslider->fillAmount = g / 60;
}

void goingfishing::hooktimesub(float dt) {
    fishclass& fish = *nowfish;
    fish.hooktime -= 1.5f * dt;
    if (distext) distext->text = metres(fish.hooktime, "▼");
    // Each distance is removed when reached, so it sets off one fight even if the fish pulls back
    // past it. A fish of rarity 1 starts at 9.5 and fights at 8 and at 4.
    if (!fish.hardtimes.empty() && fish.hooktime <= fish.hardtimes.front()) {
        fish.hardtimes.erase(fish.hardtimes.begin());
        fish.hardnowlong = 0;
        fishhard = 1;
        hardretarget((hookrange[0] + hookrange[1]) / 2);
    }
    if (fish.hooktime <= 0) {
        // Leaves nowfish filled, because the sell and keep buttons still need it; only the state
        // is emptied.
        getfish();
        nowstate = "";
    }
}

void goingfishing::hardretarget(float nowposition) {
    // The target lies across the middle from the start: 12 to 29 from above 30, 31 to 48 from
    // below, and at least 5 away from 30 itself. Going from 42 to 20 at speed 5.5 takes 22 / 5.5 =
    // 4 s.
    hardlastposition = nowposition;
    if (nowposition > 30)
        hardtarget = 30.f - static_cast<float>(Random::inclusive(1, 18));
    else
        hardtarget = 30.f + static_cast<float>(nowposition == 30 ? Random::inclusive(5, 18)
                                                                 : Random::inclusive(1, 18));
    hardtargettime = 0;
    const float speed = nowfish ? nowfish->hardmovespeed : 5.5f;
    // Kept above zero because pulling divides by it.
    hardtargetmaxtime = std::max(1e-3f, std::abs(hardtarget - nowposition) / speed);
}

void goingfishing::hardrecover() {
    if (nowfish) nowfish->hardscaletime = 0.6f;
    fishhard = 2;
}

void goingfishing::stoppulling() {
    holdpanel("fishhook", false);
    idle();
}

void goingfishing::getfish() {
    const fishclass& fish = *nowfish;
    // The catch takes the pause over from the line.
    holdpanel("fishget", true);
    showpanel("fishhook", false);
    setbutton(1547);
    ismousedown = false;
    reel_.kill();
    if (fish3dhook) fish3dhook->setActive(true);
    if (pole_modle) pole_modle->setActive(false);
    ++fishnum;
    if (fish.rarity == 1) ++fishBnum;
    if (fish.rarity == 2) ++fishPnum;
    Object* view = object().find("fishget/view");
    if (!view) return;
    const auto label = [view](const char* name) -> Text& { return view->at<Text>(name); };
    label("fishname").text = getfishname(fish.type) + " · " + getfishrar(fish.rarity);
    label("fishname").color = kRarity[fish.rarity];
    // Slots 0 to 3 mark the rarities caught, 4 holds the greatest length, 5 the highest change and
    // 6 the kind's maxlength.
    std::array<float, 7>& record = fishcollection[fish.type];
    const auto tip = [view](const char* name, bool on) {
        if (Object* shown = view->find(name)) shown->setActive(on);
    };
    // Each tip compares with the old record, so it has to be worked out before the record is
    // updated.
    const bool firstOfRarity = record[static_cast<size_t>(fish.rarity)] == 0;
    record[static_cast<size_t>(fish.rarity)] = 1;
    tip("nametip", firstOfRarity);
    tip("lengthtip", fish.length > record[4]);
    record[4] = std::max(record[4], fish.length);
    tip("changetip", static_cast<float>(fish.changed) > record[5]);
    record[5] = std::max(record[5], static_cast<float>(fish.changed));
    record[6] = fish.maxlength;
    label("fishlength").text = twoDecimals(fish.length) + " cm";
    label("fishchanged").text = text(1565) + " " + std::to_string(fish.changed) + "%";
    label("xiaoyugan").text = text(9760) + " " + std::to_string(fish.yugannum);
    label("price").text = text(1568) + " " + std::to_string(fish.pricenum);
}

void goingfishing::getpaymoney() {
    // The fish is gone after the first click, so a second one pays nothing.
    if (!nowfish) return;
    daycontrol::Instance->jixuchange(nowfish->pricenum);
    nowfish.reset();
    holdpanel("fishget", false);
    if (fishbutton) fishbutton->setActive(true);
}

// A kept catch adds no cost: dried fish are the player's own.
void goingfishing::getpayfisy() {
    // Guards against a second click, as in getpaymoney; after a sale there is nothing left to
    // keep.
    if (!nowfish) return;
    auto& bag = Familycontrol::Instance->allplayeritem;
    if (bag.contains(kDriedFish))
        bag[kDriedFish][0] += nowfish->yugannum;
    else
        bag[kDriedFish] = {nowfish->yugannum, 0};
    nowfish.reset();
    holdpanel("fishget", false);
    if (fishbutton) fishbutton->setActive(true);
}

void goingfishing::stopfighing() {
    if (nowstate == "hooking") showpanel("timecircle", false);
    if (nowstate == "pulling") holdpanel("fishhook", false);
    holdpanel("fishprepare", false);
    // Comes last, since it clears the nowstate that the checks above read.
    idle();
}

void goingfishing::showcollection() {
    showpanel("fishcollection", true);
    Object* view = object().find("fishcollection/Image/view");
    if (!view) return;
    static const char* const markers[4] = {"rar_w", "rar_b", "rar_p", "rar_o"};
    const std::vector<Object*> cards = view->children();
    size_t i = 0;
    // Cards are filled in the collection's order, so a card has no fixed kind; those left over are
    // hidden at the end.
    for (const auto& [type, record] : fishcollection) {
        if (i >= cards.size()) break;
        Object& card = *cards[i++];
        card.setActive(true);
        for (size_t r = 0; r < 4; ++r) {
            Object* marker = card.find(markers[r]);
            if (!marker) continue;
            // Big types are not rolled below rarity 2, so their two lower markers could never be
            // filled.
            marker->setActive(!(bigType(type) && r < 2));
            // A rarity not caught yet keeps the marker's present look.
            if (record[r] == 0) continue;
            Image& seen = marker->require<Image>();
            seen.sprite = Texture::load("ui/texture/circle_full");
            seen.color = kRarity[r];
        }
        card.at<Text>("name").text = getfishname(type);
        card.at<Text>("length").text = twoDecimals(record[4]) + "cm";
        card.at<Text>("change").text = text(1565) + std::to_string(static_cast<int>(record[5])) + "%";
        // Near the longest a fish of its kind can grow.
        if (Object* icon = card.find("icon")) icon->setActive(record[4] >= 0.9f * record[6]);
    }
    for (; i < cards.size(); ++i) cards[i]->setActive(false);
}

void goingfishing::closecollection() { showpanel("fishcollection", false); }

// A type outside 0 to 11 gives an empty name instead of some unrelated text.
std::string goingfishing::getfishname(int type) { return type >= 0 && type < 12 ? text(1534 + type) : ""; }

std::string goingfishing::getfishrar(int rarity) {
    return rarity >= 0 && rarity < 4 ? text(1561 + rarity) : "";
}
