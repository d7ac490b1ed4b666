/*
 * Sets up the menu canvas and handles its settings, credits and shop pages. On start it fills
 * labels and attaches button actions, then showbtn puts the page in its resting state, asks
 * whether a run can be continued and may itself begin the tutorial. Settings and credits are two
 * tabs driven by showTab, and closing them saves the volume and reloads the scene after a change
 * of language. Bus messages end either in a notice or in an ending film.
 */
#include "core/menu/mainpage.h"

#include "core/MainAudio.h"
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/popups.h"
#include "core/menu/mainsetting.h"
#include "core/save/savecontrol.h"
#include "platform/data/save_store.h"
#include "platform/device/window.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "story/shop/Bshop_ui.h"

using namespace platform;

REGISTER_BEHAVIOUR(mainpage);

void mainpage::fields(Fields& f) {
    f("startnewgame0", startnewgame0);
    f("startnewgame1", startnewgame1);
    f("continuegame", continuegame);
    f("storypagebtn", storypagebtn);
    f("setting", setting);
    f("quit", quit);
    f("setbtn", setbtn);
    f("creditbtn", creditbtn);
    f("closesavebtn", closesavebtn);
    f("settingpage", settingpage);
    f("creditview", creditview);
    f("storypage", storypage);
    f("xiangji", xiangji);
    f("clouds", clouds);
    f("seletext", seletext);
    f("endfilm", endfilm);
    f("endshow", endshow);
    f("bgmcontrol", bgmcontrol);
}

void mainpage::onCreate() {
    instance = this;
    // Execute expects an int with cgready, the ending's id, and a string with the other event. A
    // message holding another type is ignored.
    Bind({UIEvent::cgnotready, UIEvent::cgready});
}

void mainpage::onStart() {
    fillLabels();
    wireButtons();
    showbtn();
    // A one-time request left in the save store. It is set back to false at once, or the credits
    // would open at every start.
    if (bool asked = false; SaveStore::loadIfPresent("showJD", asked) && asked) {
        run(openCredits());
        SaveStore::save("showJD", false);
    }
}

void mainpage::fillLabels() {
    const std::pair<Object*, int> labels[] = {{startnewgame0, 45},
                                              {startnewgame1, 46},
                                              {continuegame, 47},
                                              {storypagebtn, 52},
                                              {setting, 48},
                                              {setbtn, 51},
                                              {creditbtn, 49},
                                              {quit, 50},
                                              {closesavebtn, 53},
                                              {&object().at("settingpage/closesave1"), 53},
                                              {&object().at("settingpage/backmain"), 54}};
    for (const auto& [button, text] : labels) button->at<Text>("Text").text = gamedata::getuitext(text);
    seletext->text = gamedata::getuitext(143);
}

void mainpage::wireButtons() {
    const auto own = [this](void (mainpage::*action)()) { return std::bind_front(action, this); };
    const auto child = [this](const char* path) { return &object().at(path); };
    const std::pair<Object*, std::function<void()>> actions[] = {
        {quit, quitgame},
        {startnewgame0, defaultgame},
        {startnewgame1, defaultgame},
        {startnewgame0, own(&mainpage::startnewgame)},
        {startnewgame1, own(&mainpage::startnewgame)},
        {continuegame, own(&mainpage::loadgame)},
        {setting, own(&mainpage::showsetting)},
        {setbtn, own(&mainpage::clicksetting)},
        {creditbtn, own(&mainpage::changeCredit)},
        {closesavebtn, own(&mainpage::closesetting)},
        {child("settingpage/closesave1"), [] { savecontrol::Instance->aaplysetting(); }},
        {child("settingpage/backmain"), [] { savecontrol::Instance->backmain1(); }},
        {child("settingpage/exit"), quitgame1},
        {storypagebtn, own(&mainpage::clickjindu)},
        {&storypage->at("close"), own(&mainpage::closestorypage)},
        {&endshow->at("close"), own(&mainpage::closeend)},
        {child("flyshopbtn"), own(&mainpage::openshop)},
        {child("btflyshop/close"), own(&mainpage::closeshop)},
    };
    // Actions are added to what a button already has, so a second call of wireButtons would make
    // each click act twice.
    for (const auto& [button, action] : actions) button->require<Button>().onClick.add(action);
}

void mainpage::Execute(int eventCode, const Message& message) {
    if (eventCode == UIEvent::cgready) {
        if (const int* ending = message.as<int>(eventCode)) playEnding(*ending);
    } else if (const auto* text = message.as<std::string>(eventCode)) {
        showNotice(object().at("reminder"), *text);
    }
}

void mainpage::setShown(std::initializer_list<const char*> children, bool shown) {
    for (const char* child : children) object().at(child).setActive(shown);
}

