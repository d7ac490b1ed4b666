/*
 * Pins notes for events and letters to the board, lets the player price an event and marks the
 * posted ones on the map. An event enters through scbianqian as a note; openBaojia opens the price
 * dialog for that note, jiageSure stores the price and post swaps the note for a marker, which
 * eventend removes later. Repricing enters through jiagechushi instead. Both paths share
 * thepriceXS, the event being priced, and thepriceBQ, its note, which is null when repricing;
 * jiageClose resets both.
 */
#include "quests/board/BQproduce.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/screens/allhero.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/board/XSEvent.h"
#include "quests/board/dragbianqian.h"
#include "quests/board/map.h"
#include "quests/board/mapdel.h"
#include "quests/events/GuardEvent.h"
#include "quests/events/themail.h"
#include "quests/party/partypanel.h"

using namespace platform;

REGISTER_BEHAVIOUR(BQproduce);

namespace {

// Indexed by the event's Type, 0 to 3, so the order matters; scbianqian makes no note for a Type
// outside that range.
constexpr std::array kNoteTemplates{"UI/TB_ZFH", "UI/TB_DC", "UI/TB_SRH", "UI/TB_JJ"};
// Faded while a price is being set. The priceminder dialog must stay out of this list or it would
// vanish too.
constexpr const char* kBoardParts[] = {"shade", "chatbg", "zhangtiechu", "del", "gowork"};

std::string text(int id) { return gamedata::getuitext(id); }
std::string number(int n) { return std::to_string(n); }
void notice(int id) { MsgCenter::Dispatch(AreaCode::UI, UIEvent::callreminder, text(id)); }

void replaceAll(std::string& in, const std::string& what, const std::string& with) {
    // The search goes on after the inserted text, so a replacement that contains the pattern can't
    // loop without end.
    for (size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + with.size()))
        in.replace(at, what.size(), with);
}

// The rect that the board's bounds apply to.
Vec2 cardSize(Object& card) {
    // An event note is measured by its Image child, other cards by their own rect. This depends on
    // thisbQ, so set it before place or clamp.
    const auto* note = card.get<dragbianqian>();
    Object* image = note && note->thisbQ ? card.find("Image") : nullptr;
    return sizeOf(image ? *image : card);
}

// Out of sight and out of reach, but still running, so that a card's timers go on.
void fade(Object& part, bool shown) {
    auto* group = part.get<CanvasGroup>();
    if (!group) group = &part.add<CanvasGroup>();
    group->alpha = shown ? 1.f : 0.f;
    group->takesPointer = shown;
}

void pop(Object& part, float from) {
    tween::scale(part, Vec3::all(from), Vec3::all(1), 0.2f).clock(Clock::Real);
}

}  // namespace

void BQproduce::fields(Fields& f) {
    f("imp", imp);
    f("xslan", xslan);
    f("priceminder", priceminder);
    f("priceslider", priceslider);
    f("priceMiaoshu", priceMiaoshu);
    f("priceshow", priceshow);
}

void BQproduce::onCreate() {
    Instance = this;
    Bind({UIEvent::desTBevent, EventEvent::boomdc, EventEvent::boomevent, UIEvent::openBaojia});
    if (priceslider) priceslider->onChange.add([this](float value) { jiageChange(value); });
    if (auto* posted = object().at("zhangtiechu").get<Button>()) posted->onClick.add([this] { clickXSl(); });
    // The rest needs the dialog, so wiring that doesn't must stay above this return.
    if (!priceminder) return;
    Object& dialog = *priceminder;
    dialog.at<Button>("priceminder/sure").onClick.add([this] { jiageSure(); });
    dialog.at<Button>("priceminder/close").onClick.add([this] { jiageClose(); });
    dialog.at<Button>("priceminder/down1").onClick.add([this] { jiagedown1(); });
    dialog.at<Button>("priceminder/add1").onClick.add([this] { jiageadd1(); });
    dialog.setActive(false);
}

void BQproduce::onEnable() {
    for (const char* part : {"chatbg", "zhangtiechu"}) pop(object().at(part), 0.7f);
    for (const char* part : {"del", "gowork"}) pop(object().at(part), 0.4f);
    if (imp && imp->object().parent()) imp->object().parent()->setActive(true);
}

