/*
 * Receives the UI, event and story messages of the game canvas in Execute and acts on them at
 * once, hands them to the hub's other methods, or queues an outcome in AllautoUI to wait its turn.
 * Play is paused through a list of holders: pause() adds a panel and stops the clock, goon() and
 * giveBack() take one out, and when the last leaves, resume() restores thisTimescale. nowpuase
 * mirrors the size of that list and must be refreshed with it, since other methods test the number
 * and not the list.
 */
#include "core/hud/panelcontrol.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/unbuilt.h"
#include "core/hud/popups.h"
#include "heroes/Herocontrol.h"
#include "platform/ui/button.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail.h"
#include "quests/party/partypanel.h"
#include "tavern/counter/Diacontrol.h"

using namespace platform;

REGISTER_BEHAVIOUR(panelcontrol);

namespace {

// Rides on a panel that holds play paused, to give the pause back however the panel goes.
class heldpause : public Behaviour {
    // Instance is tested because the hub may be gone before the panel. For a panel that has
    // already given its pause back, giveBack() finds nothing and changes nothing.
    void onDisable() override {
        if (panelcontrol* hub = panelcontrol::Instance) hub->giveBack(object());
    }
};
REGISTER_BEHAVIOUR(heldpause);

}  // namespace

void panelcontrol::fields(Fields& f) {
    f("npccamera", npccamera);
    f("nameinput", nameinput);
    f("timechange", timechange);
    f("audio_work", audio_work);
    f("audio_home", audio_home);
    f("storeview", storeview);
}

void panelcontrol::onCreate() {
    Instance = this;
    // These are the codes Execute has cases for; a new message needs both an entry here and a case
    // there.
    Bind({UIEvent::gowork,        UIEvent::dianxs,       UIEvent::uiclose,         UIEvent::dayover2,
          UIEvent::newdayrdy,     UIEvent::uiopen,       UIEvent::dayover01,       UIEvent::investinst,
          UIEvent::diaochaok,     UIEvent::endok,        UIEvent::opentable,       UIEvent::callreminder,
          UIEvent::Creminder,     UIEvent::scbianqian,   UIEvent::npcinvest,       UIEvent::htalk,
          UIEvent::showtutorial,  UIEvent::scnote,       UIEvent::closetutorial,   UIEvent::changeheroname,
          UIEvent::showgiveitem,  UIEvent::FightStart,   EventEvent::gotask,       EventEvent::resultok,
          EventEvent::boomstring, EventEvent::noxs,      EventEvent::boomdc,       EventEvent::eventinst,
          EventEvent::losevent,   StoryEvent::starttalk, StoryEvent::startimptalk, StoryEvent::startStalk});

    Object& hud = object();
    hud.at<Button>("buyhero").onClick.add([this] { openbuyhero(); });
    hud.at<Button>("setting").onClick.add([this] { showgamesetting(); });
    timechange->onChange.add([this](bool fast) { changetime(fast); });
    hud.at<Button>("tutorial/closesave").onClick.add([this] { closejiaoxue(); });
    hud.at<Text>("tutorial/closesave/Text").text = gamedata::getuitext(1);
    hud.at<Button>("namereminder/ok").onClick.add([this] { changename(); });
    hud.at<Button>("namereminder/cancel").onClick.add([this] { cancelname(); });
    hud.at<Button>("itemstore/showitem/close").onClick.add([this] { Closeitemstore(); });
    hud.at<Button>("itemstore/chooseitem/close").onClick.add([this] { closeitemchoose(); });

    // Shown for a moment, so that they exist for those who write on them.
    for (const char* panel : {"xsresult", "chat", "Schat", "prepare", "imp"}) {
        hud.at(panel).setActive(true);
        hud.at(panel).setActive(false);
    }
}

void panelcontrol::onStart() {
    // thatTimescale is kept in gamedata and not in the hub, so a new hub can find fast play
    // already on. The toggle is then set to match; changetime() writes exactly 2 or 1, which makes
    // the float comparison reliable.
    if (gamedata::thatTimescale == 2) timechange->set(true);
}

template <class Record>
void panelcontrol::enqueueFrom(const Message& message, int code, Queue queue) {
    // A message that yields no such record queues nothing. The record is copied into the queue, so
    // the outcome can wait there after the message is gone.
    if (const auto* record = message.as<Record>(code)) enqueue(queue, *record);
}

