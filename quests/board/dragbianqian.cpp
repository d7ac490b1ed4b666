/*
 * Lets the player drag a card over the board and decides at the drop what becomes of it. The drag
 * start records the grip, marks the imp and the delete area as having a drag under way and lifts
 * the card; each move keeps the grip; the drop reads inimp and indel together with the card's
 * kind. The card in hand is shared through panelcontrol's DragingXS, which the drop must clear.
 */
#include "quests/board/dragbianqian.h"

#include "core/hud/panelcontrol.h"
#include "platform/ui/image.h"
#include "quests/board/BQproduce.h"
#include "quests/board/map.h"
#include "quests/board/mapdel.h"

using namespace platform;

REGISTER_BEHAVIOUR(dragbianqian);

namespace {

void remark(int textId) { MsgCenter::Dispatch(AreaCode::UI, UIEvent::imptalk, textId); }

}  // namespace

void dragbianqian::onCreate() { Bind({UIEvent::dragyc}); }

void dragbianqian::Execute(int eventCode, const Message& message) {
    const bool* takes = message.as<bool>(eventCode);
    if (!takes) return;
    for (const char* part : {"bianqian", "xuanshang"}) {
        if (Object* image = object().findDeep(part); image && image->get<Image>())
            image->get<Image>()->takesPointer = *takes;
    }
}

// The tag is tested first, so a letter stays a letter whatever thisbQ holds.
dragbianqian::Kind dragbianqian::kind() const {
    if (object().tag == "chatletter") return Kind::chatletter;
    return thisbQ ? Kind::note : Kind::notice;
}

Object& dragbianqian::face() {
    Object* image = kind() == Kind::notice ? nullptr : object().find("Image");
    return image ? *image : object();
}

void dragbianqian::lift(bool lifted) {
    Object& card = face();
    if (Object* shadow = object().find("shadow")) shadow->setActive(!lifted);
    if (auto* image = card.get<Image>()) image->takesPointer = !lifted;
}

bool dragbianqian::onPointerClick(const PointerEvent&) {
    remark(328);
    return true;
}

bool dragbianqian::onBeginDrag(const PointerEvent& event) {
    remark(328);
    // The pointer has already moved when the drag begins, so its last step is taken back to find
    // the grip. With the pointer at 110, a step of 10 and the card at 80, the grip is 20, and
    // onDrag() puts the card at 90.
    const Vec2 start = event.position - event.delta;
    pianyi = {start.x - object().rect.position.x, start.y - object().rect.position.y, 0};
    if (themap) themap->isdrag = true;
    if (thedel) thedel->isdrag = true;
    panelcontrol::Instance->DragingXS = &object();
    object().setLastSibling();
    lift(true);
    run(settleLater());
    onDrag(event);
    return true;
}

// Whatever became of the drop, the card is whole again after a while. It dies with the card.
Sequence dragbianqian::settleLater() {
    co_await wait(4, Clock::Real);
    lift(false);
    BQproduce::clamp(object());
}

void dragbianqian::onDrag(const PointerEvent& event) {
    Ref<Object>& dragging = panelcontrol::Instance->DragingXS;
    if (dragging.get() != &object()) {
        Log::line("拖拽的便签不是我");
        dragging = &object();
    }
    object().rect.position = Vec2{event.position.x - pianyi.x, event.position.y - pianyi.y};
}

void dragbianqian::onEndDrag(const PointerEvent&) { drop(); }

void dragbianqian::drop() {
    const Kind what = kind();
    panelcontrol& hub = *panelcontrol::Instance;
    // The delete area comes before the imp. Only a notice can be thrown away; the shared drag
    // marks are cleared first, because they outlive the card. A note or letter gets a remark and
    // goes on to the imp test below.
    if (indel) {
        if (what == Kind::notice) {
            inimp = indel = false;
            hub.DragingXS = nullptr;
            if (themap) themap->isdrag = false;
            if (thedel) thedel->isdrag = false;
            return object().destroy();
        }
        remark(325);
        indel = false;
    }
    if (themap) themap->isdrag = false;
    if (thedel) thedel->isdrag = false;
    hub.DragingXS = nullptr;

    switch (what) {
        case Kind::notice:
            lift(false);
            if (std::exchange(inimp, false)) remark(337);
            break;
        case Kind::chatletter:
            if (std::exchange(inimp, false)) {
                // The names go out before the letter is destroyed, since they are its own field.
                Dispatch(AreaCode::story, StoryEvent::back_chatletter, chatLetternameid);
                return object().destroy();
            }
            lift(false);
            break;
        case Kind::note:
            // The dialog gives the card back its shadow when it closes.
            if (inimp) {
                // The card is brought within the board before the dialog opens, as this path
                // returns ahead of the clamp at the end.
                BQproduce::clamp(object());
                return Dispatch(AreaCode::UI, UIEvent::openBaojia, Ref<Object>(&object()));
            }
            lift(false);
            break;
    }
    BQproduce::clamp(object());
}