void BQproduce::onDisable() {
    if (imp && imp->object().parent()) imp->object().parent()->setActive(false);
    object().at("gowork/tishi").setActive(false);
}

void BQproduce::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case UIEvent::desTBevent:
            if (const auto* e = message.as<EventPtr>(eventCode)) eventend(*e);
            return;
        case EventEvent::boomdc:
            if (const auto* e = message.as<EventPtr>(eventCode)) findtheevent(*e);
            return;
        case UIEvent::openBaojia:
            if (const auto* card = message.as<Ref<Object>>(eventCode); card && *card) jiageChushi(**card);
            return;
    }
}

Object& BQproduce::notes() { return object().at("chatbg/notes"); }

dragbianqian& BQproduce::wire(Object& card) {
    dragbianqian& note = card.require<dragbianqian>();
    note.themap = imp;
    note.thedel = object().at("del").get<mapdel>();
    return note;
}

// Somewhere in the upper part of the board.
void BQproduce::place(Object& card) {
    const Vec2 size = cardSize(card);
    // x is the card's middle, kept half a width in from each side; y is its top edge, 0 at the top
    // of the board and negative further down.
    const float x = Random::real(size.x / 2 - kBoardLeft, kBoardRight - size.x / 2);
    const float y = Random::real(size.y - kNewCardDepth, 0);
    card.rect.position = {x, y};
}

void BQproduce::clamp(Object& card) {
    const Vec2 size = cardSize(card);
    Vec2& at = card.rect.position;
    // std::clamp requires an upper bound no lower than the lower one. The max ensures that for a
    // card wider than the board, which then sits at the left limit.
    at.x = std::clamp(at.x, size.x / 2 - kBoardLeft,
                      std::max(size.x / 2 - kBoardLeft, kBoardRight - size.x / 2));
    if (at.y > 0) at.y = 0;
    // On a board 500 deep, a card 120 high may go down to -380.
    if (at.y < size.y - kBoardDepth) at.y = size.y - kBoardDepth;
}

void BQproduce::scbianqian(const EventPtr& e) {
    if (!e) return;
    // Writes the name into the event itself, so later readers of Des see it too, even for a Type
    // that gets no note.
    replaceAll(e->Des, "%Mon", e->Mon);
    if (e->Type < 0 || e->Type >= static_cast<int>(kNoteTemplates.size())) return;
    Object* card = instantiate(kNoteTemplates[static_cast<size_t>(e->Type)], notes());
    if (!card) return;
    wire(*card).thisbQ = e;
    card->at<Text>("mon").text = text(76 + e->Type) + e->Mon;
    card->at<Text>("monlv").text = "Lv" + number(e->Monlvl);
    card->at<Text>("Image/des").text = e->Des;
    card->at<Text>("Image/money").text = text(6) + ":" + number(e->thisyusuan);
    const bool twoEndings = e->Type == GuardEvent::kInvestigation && e->good.size() >= 2;
    if (Object* mark = card->find("Image/biaoji")) mark->setActive(twoEndings);
    place(*card);
}

void BQproduce::chongzhi() {
    auto& waiting = themail::Instance->notelist;
    while (!waiting.empty()) {
        // Copied because pop_back destroys the element. The row leaves the list whether or not
        // scnote makes a card, so the loop ends.
        const Strings row = waiting.back();
        waiting.pop_back();
        scnote(row);
    }
}

void BQproduce::scnote(const Strings& row) {
    const std::string& kind = cell(row, 1);
    const char* path = kind == "letter" ? "UI/TB_letter" : kind == "tongzhi" ? "UI/TB_notice" : nullptr;
    if (!path) return;
    Object* card = instantiate(path, notes());
    if (!card) return;
    card->at<Text>("des").text = cell(row, 2);
    wire(*card);
    place(*card);
    clamp(*card);
}

void BQproduce::scChatletter(const std::string& content, const Strings& nameid) {
    Object* card = instantiate("UI/TB_chatletter", notes());
    if (!card) return;
    card->at<Text>("des").text = content;
    wire(*card).chatLetternameid = nameid;
    place(*card);
    clamp(*card);
}