void panelcontrol::Execute(int eventCode, const Message& message) {
    const auto name = [eventCode] { return "the panel of UI " + std::to_string(eventCode); };
    switch (eventCode) {
        case UIEvent::uiopen:
            if (const auto* panel = message.as<Ref<Object>>(eventCode)) pause(**panel);
            return;
        case UIEvent::uiclose:
            if (const auto* panel = message.as<Ref<Object>>(eventCode)) goon(**panel);
            return;
        case UIEvent::gowork:
            goon(object().at("prepare"));
            object().at("prepare").setActive(false);
            object().at("imp").setActive(false);
            // The mail tip is the only way back to the board, and a note left there never expires.
            if (tableHoldsTheDay()) themail::Instance->showtip({});
            return;
        case EventEvent::gotask:
            // A task taken counts as something happening, so the watchdog starts counting its
            // firings from 0 again.
            kasicishu = 0;
            if (partypanel::Instance) goon(partypanel::Instance->object());
            return;
        case UIEvent::newdayrdy:
            return newDay();
        case EventEvent::noxs:
            // The watchdog sends this code too, which is how a quiet day gets tested again without
            // any other event.
            return testEndOfDay();
        case UIEvent::opentable:
            return opentable();
        case UIEvent::scbianqian:
        case UIEvent::scnote:
            return boardCard(eventCode, message);

        case UIEvent::investinst:
            return enqueueFrom<EventPtr>(message, eventCode, SCbianqian);
        case UIEvent::FightStart:
            return enqueueFrom<PartyPtr>(message, eventCode, Battle);
        case EventEvent::boomstring:
        case EventEvent::boomdc:
            return enqueueFrom<EventPtr>(message, eventCode, boom);
        case EventEvent::losevent:
            return enqueueFrom<PartyPtr>(message, eventCode, lose);
        case UIEvent::diaochaok:
            return enqueueFrom<PartyPtr>(message, eventCode, vicDC);
        case EventEvent::resultok:
            return enqueueFrom<PartyPtr>(message, eventCode, vicXS);

        case UIEvent::callreminder:
            if (const auto* text = message.as<std::string>(eventCode))
                showNotice(object().at("reminder"), *text);
            return;
        case UIEvent::Creminder:
            if (const auto* question = message.as<Choiceminder>(eventCode)) confirm(*question);
            return;
        case UIEvent::changeheroname:
            if (const auto* named = message.as<Ref<Object>>(eventCode)) askForName(**named);
            return;
        case UIEvent::htalk:
            if (const auto* hero = message.as<HeroPtr>(eventCode)) heropricechat(*hero);
            return;
        case StoryEvent::starttalk:
        case StoryEvent::startimptalk:
        case StoryEvent::startStalk:
            return openTalk(eventCode, message);
        case UIEvent::closetutorial:
            // Step 4 alone takes the mask away here; other steps leave it as it is.
            if (const int* step = message.as<int>(eventCode); step && *step == 4)
                object().at("Tutorial_mask").setActive(false);
            return;

        case UIEvent::dayover2:
            return goHome();
        case UIEvent::dayover01:
            return showDayResult();
        case UIEvent::endok:
            if (const int* ending = message.as<int>(eventCode)) showEnding(*ending);
            return;
        case UIEvent::npcinvest:
            if (const auto* event = message.as<EventPtr>(eventCode)) {
                Eventchuli(*event);
                // An investigation leaves the talk at the counter as it is. Other types, and a
                // message without an event, go on to skipTalk().
                if ((*event)->Type == GuardEvent::kInvestigation) return;
            }
            // Mailed, the visitor's errand is done: he goes, and play resumes so that the tip can open.
            return Diacontrol::Instance->skipTalk();
        case EventEvent::eventinst:
            if (const auto* event = message.as<EventPtr>(eventCode)) Eventchuli(*event);
            return;
        case UIEvent::showgiveitem:
            if (const auto* hero = message.as<HeroPtr>(eventCode)) giveItems(*hero);
            return;

        case UIEvent::dianxs:
            // A card clicked under another panel waits for it to close.
            if (nowpuase > 0) return;
            // Three things are needed: a message of the right type, an event that is not null, and
            // a party panel in the scene. Without them the click is only logged.
            if (const auto* event = message.as<EventPtr>(eventCode);
                event && *event && partypanel::Instance) {
                Dispatch(AreaCode::UI, UIEvent::blurbg, true);
                partypanel::Instance->open(*event);
                // This has to follow open(), because pause() refuses a panel that is not showing.
                return pause(partypanel::Instance->object());
            }
            return unbuilt(name());
        case UIEvent::showtutorial:
            if (const int* step = message.as<int>(eventCode)) run(showjiaoxueLater(*step));
            return;
    }
}

void panelcontrol::pause(Object& holder) {
    // A panel that is already hidden would get no onDisable to give the pause back, so its request
    // is logged and refused, and play goes on.
    if (!holder.activeInHierarchy())
        return Log::fault(holder.path() + " is hidden and cannot hold play paused");
    // The component stays on the panel after the pause is given back, and later pauses use it
    // again.
    if (!holder.get<heldpause>()) holder.add<heldpause>();
    // A second pause by the same panel adds no entry, so one goon() is enough to undo both. The
    // panel also keeps its place in the list, whose last entry escape() takes for the topmost
    // panel.
    if (!holding(holder)) holders_.emplace_back(&holder);
    nowpuase = count(holders_);
    object().at("zanting").setActive(true);
    Time::get().scale = 0;
}