// Can run more than once in the life of the page, so it sets each visible part outright instead of
// relying on how the last visit left it.
void mainpage::showbtn() {
    setShown({"selectpage", "settingpage"}, false);
    setShown({"btnview"}, true);
    clouds->colors["_Color"] = clouds->colors["_EmissionColor"] = kWhite;
    // The settings page was hidden just above, but its saved graphics level, mute and volume still
    // have to take effect here.
    settingpage->require<mainsetting>().restore();

    iscontinue = mayContinue();
    SaveStore::remove("newchange1");
    startnewgame0->setActive(!iscontinue);
    startnewgame1->setActive(iscontinue);
    continuegame->setActive(iscontinue);

    // handOver moves this object away when a run begins, so each visit has to put it back in its
    // menu place.
    xiangji->position = {-7, 3.17f, -29.8f};
    xiangji->rotation = {-31.8f, -15.5f, 0};

    // Without this key the tutorial starts unasked. StartTutorial sets istutorial before its
    // sequence first waits, so the check below already sees it and hides the buttons.
    if (!savecontrol::Instance->Savefile->has("istutorial")) {
        StartTutorial();
        savecontrol::Instance->markTutorialOffered();
    }
    // Or a quick click could start a second run on top of the tutorial.
    if (daycontrol::Instance->istutorial) hideButtons();
}

// A run must pass both checks before the marker is looked at. If the marker is missing, it is
// written and the run is refused, except where the global file had been set aside. The next call
// finds the marker present, so formatWasUnknown_ is what keeps the first answer while this page
// lives.
bool mainpage::mayContinue() {
    savecontrol& keeper = *savecontrol::Instance;
    if (keeper.getNewTurn() || !keeper.checkRun()) return false;
    if (!SaveStore::has("newchange4")) {
        SaveStore::save("newchange4", 1);
        // A marker lost with an unreadable global file says nothing of the run, which we have just found
        // whole.
        formatWasUnknown_ = !SaveStore::get().wasSetAside(SaveStore::kDefaultFile);
    }
    return !formatWasUnknown_;
}

Sequence mainpage::openCredits() {
    co_await wait(0.5f, Clock::Game);
    // Unless a run is starting by now.
    if (!object().at("btnview").activeSelf()) co_return;
    showsetting();
    // showsetting has just started tab tweens of 0.1 seconds. At normal speed this wait lets them
    // end before changeCredit starts its own on the same buttons.
    co_await wait(0.1f, Clock::Game);
    changeCredit();
}

// Lands on the settings tab whichever tab was open last, because clicksetting resets both pages,
// both button sizes and both label colours.
void mainpage::showsetting() {
    setShown({"settingpage", "settingpage/closesave"}, true);
    setShown({"settingpage/closesave1", "settingpage/backmain", "settingpage/exit", "btnview", "flyshopbtn"},
             false);
    clicksetting();
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
}

void mainpage::showTab(bool credits) {
    constexpr Color kGrey = Color::bytes(160, 160, 160);
    settingpage->setActive(!credits);
    creditview->setActive(credits);
    const float settingsSize = credits ? 1 : 1.2f, creditsSize = credits ? 1.2f : 1;
    tween::scale(*setbtn, {settingsSize, settingsSize, 1}, 0.1f).clock(Clock::Real);
    // The x scale is negative in either state, {-1.2, 1.2, 1} with the credits open. A positive
    // target would shrink the button through zero width and leave it mirrored.
    tween::scale(*creditbtn, {-creditsSize, creditsSize, 1}, 0.1f).clock(Clock::Real);
    setbtn->at<Text>("Text").color = credits ? kGrey : kWhite;
    creditbtn->at<Text>("Text").color = credits ? kWhite : kGrey;
    for (const auto& [label, text] :
         {std::pair("textmusic", 55), {"textfs", 73}, {"yuyan", 57}, {"textfbl", 74}}) {
        settingpage->at("scroll/view").at<Text>(label).text = gamedata::getuitext(text);
    }
}

// changelan comes last because it may load the scene again; the volume has to be saved by then.
void mainpage::closesetting() {
    bgmcontrol->require<MainAudio>().saveVolume();
    setShown({"settingpage"}, false);
    setShown({"btnview", "flyshopbtn"}, true);
    Dispatch(AreaCode::UI, UIEvent::blurbg, false);
    changelan();
}

// The tables are read in the new language when the scene is created again.
void mainpage::changelan() {
    // Reading the flag also clears it, so one change of language causes one reload, and closing
    // the page later without a change causes none.
    if (!std::exchange(savecontrol::Instance->isLanguagechange, false)) return;
    SaveStore::save("language", gamedata::nowlanguage);
    setShown({"Black"}, true);
    Scene::get().load(1);
}

void mainpage::openshop() {
    // The shop is opened and closed by position: closeshop moves it 2000 units up, and neither
    // call touches its active state.
    object().at("btflyshop").rect.position = {0, 0};
    object().at<Bshop_ui>("btflyshop/shop").showitem();
}

void mainpage::closeshop() { object().at("btflyshop").rect.position = {0, 2000}; }

void mainpage::quitgame() { Window::get().quit(); }

void mainpage::quitgame1() { savecontrol::Instance->askToLeave(quitgame); }