void BQproduce::eventend(const EventPtr& e) {
    // Tested with contains first, since operator[] would add an entry for an unknown event.
    if (!xshang.contains(e)) return;
    if (Object* marker = xshang[e]) marker->destroy();
    xshang.erase(e);
}

void BQproduce::findtheevent(const EventPtr& e) {
    for (Object* card : notes().children()) {
        const auto* note = card->get<dragbianqian>();
        if (note && note->thisbQ == e) card->destroy();
    }
}

void BQproduce::jiageChushi(Object& card) {
    const auto* note = card.get<dragbianqian>();
    if (!note || !note->thisbQ) return;
    // Marks this as a first posting: jiageSure and jiageClose choose their path by it.
    thepriceBQ = &card;
    const EventPtr e = note->thisbQ;
    if (!daycontrol::Instance->istutorial) {
        priceminder->at<Text>("priceminder/title").text = text(1119);
    } else if (e->Type != GuardEvent::kStageAdvance) {
        const int title = e->Type == GuardEvent::kSpecialHunt     ? 1122
                          : e->Type == GuardEvent::kInvestigation ? 1121
                                                                  : 1120;
        priceminder->at<Text>("priceminder/title").text = text(title);
        if (e->Type == GuardEvent::kSpecialHunt) Dispatch(AreaCode::UI, UIEvent::showtutorial, 11);
    }
    openDialog(e, e->Backname() + "  lv" + number(e->Monlvl) + "  " + text(6) + " " + number(e->thisyusuan) +
                      text(12));
}

void BQproduce::jiagechushi(const EventPtr& e) {
    if (!e) return;
    thepriceBQ = nullptr;
    // The dialog lives on the board, which stays out of sight behind it.
    shutAfterReprice_ = !object().activeSelf();
    // Must follow the activeSelf test, which would otherwise find the board open and leave it open
    // at the end.
    object().setActive(true);
    priceminder->at<Text>("priceminder/title").text = text(1119);
    openDialog(
        e, e->Backname() + "  lv" + number(e->Monlvl) + "  " + text(6) + number(e->thisyusuan) + text(12));
}

void BQproduce::openDialog(const EventPtr& e, const std::string& description) {
    priceminder->setActive(true);
    thepriceXS = e;
    if (priceMiaoshu) priceMiaoshu->text = description;
    // The base is 100 per level and the slider is a factor of it: at level 3, a posted 360 sets
    // the slider to 1.2, and an unpriced event starts at 300. With base 0 the division is skipped.
    price_jichu = e->Monlvl * 100;
    const bool posted = e->thisBaojia != 0 && price_jichu != 0;
    // The slider first: its change handler would overwrite the price.
    if (priceslider) priceslider->set(posted ? static_cast<float>(e->thisBaojia) / price_jichu : 1);
    // Taken from the event, not from the slider, so the cut to a whole number in jiageChange can't
    // shift a posted price.
    price_now = posted ? e->thisBaojia : price_jichu;
    showPrice();
    fadeBoard(false);
    allhero::Instance->thisxs = e;
    allhero::Instance->showhero(allhero::kPriceMode);
}

void BQproduce::showPrice() {
    if (priceshow) priceshow->text = number(price_now) + text(12);
}

void BQproduce::jiageChange(float value) {
    // Slider changes are ignored while no event is being priced. Otherwise the product is cut to a
    // whole number: base 300 at 1.255 gives 376.
    if (!thepriceXS) return;
    price_now = static_cast<int>(static_cast<float>(price_jichu) * value);
    showPrice();
}

void BQproduce::jiagedown1() {
    // Single steps don't move the slider, so its next change works the price out from the base
    // again and drops them.
    --price_now;
    showPrice();
}

void BQproduce::jiageadd1() {
    ++price_now;
    showPrice();
}

void BQproduce::fadeBoard(bool shown) {
    for (const char* part : kBoardParts) {
        if (Object* found = object().find(part)) fade(*found, shown);
    }
    if (imp && imp->object().parent()) fade(*imp->object().parent(), shown);
}

