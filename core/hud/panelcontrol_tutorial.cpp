// The tutorial overlay: one step at a time, explained or pointed at.
#include <map>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"

using namespace platform;

namespace {

constexpr int kUnchanged = -1;

// Title, explanation (or, for a pointed-at control, the hint), the gate it sets, and its picture.
struct TutorialStep {
    int title = kUnchanged, body = 0, gate = kUnchanged;
    const char* picture = nullptr;
};

// Steps not listed here (6, and beyond 18) show an empty overlay with its close button.
const std::map<int, TutorialStep> kSteps = {
    {0, {1108, 600, kUnchanged, "eventT"}},
    {1, {1109, 601, kUnchanged, "eventT"}},
    {2, {1110, 602, kUnchanged, "eventT"}},
    {3, {kUnchanged, 603, kUnchanged, "eventT"}},
    {4, {1111, 604}},
    {5, {1112, 605, kUnchanged, "enday"}},
    {7, {1113, 607, 0, "mail"}},
    {8, {1114, 608, kUnchanged, "zudui"}},
    {9, {1115, 609, 3}},
    {10, {kUnchanged, 610, 6, "rebaojia"}},
    {11, {kUnchanged, 1073, kUnchanged, "zhuangtai"}},
    {12, {kUnchanged, 1074, kUnchanged, "san"}},
    {13, {1076, 1075, 5}},
    {14, {kUnchanged, 1077, 0, "keeper"}},
    {15, {1717, 1713, 11, "Battle1"}},
    {16, {1718, 1714, 12, "Battle2"}},
    {17, {1719, 1715, 13, "Battle3"}},
    {18, {1720, 1716, 14, "Battle4"}},
};

constexpr const char* kPictures[] = {"eventT",   "mainevent", "enday",     "clkh",    "mail",
                                     "rebaojia", "hero",      "zhuangtai", "san",     "keeper",
                                     "zudui",    "Battle1",   "Battle2",   "Battle3", "Battle4"};

// The note each of the first four steps explains, and the list its example comes from.
const std::vector<EventPtr>* exampleList(int step, const char*& note) {
    const Eventcontrol& events = *Eventcontrol::Instance;
    switch (step) {
        case 0:
            return note = "TB_ZFH", &events.eventlist;
        case 1:
            return note = "TB_SRH", &events.event2list;
        case 2:
            return note = "TB_DC", &events.invetlist;
        case 3:
            return note = "TB_JJ", &events.jinjielist;
    }
    return nullptr;
}

}  // namespace

// The real-time wait lets the screen that asked settle first; the pause does not hold it back.
Sequence panelcontrol::showjiaoxueLater(int step) {
    co_await wait(0.2f, Clock::Real);
    showjiaoxue(step);
}

void panelcontrol::showjiaoxue(int message) {
    Object& overlay = object().at("tutorial");
    overlay.setActive(true);
    pause(overlay);
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
    // What was shown before goes, with its copy and its click-anywhere.
    stopClickAnywhere();
    for (Object* copy : overlay.children())
        if (copy->tag == "tutorialcopy") copy->destroy();
    Object& view = overlay.at("bg/view");
    for (Object* note : view.at("eventT").children()) note->setActive(false);
    for (const char* picture : kPictures) view.at(picture).setActive(false);
    showmask(0);

    const auto row = kSteps.find(message);
    if (row == kSteps.end()) return overlay.at<Text>("bg/Text").text.clear();
    const TutorialStep& step = row->second;
    if (step.title != kUnchanged) changeTutitle(gamedata::getuitext(step.title));
    if (step.gate != kUnchanged) tutorialstep = step.gate;
    overlay.at<Text>("bg/Text").text = gamedata::getuitext(step.body);
    if (step.picture) view.at(step.picture).setActive(true);
    const bool chinese = gamedata::nowlanguage == 1;

    const char* note = nullptr;
    if (const auto* list = exampleList(message, note)) {
        Object& shown = view.at("eventT").at(note);
        shown.setActive(!list->empty());
        if (!list->empty()) changetutorialbq(shown, *list->front());
    }
    switch (message) {
        case 1:
            XSEvent::Instance->showedtutorial = false;
            break;
        case 4: {
            Object* list = XSEvent::Instance->bg.get();
            pointAt(list && list->childCount() ? list->child(0) : nullptr, step.body);
            break;
        }
        case 9:
            object().at("allhero/bg").setActive(false);
            pointAt(object().find("allhero/open"), step.body);
            break;
        case 10:
            view.at("rebaojia/en").setActive(!chinese);
            autoclose_ = run(autoclosemask());
            break;
        case 11:
        case 12:
            view.at(step.picture).at("Image").setActive(chinese);
            view.at(step.picture).at("ImageEN").setActive(!chinese);
            break;
        case 13:
            tutorialTavernOpen_ = true;
            daycontrol::Instance->jixuchange(500);
            pointAt(object().find("buyhero"), step.body);
            break;
    }
}

