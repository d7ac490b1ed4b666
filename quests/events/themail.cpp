/*
 * Runs the tavern's mailbox, from the call for a postman to the cards that appear once he has
 * delivered. Execute receives new mail and either calls a postman or adds to the load of the one
 * under way. When he reaches the trigger, mailchuli empties his bag into showtip, which sorts the
 * items into waiting lists, places notes and letters and activates events. An item that cannot be
 * placed yet stays in its list and is tried again at the next delivery. The budget of activated
 * events gathers in daiyusuan until clicktip books it.
 */
#include "quests/events/themail.h"

#include <charconv>

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "platform/nav/trigger_area.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "platform/world/camera.h"
#include "quests/board/BQproduce.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail2.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/pointvector.h"

using namespace platform;

REGISTER_BEHAVIOUR(themail);

namespace {

constexpr Vec2 kTipAbove{0, 150};  // On the screen, clear of the box.
constexpr float kTipRise = 40;
constexpr Vec2 kTipSize{180, 80}, kHoverSize{480, 80};  // "NEW!", and the words about the mailbox.

// A mail's id is ours, but a cheat or a story may send one that is not a number.
std::optional<int> idOf(const Strings& mail) {
    if (mail.size() < 2) return std::nullopt;
    int id = 0;
    const std::string& text = mail[1];
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be a number: "12a" stops at the "a" and is refused, and so are an
    // empty text and a value too large for int.
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

Image& tipImage(Object& canvas) { return canvas.at<Image>("tips"); }

}  // namespace

void themail::onCreate() {
    Instance = this;
    Bind({UIEvent::mailadd});
}

// After every creation step, so that the game canvas is there to hold the tip.
void themail::onStart() {
    Object* hud = Scene::get().find("gameC");
    Canvas = hud ? instantiate("UI/mailtip", *hud) : nullptr;
    if (!Canvas) return Log::fault("the mailbox has no tip to show");
    // Over the floor and its nameplates, under every panel.
    if (Object* plates = hud->find("nameplates")) Canvas->setSiblingIndex(plates->siblingIndex() + 1);
    Canvas->setActive(false);
    // Gives the tip its way back to this mailbox. It ignores the pointer until showtip has
    // something to open.
    Canvas->at("tips").require<themail2>().mailbox = this;
    tipImage(*Canvas).takesPointer = false;
}

void themail::onLateUpdate() {
    if (!camera_) camera_ = Camera::main();
    const Camera* camera = camera_;
    if (!Canvas || !Canvas->activeSelf() || !camera) return;
    const Vec3 point = camera->worldToScreen(object().worldPosition());
    // worldToScreen counts from a corner, the canvas from its middle, so half the screen is taken
    // off.
    Vec2 at = Vec2{point.x, point.y} + kTipAbove - kScreenSize * 0.5f;
    // The mailbox stands near the wall: the wider hover text must stay on the screen.
    const float room = (kScreenSize.x - Canvas->at("tips").rect.size.x) / 2 - 10;
    // On a screen 1280 wide the hover text of 480 leaves room = 800 / 2 - 10 = 390 to either side,
    // which keeps a margin of 10 at the edge.
    at.x = std::clamp(at.x, -room, room);
    Canvas->rect.position = at;
}

void themail::Execute(int eventCode, const Message& message) {
    const auto* mail = message.as<Strings>(eventCode);
    if (!mail) return;
    // ismessageron means that a postman has been called. The first mail sets it and goes out as
    // messagernote; later ones join his load until handOver clears it.
    if (std::exchange(ismessageron, true)) return npcmoveControl::Instance->addmail(*mail);
    Dispatch(AreaCode::hero, HeroEvent::messagernote, *mail);
}

void themail::onTriggerEnter(Object& other) {
    auto* postman = other.get<SingleNPC>();
    if (!postman || !postman->isPostman()) return;
    postman->changetypestay();
    postman->animate("sendmail", true);
    // With his trigger body off he cannot set off a second hand-over while he stands here.
    other.require<TriggerBody>().setEnabled(false);
    other.rotation.y = -20;
    if (panelcontrol::Instance->intavern) panelcontrol::Instance->object().at("buyhero2/new").setActive(true);
    // On the engine's clock: the hand-over waits while play is paused.
    tween::after(*postman, 2, [this, postman] { mailchuli(*postman); });
}

void themail::mailchuli(SingleNPC& postman) {
    // Takes the mail out of the postman's hands in one step, so the same bag cannot be delivered
    // twice.
    const std::vector<Strings> bag = std::exchange(postman.mail, {});
    postman.changetypewalk(pointvector::Instance->get1born(1), MoveType::die);
    postman.animate("sendmail", false);
    handOver(bag);
    if (daycontrol::Instance->istutorial && panelcontrol::Instance->tutorialstep == 1)
        Dispatch(AreaCode::UI, UIEvent::showtutorial, 7);
}

// The flag first: mail that this delivery sets off needs a postman of its own.
void themail::handOver(const std::vector<Strings>& bag) {
    ismessageron = false;
    showtip(bag);
}

// Sorting has to come before the three placing steps, which work from the lists it fills. They run
// even without a Canvas, so mail still takes effect when there is no tip to show.
void themail::showtip(const std::vector<Strings>& mail) {
    if (Canvas) Canvas->setActive(true);
    sortMail(mail);
    showing = true;
    if (Canvas) {
        Canvas->at<Text>("tips/Text").text = "NEW!";
        Canvas->at("tips").rect.size = kTipSize;
        tipImage(*Canvas).takesPointer = true;
    }
    placeNotes();
    placeChatLetters();
    activateEvents();
    popTip();
}

void themail::sortMail(const std::vector<Strings>& mail) {
    for (const Strings& item : mail) {
        // Mail without a readable id is dropped here, which is why placeChatLetters may
        // dereference idOf without a check.
        const std::optional<int> id = idOf(item);
        if (item.empty() || !id) continue;
        if (item[0] == "note") {
            const Strings* row = findRow(gamedata::note, *id);
            // A chat letter is kept whole because its later cells carry the story name id; for
            // other notes the id is enough. An id without a row counts as a plain note and waits
            // in notelinshi.
            if (row && cell(*row, 1) == "chatletter")
                chatletlinshi.push_back(item);
            else
                notelinshi.push_back(*id);
        } else if (item[0] == "event") {
            eventlinshi.push_back(*id);
        }
    }
}

void themail::placeNotes() {
    // Runs from the back, so erasing an entry does not shift those still to be visited.
    for (size_t i = notelinshi.size(); i-- > 0;) {
        if (const Strings* row = findRow(gamedata::note, notelinshi[i])) {
            notelist.push_back(*row);
            notelinshi.erase(notelinshi.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Dispatch(AreaCode::UI, UIEvent::scnote, 1);
}

void themail::placeChatLetters() {
    for (size_t i = chatletlinshi.size(); i-- > 0;) {
        const Strings item = chatletlinshi[i];
        const Strings* row = findRow(gamedata::note, *idOf(item));
        if (!row) continue;
        // Without its story name id a letter has nobody to answer to, but it is still read.
        const Strings nameid = item.size() >= 4 ? Strings{item[2], item[3]} : Strings{"", ""};
        if (BQproduce::Instance) BQproduce::Instance->scChatletter(cell(*row, 2), nameid);
        chatletlinshi.erase(chatletlinshi.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The kind of event decides which of Eventcontrol's lists is searched. eventbqsc takes the id out
// of eventlinshi once it finds the event, hence the walk from the back; an id without an event
// stays for the next delivery.
void themail::activateEvents() {
    Eventcontrol& events = *Eventcontrol::Instance;
    const auto typeColumn = events.evexcelid.find("type");
    for (size_t i = eventlinshi.size(); i-- > 0;) {
        const int id = eventlinshi[i];
        const Strings* row = findRow(gamedata::eventdata, id);
        if (!row || typeColumn == events.evexcelid.end()) continue;
        const std::string& type = cell(*row, static_cast<size_t>(typeColumn->second));
        if (type == "0") eventbqsc(events.eventlist, id);
        if (type == "1") eventbqsc(events.invetlist, id);
        if (type == "2") eventbqsc(events.event2list, id);
        if (type == "3") eventbqsc(events.jinjieon, id);
    }
}

void themail::eventbqsc(std::vector<EventPtr>& list, int id) {
    // Searches from the end, so of several events with the same Id the latest added is taken.
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [id](const EventPtr& e) { return e->Id == id; });
    if (found == list.rend()) return;
    const EventPtr event = *found;
    removeFirst(eventlinshi, id);
    // Budget is counted on the first activation only; a repeated mail just asks for the card
    // again. A hunt's budget is set anew from its level, quests bring the one they were built
    // with, and a stage advance adds none.
    if (!event->isactive) {
        event->isactive = true;
        if (event->Type == GuardEvent::kHunt) {
            event->thisyusuan = daycontrol::addrule(event->Monlvl);
            daiyusuan += event->thisyusuan;
        } else if (event->Type == GuardEvent::kInvestigation || event->Type == GuardEvent::kSpecialHunt) {
            daiyusuan += event->thisyusuan;
        }
    }
    Dispatch(AreaCode::UI, UIEvent::scbianqian, event);
}

// Drops any tween still running on the tip, so two pops do not pull at its size together. It
// swells from half size past full and settles at 1 while rising 40 into place, on the real clock,
// so a pause does not freeze it.
void themail::popTip() {
    if (!Canvas) return;
    Object& tip = Canvas->at("tips");
    Tweens::get().kill(tip);
    tween::scale(tip, Vec3::all(0.5f), {1.2f, 1.3f, 1.2f}, 0.2f).clock(Clock::Real).onComplete([&tip] {
        tween::scale(tip, Vec3::all(1), 0.1f).clock(Clock::Real);
    });
    tip.rect.position.y = -kTipRise;
    tween::moveAnchored(tip, Axis::Y, 0, 0.2f).clock(Clock::Real);
}

void themail::clicktip() {
    if (panelcontrol::Instance->nowpuase > 0) return;
    if (Canvas) tipImage(*Canvas).takesPointer = false;
    Dispatch(AreaCode::UI, UIEvent::opentable, 1);
    showing = false;
    // Books the gathered budget and sets it to zero in the same step, so opening the box again
    // adds nothing until new events arrive.
    daycontrol::Instance->sryusuanadd(std::exchange(daiyusuan, 0));
    if (Canvas) Canvas->setActive(false);
    Dispatch(AreaCode::UI, EventEvent::noxs, 0);
}

// Explains the mailbox while no mail waits. It leaves takesPointer off, so this text cannot be
// clicked open like the "NEW!" tip.
void themail::mousein() {
    if (showing || !Canvas) return;
    Canvas->setActive(true);
    Canvas->at<Text>("tips/Text").text = gamedata::getuitext(44);
    Canvas->at("tips").rect.size = kHoverSize;
    popTip();
}

void themail::mouseout() {
    // A tip that announces unread mail stays up until clicktip; only the hover text goes with the
    // pointer.
    if (!showing && Canvas) Canvas->setActive(false);
}