// The tutorial wants the prices it teaches.
bool BQproduce::tutorialRefuses() {
    if (!daycontrol::Instance->istutorial) return false;
    const GuardEvent& e = *thepriceXS;
    // At level 2 only 185 to 194 passes, except at tutorial step 6, where any price does.
    if (e.Monlvl == 2 && panelcontrol::Instance->tutorialstep != 6 && (price_now < 185 || price_now > 194)) {
        // Not the special hunt's title, which says what its own price is.
        notice(1731);
        return true;
    }
    if (e.Monlvl == 1 && e.Type == GuardEvent::kHunt) {
        if (price_now < 91 || price_now > 96) {
            notice(1120);
            return true;
        }
        // Accepted prices are snapped: 91 to 96 becomes 94 for a hunt, and any other level 1 event
        // is set to 100. jiageSure must therefore call this before it reads price_now.
        price_now = 94;
    } else if (e.Monlvl == 1) {
        price_now = 100;
    }
    return false;
}

void BQproduce::jiageSure() {
    if (!thepriceXS) return;
    if (tutorialRefuses()) return;
    XSEvent& board = *XSEvent::Instance;
    GuardEvent& e = *thepriceXS;
    // The event already has a marker on the map, so the spare note goes without a second marker, a
    // changed price or new messages.
    if (thepriceBQ && xshang.contains(thepriceXS)) {
        board.changedbaojia = nullptr;
        thepriceBQ->destroy();
        thepriceBQ = nullptr;
        return jiageClose();
    }
    // Compared before thisBaojia is overwritten. When repricing, confirming 300 again keeps
    // timezhangtie, sendhero and pricetalks, while going to 310 resets them; a first posting
    // resets them at any price.
    if (price_now == e.thisBaojia && !thepriceBQ) {
        board.changedbaojia = nullptr;
    } else {
        board.changedbaojia = thepriceXS;
        e.timezhangtie = 0;
        e.sendhero = false;
        e.pricetalks.clear();
    }
    e.thisBaojia = price_now;
    if (thepriceBQ) {
        post(*thepriceBQ);
    } else {
        board.gethero();
    }
    jiageClose();
}

void BQproduce::post(Object& note) {
    const EventPtr bounty = thepriceXS;
    if (Object* marker = xslan ? instantiate("UI/board_xs", *xslan) : nullptr) {
        const int x = Random::range(-220, 220);
        const int y = Random::range(-100, 100);
        marker->rect.position = {static_cast<float>(x), static_cast<float>(y)};
        tween::scale(*marker, Vec3::all(2.5f), Vec3::all(1), 0.2f).clock(Clock::Real);
        marker->at<Text>("title").text = bounty->Mon;
        xshang[bounty] = marker;
    }
    Dispatch(AreaCode::Event, EventEvent::xsproduce, bounty);
    Dispatch(AreaCode::story, StoryEvent::back_posted, bounty->storynameid);
    // The note being posted is still on the board here, so 1, not 0, means no other event is
    // waiting. Cards tagged tbLnN don't count.
    const auto events =
        std::ranges::count_if(notes().children(), [](const Object* card) { return card->tag != "tbLnN"; });
    if (events == 1) showclosebtn();
    note.destroy();
    thepriceBQ = nullptr;
}

void BQproduce::jiageClose() {
    // A note is still set here only when a first posting was called off, as post clears it; the
    // card goes back inside the board and is let go.
    if (Object* note = thepriceBQ.get()) {
        clamp(*note);
        if (auto* card = note->get<dragbianqian>()) {
            card->lift(false);
            card->inimp = false;
        }
        thepriceBQ = nullptr;
    }
    allhero::Instance->gbbyjiage();
    thepriceXS = nullptr;
    if (priceminder) priceminder->setActive(false);
    fadeBoard(true);
    // Reads and clears the flag in one step, so closing the dialog later on a board that was open
    // doesn't shut the board.
    if (std::exchange(shutAfterReprice_, false)) object().setActive(false);
    if (partypanel::Instance && partypanel::Instance->object().activeSelf()) partypanel::Instance->yincang();
}

void BQproduce::clickXSl() { notice(1144); }

void BQproduce::delnote(Object& note) { note.destroy(); }

void BQproduce::showclosebtn() { object().at("gowork/tishi").setActive(true); }