// The player must press the real control: a copy of it, just as large, stands above the backdrop and does
// what it does.
void panelcontrol::pointAt(Object* control, int hint) {
    Object& overlay = object().at("tutorial");
    if (!control || !control->get<Button>()) {
        // Without the control the hint is all there is, and the close button must stay.
        Log::line("tutorial: nothing to point at");
        return;
    }
    showmask(1);
    overlay.at<Text>("des/Text").text = gamedata::getuitext(hint);
    Object& copy = showbtnupmask(*control);
    Signal<>& clicked = copy.require<Button>().onClick;
    clicked.clear();
    // The overlay gives back its pause before the original's click, or a control that is refused while
    // play is paused (a bounty card) would do nothing.
    Ref<Object> original = control, shown = &copy;
    clicked.add([this, shown] {
        if (shown) closeandshanchu(*shown);
    });
    clicked.add([original] {
        if (original) original->require<Button>().click();
    });
}

void panelcontrol::closeandshanchu(Object& aaa) {
    aaa.destroy();
    closejiaoxue();
}

void panelcontrol::closejiaoxue() {
    stopClickAnywhere();
    Object& overlay = object().at("tutorial");
    goon(overlay);
    overlay.setActive(false);
}

void panelcontrol::showmask(int type) {
    Object& overlay = object().at("tutorial");
    overlay.at("bg").setActive(type == 0);
    overlay.at("closesave").setActive(type == 0);
    overlay.at("des").setActive(type != 0);
}

void panelcontrol::changeTutitle(const std::string& text) {
    object().at<Text>("tutorialstep/Text").text = text;
}

void panelcontrol::changetutorialbq(Object& bbq, const GuardEvent& thisbQ) {
    bbq.at<Text>("mon").text = thisbQ.Mon;
    bbq.at<Text>("monlv").text = "Lv" + std::to_string(thisbQ.Monlvl);
    bbq.at<Text>("Image/des").text = thisbQ.Des;
    bbq.at<Text>("Image/money").text = gamedata::getuitext(6) + ":" + std::to_string(thisbQ.thisyusuan);
}

// Where the control is on the screen, in the overlay, which fills the screen.
Object& panelcontrol::showbtnupmask(Object& btns) {
    layOutCanvases();
    const Frame where = frameOf(btns);
    Object& overlay = object().at("tutorial");
    Object& copy = btns.clone(overlay);
    copy.tag = "tutorialcopy";
    copy.setActive(true);
    copy.rect = {
        .pivot = btns.rect.pivot, .position = where.origin - kScreenSize * 0.5f, .size = where.local.size()};
    copy.position = {};
    copy.rotation = {0, 0, where.angle};
    copy.scale = {where.scale.x, where.scale.y, 1};
    return copy;
}

Sequence panelcontrol::autoclosemask() {
    co_await wait(10, Clock::Real);
    Object& overlay = object().at("tutorial");
    Button* anywhere = overlay.get<Button>();
    if (!anywhere) anywhere = &overlay.add<Button>();
    anywhere->setEnabled(true);
    clickAnywhere_ = anywhere->onClick.add([this] { closejiaoxue(); });
}

// Left in place, it would let a later step be clicked away without doing what it asks.
void panelcontrol::stopClickAnywhere() {
    autoclose_.cancel();
    Button* anywhere = object().at("tutorial").get<Button>();
    if (!anywhere) return;
    anywhere->onClick.remove(std::exchange(clickAnywhere_, 0));
    anywhere->setEnabled(false);
}
