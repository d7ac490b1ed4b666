#include "core/MainAudio.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "core/menu/mainpage.h"
#include "core/menu/mainsetting.h"
#include "core/menu/starting_cards.h"
#include "core/save/savecontrol.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/device/window.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

void reloadThroughLoadingPage() {
    Scene::get().load(2);
    Time::get().scale = gamedata::thisTimescale;
}

}  // namespace

void savecontrol::fields(Fields& f) {
    f("mainC", mainC);
    f("gameC", gameC);
    f("bgmcontrol", bgmcontrol);
}

// It comes last in the scene: the menu's own start step would close the card page again.
void savecontrol::onStart() {
    // First, so that the low graphics level can lower the frame rate.
    Window::get().setVsync(false);
    Window::get().targetFrameRate = 60;
    showmainpage();
}

void savecontrol::showCanvas(bool menu) {
    mainC->setActive(menu);
    gameC->setActive(!menu);
}

void savecontrol::showmainpage() {
    showCanvas(true);
    mainpage::instance->showbtn();
    if (bool asked = false; SaveStore::loadIfPresent("isrestart", asked) && asked) {
        Dispatch(AreaCode::UI, UIEvent::selectlife, 9);
        SaveStore::save("isrestart", false);
    }
}

void savecontrol::showCards() {
    showCanvas(true);
    mainC->at("selectpage").setActive(true);
    mainC->at("btnview").setActive(false);
    for (const auto& [name, number] : {std::pair("Button", "001"), {"Button1", "002"}, {"Button2", "003"}}) {
        Button& card = mainC->at("selectpage/btns").at<Button>(name);
        card.onClick.clear();
        card.onClick.add(mainpage::defaultgame);
        scNewturn(card, number);
        card.onClick.add([this] { startturnwith(); });
    }
}

void savecontrol::scNewturn(Button& turnbtn, const std::string& num) {
    const StartingCard card = dealStartingCard();
    for (const auto& effect : card.effects) turnbtn.onClick.add(effect);
    turnbtn.object().at<Text>("des").text = card.turnmiaoshu;
    turnbtn.object().at<Text>("title").text = replaced(gamedata::getuitext(141), "%shuliang", num);
}

void savecontrol::startturnwith() {
    mainC->at("selectpage").setActive(false);
    mainpage::instance->startnewgame();
}

void savecontrol::showgameset() {
    mainC->setActive(true);
    mainpage::instance->showsetting();
    mainC->at("settingpage/closesave").setActive(false);
    mainC->at("settingpage/closesave1").setActive(true);
    mainC->at("settingpage/backmain").setActive(true);
    mainC->at("settingpage/exit").setActive(true);
    Dispatch(AreaCode::UI, UIEvent::uiopen, &mainC->at("settingpage"));
}

void savecontrol::closesetting() {
    if (!settingsOverGame()) return;
    bgmcontrol->require<MainAudio>().saveVolume();
    // The run goes on in the language of its tables.
    if (isLanguagechange) mainsetting::changeLanguage(gamedata::nowlanguage == 1 ? 1 : 0);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &mainC->at("settingpage"));
    showCanvas(false);
    // A panel still open under the page keeps its blur.
    if (panelcontrol::Instance->nowpuase == 0) Dispatch(AreaCode::UI, UIEvent::blurbg, false);
}

// A new language means a new scene, and that costs the day so far.
void savecontrol::aaplysetting() {
    if (!isLanguagechange) return closesetting();
    askToLeave([this] {
        mainC->setActive(true);
        mainpage::instance->changelan();
    });
}

void savecontrol::backmain1() { askToLeave(backmain); }

bool savecontrol::unsavedProgress() const { return gameC->activeSelf() && !runSettled; }

// The question comes in the language chosen on the page, which holds only if the answer is yes.
void savecontrol::askToLeave(const std::function<void()>& leave) {
    const auto yes = [leave, language = gamedata::nowlanguage - 1] {
        mainsetting::changeLanguage(language);
        leave();
    };
    const bool ask = unsavedProgress();
    if (ask) Dispatch(AreaCode::UI, UIEvent::Creminder, Choiceminder{gamedata::getuitext(1080), yes});
    closesetting();
    if (!ask) yes();
}

void savecontrol::backmain() {
    panelcontrol::Instance->object().at("heiping").setActive(true);
    gamedata::fanrong = gamedata::mingsheng = gamedata::jixu = gamedata::gongting = 0;
    reloadThroughLoadingPage();
}

void savecontrol::restart() {
    SaveStore::save("isrestart", true);
    reloadThroughLoadingPage();
}

void savecontrol::showJuQing() {
    SaveStore::save("showJD", true);
    backmain();
}