// With panels A and B holding, goon(A) leaves play paused for B, and goon(B) then resumes it
// through giveBack(). A panel that holds nothing changes nothing while another still holds.
void panelcontrol::goon(Object& holder) {
    // With nobody holding, it still puts the clock back, as after goonall().
    if (!giveBack(holder) && holders_.empty()) resume();
}

bool panelcontrol::giveBack(Object& holder) {
    const auto held = std::ranges::find(holders_, &holder, &Ref<Object>::get);
    if (held == holders_.end()) return false;
    // Erasing keeps the order of the remaining holders, on which escape() relies.
    holders_.erase(held);
    nowpuase = count(holders_);
    if (holders_.empty()) resume();
    return true;
}

bool panelcontrol::holding(const Object& panel) const {
    return std::ranges::find(holders_, &panel, &Ref<Object>::get) != holders_.end();
}

// goonall() clears the list, the pause sign and the blur but leaves the clock alone, so the scale
// is set here: 1.5, or 3 in fast play, once changetime() has chosen.
void panelcontrol::resume() {
    goonall();
    Time::get().scale = gamedata::thisTimescale;
}

void panelcontrol::goonall() {
    // Panels still showing are no longer listed after this, so when they hide later, their
    // heldpause finds no entry and does not restart the clock.
    holders_.clear();
    nowpuase = 0;
    object().at("zanting").setActive(false);
    Dispatch(AreaCode::UI, UIEvent::blurbg, false);
}

// A holder freed without its last steps (a scene going) must not keep play paused.
void panelcontrol::onLateUpdate() {
    // A freed holder is an empty Ref. The early return matters: after goonall() the list is empty
    // while the clock may still stand, and going on to resume() every frame would start it again.
    if (std::erase_if(holders_, [](const Ref<Object>& holder) { return !holder; }) == 0) return;
    nowpuase = count(holders_);
    if (holders_.empty()) resume();
}

void panelcontrol::changetime(bool value) {
    // The two scales change together: 3 with 2 for fast play, 1.5 with 1 otherwise. onStart()
    // recognises fast play by the 2.
    gamedata::thisTimescale = value ? 3 : 1.5f;
    gamedata::thatTimescale = value ? 2 : 1;
    Time::get().scale = gamedata::thisTimescale;
}

void panelcontrol::showgamesetting() {
    // The settings button does nothing while a panel holds play paused. escape() calls
    // openSettings() directly and is not bound by this.
    if (!object().activeInHierarchy() || nowpuase != 0) return;
    openSettings();
}

// The page holds its own pause (savecontrol::showgameset), over whatever else holds one.
void panelcontrol::openSettings() {
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
    Dispatch(AreaCode::UI, UIEvent::gamesetting);
}

void panelcontrol::changebgm(int type) {
    // The type names the track that stays audible, so 0 mutes home and 1 mutes work. Any other
    // value leaves both as they are.
    if (type != 0 && type != 1) return;
    audio_home->mute = type == 0;
    audio_work->mute = type == 1;
}

void panelcontrol::openbuyhero() {
    const bool tutorial = daycontrol::Instance->istutorial;
    // In the tutorial the tavern may open over a panel that already holds a pause; play then stays
    // paused until both have given theirs back.
    if (nowpuase > 0 && !tutorial) return;
    // Until the tutorial sends the player to recruit, the hero it gave must be seen to first.
    if (tutorial && !tutorialTavernOpen_ && Herocontrol::Instance->heroincity.size() > 1)
        return Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(1730));
    Object& tavern = object().at("buyhero2");
    tavern.rect.position = {0, 0};
    // It stays active out of sight while closed, so it gives its pause back as it closes (Tavern::guanbi).
    pause(tavern);
    intavern = true;
    if (tutorial && tutorialstep == 5) Dispatch(AreaCode::UI, UIEvent::showtutorial, 14);
    if (Object* mark = object().find("buyhero/new")) mark->setActive(false);
    Dispatch(AreaCode::UI, UIEvent::blurbg, true);
}

void panelcontrol::confirm(const Choiceminder& question) {
    Object& panel = object().at("choicereminder");
    popUp(panel, question.thestring, {0.2f, 0.6f, 1}, 0.1f);
    // The pairs give each button's name and the number of its label in the UI texts.
    for (const auto& [name, text] : {std::pair("ok", 1), {"cancel", 34}}) {
        panel.at(name).at<Text>("Text").text = gamedata::getuitext(text);
        auto& clicked = panel.at<Button>(name).onClick;
        // The same panel serves every question, so the listeners of the last one must go first, or
        // an earlier theaction would run again on this yes.
        clicked.clear();
        clicked.add([this] { closeCminder(); });
    }
    // The ok button thus has two listeners, closeCminder() and then theaction, while cancel only
    // closes.
    panel.at<Button>("ok").onClick.add(question.theaction);
}

void panelcontrol::closeCminder() { object().at("choicereminder").setActive(false); }
