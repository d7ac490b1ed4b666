/*
 * Plays a dialogue row as a chain of speech bubbles and then acts on its ending. A row arrives by
 * event through Execute or by id through playFixedRow; both hand it to acceptRow, and onUpdate
 * calls showNextLine whenever the wait is over. Cell 1 of a row holds buttons and automatic
 * actions, cell 2 the outcome, and the lines start at cell 3; scbtn works through the first two
 * once the lines run out. The full view's automatic endings only offer a closing button, whose
 * press leads to realcloseall or realclosepart1; these clear the sheet before they hide the panel.
 */
#include "tavern/talk/chatqipao.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/hud/panelcontrol.h"
#include "heroes/Herocontrol.h"
#include "platform/base/strings.h"
#include "platform/device/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"
#include "quests/events/GuardEvent.h"
#include "story/runtime/factioncontrol.h"
#include "story/runtime/npc.h"
#include "tavern/counter/Diacontrol.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

REGISTER_BEHAVIOUR(chatqipao);

void chatqipao::fields(Fields& f) {
    f("SppupGO", SppupGO);
    f("imp", imp);
    f("hview", hview);
}

void chatqipao::onCreate() {
    Bind({StoryEvent::ivtalkdia, StoryEvent::heronormaltalk});
    // The slide in onEnable starts from this saved point, not from the current position, so a
    // panel shown again in mid-slide does not drift.
    home_ = object().rect.position;
    fillActions();
    sr = &object().at<ScrollView>("chatview");
    paper = &object().at("chatview/paper");
    if (Object* next = object().find("next")) next->require<Button>().onClick.add([this] { show4btn(); });
    if (SppupGO) SppupGO->require<Button>().onClick.add([this] { Gospeed(); });
}

void chatqipao::fillActions() {
    // Keyed by the first field of a button entry: btnsc gives an entry with such a key a button
    // that runs the action. fillActions is virtual, so the short view supplies its own table.
    dicff = {
        {"choice1", [this] { Dispatch(AreaCode::story, StoryEvent::ivtreturn, "choice1"), desbtn(); }},
        {"close", [this] { realcloseall(); }},
        {"heroPTalk", [this] { heroPdownTalk(); }},
        {"askprice", [this] { askPrice(); }},
        {"chatcloseall", [this] { realcloseall(); }},
        {"chatclosepart", [this] { realclosepart1(); }},
    };
}

void chatqipao::onEnable() {
    timemax = kFirstWait;
    Object& panel = object();
    Tweens::get().kill(panel);
    panel.rect.position = home_ - Vec2{0, 300};
    tween::moveAnchored(panel, home_, 0.2f).clock(Clock::Real);
    tween::scale(panel, Vec3::all(0.7f), Vec3::all(1), 0.2f).clock(Clock::Real);
    if (imp) imp->setActive(true);
}

void chatqipao::Execute(int eventCode, const Message& message) {
    // A hidden view would keep the row and replay it, stale, the next time it is shown.
    if (!object().activeInHierarchy()) return;
    if (eventCode == StoryEvent::ivtalkdia) {
        if (const auto* row = message.as<Strings>(eventCode)) {
            // Kept beside the row because runOutcome sends it with the outcome, long after this
            // message has been handled. Rows from playFixedRow leave it as it was.
            storynameid = Diacontrol::Instance->storynameid;
            if (hasSkip() && SppupGO) SppupGO->setActive(true);
            acceptRow(*row);
        }
    } else if (eventCode == StoryEvent::heronormaltalk) {
        if (const auto* lines = message.as<std::vector<Strings>>(eventCode)) run(priceLines(*lines));
    }
}

// Replaces whatever was playing: lines of the former row not yet shown are dropped, and its ending
// does not run.
void chatqipao::acceptRow(Strings row) {
    qptalks = std::move(row);
    isqipaook = true;
    qpindex = 3;
    timecd = 0;
    timemax = kFirstWait;
}

void chatqipao::playFixedRow(int id, const std::function<void(Strings&)>& fill) {
    auto row = Diacontrol::gettalk(id);
    if (!row) {
        Log::line("no dialogue " + std::to_string(id));
        return closeAll();
    }
    // The placeholders are filled in before the row is accepted, so that lines, buttons and
    // outcome all see the final text.
    if (fill) fill(*row);
    if (hasSkip() && SppupGO) SppupGO->setActive(true);
    acceptRow(std::move(*row));
}

float chatqipao::lineWait(int units) const {
    const float length = static_cast<float>(units);
    // Grows with the length but stays below 6: 30 units give 30 / (5 + 5) = 3, and 60 give 60 /
    // (10 + 5) = 4. An empty text gives 0.
    return length / (length / 6 + 5);
}

int chatqipao::utf16Length(const std::string& text) {
    int units = 0;
    // nextCharacter moves the index on by a whole UTF-8 character. One above 0xFFFF takes a
    // surrogate pair in UTF-16 and counts as 2, so the length depends on neither bytes nor
    // characters alone.
    for (size_t at = 0; at < text.size();) units += nextCharacter(text, at) > 0xFFFF ? 2 : 1;
    return units;
}

void chatqipao::onUpdate() {
    // Runs before the test for a playing row, so that the sheet still scrolls down to the last
    // bubble after the row has ended.
    frameExtras();
    if (!isqipaook) return;
    timecd += Time::kFixedStep;
    // With speedup set, one line appears per update; a press of Fire1 brings just the next one.
    // The tolerance makes up for rounding in the summed steps, which could otherwise cost an extra
    // update.
    if (!speedup && timecd < timemax - Time::kTolerance && !Input::get().buttonDown("Fire1")) return;
    showNextLine();
}

void chatqipao::frameExtras() {
    // Position 1 is the top of the sheet and 0 its bottom, so the view glides downwards and stops
    // at 0. A sheet lower than the view is left alone.
    if (paperheight >= kViewHeight && !isdraging && sr && sr->normalizedPosition().y > 0) {
        const Vec2 at = sr->normalizedPosition();
        sr->setNormalizedPosition({at.x, std::max(at.y - 3 * Time::kFixedStep, 0.f)});
    }
}

void chatqipao::showNextLine() {
    const std::string& line = cell(qptalks, qpindex);
    // An empty cell ends the row even if more cells follow, and so does a lone carriage return, as
    // left by a Windows line ending.
    if (static_cast<size_t>(qpindex) >= qptalks.size() || line.empty() || line == "\r") {
        // Reset first: the end may start the next row at once, and that one must play.
        const bool hasEnd = !cell(qptalks, 1).empty();
        speedup = isqipaook = false;
        timecd = 0;
        qpindex = 3;
        if (SppupGO) SppupGO->setActive(false);  // Nothing is left to hurry.
        // Cell 1 decides whether there is an ending at all: if it is empty, the outcome in cell 2
        // is not run either.
        if (hasEnd) scbtn();
        return;
    }
    const Strings parts = split(line, "#");
    // "0#Hello" gives speaker 0 and the text "Hello". A speaker that is no number becomes -1,
    // which has no bubble, yet the line still takes up its wait.
    const int speaker = parseInt(parts[0]).value_or(-1);
    const std::string text = cell(parts, 1);
    qipaoswich(speaker, text);
    if (lineSound()) Dispatch(AreaCode::Audio, AudioEvent::audio_chatbtn, 1);
    isdraging = false;
    timecd = 0;
    // Measured on the raw text, before qipaoswich puts in names: "%naame" counts as 6 units
    // however long the name is.
    timemax = lineWait(utf16Length(text));
    ++qpindex;
    // The old flag is used up before a new one is set, so the head view closes with the line after
    // speaker 3's, not with his own.
    if (std::exchange(iscloseHview, false)) closeHeadView();
    if (speaker == 3) iscloseHview = true;
}

std::string chatqipao::bubbleTemplate(int speaker) const {
    switch (speaker) {
        case 0:
        case 3:
            return "qipaoL";
        case 1:
            return "qipaoR";
        case 2:
            return "qipaoM";
        default:
            return "";
    }
}

void chatqipao::placeBubble(Object&, int) {}

void chatqipao::qipaoswich(int a, std::string des) {
    const std::string name = bubbleTemplate(a);
    if (name.empty()) return;
    if (a == 2) des = "<color=white>" + des + "</color>";
    Object* bubble = instantiate("UI/" + name, *paper);
    if (!bubble) return;
    placeBubble(*bubble, a);
    tween::scale(*bubble, Vec3::all(0.9f), Vec3::all(1), 0.1f).clock(Clock::Real);
    if (const NpcPtr& who = factioncontrol::Instance->nownpc) {
        des = replaced(des, "%naame", who->name);
        des = replaced(des, "%locaation", who->location);
    }
    bubble->at<Text>("image/Text").text = des;
    resizeSheetFor(*bubble);
}

void chatqipao::tishiqp(const std::string& a) {
    if (Object* bubble = instantiate("UI/qipaoM", *paper)) {
        placeBubble(*bubble, 2);
        bubble->at<Text>("image/Text").text = a;
        resizeSheetFor(*bubble);
    }
}

void chatqipao::resizeSheetFor(Object& bubble) {
    if (!lineSound()) return;  // The short view's sheet keeps its size.
    Ref<Object> placed = &bubble;
    // The delay gives the layout time to place the bubble. By then the sheet may have been
    // cleared, hence the reference that is tested first.
    tween::after(bubble, 0.2f, [this, placed] {
        if (!placed) return;
        layOutCanvases();  // Its place on the sheet, even where nothing is drawn.
        // Positions run downwards as negative y: a bubble at -400 with height 80 gives 150 + 480 =
        // 630, which is past kViewHeight and lets frameExtras scroll.
        paperheight = 150 - (placed->rect.position.y - sizeOf(*placed).y);
        resize(*paper, {sizeOf(*paper).x, paperheight});
    }).clock(Clock::Real);
}

void chatqipao::closeHeadView() {
    if (!hview) return;
    tween::scale(*hview, Vec3::all(0.6f), 0.2f).clock(Clock::Real);
    if (Object* camera = panelcontrol::Instance->npccamera) camera->setActive(false);
    Ref<Object> view = hview;
    tween::after(*hview, 0.4f, [view] {
        if (view) view->setActive(false);
    }).clock(Clock::Real);
}

void chatqipao::Gospeed() {
    if (!isqipaook) return;
    speedup = true;
    if (SppupGO) SppupGO->setActive(false);
}

// The end of a row: its outcome, then its buttons and automatic actions in order.
void chatqipao::scbtn() {
    timemax = kFirstWait;
    // The outcome may bring the next row at once; this one's buttons are still the ones to make.
    const Strings ended = qptalks;
    // The outcome comes before the buttons, so its listeners have been told before an automatic
    // action releases the speaker or clears thisdc's way out.
    runOutcome(cell(ended, 2));
    // In "chat&Yes&k1;auto&end" the first entry goes to btnsc as a button and the second runs
    // autoEnd. An "auto" entry with an unknown action does nothing.
    for (const std::string& part : split(cell(ended, 1), ";")) {
        const Strings linshi = split(part, "&");
        if (linshi[0] != "auto") {
            btnsc(linshi);
            continue;
        }
        const std::string& action = cell(linshi, 1);
        if (action == "end") {
            autoEnd();
        } else if (action == "confirm") {
            autoConfirm();
        } else if (action == "award") {
            const auto id = parseInt(cell(linshi, 2));
            if (!id) {
                Log::line("no award id in " + part);
                continue;
            }
            daycontrol::Instance->analysisaward(*id, thisdc ? thisdc->storyhero : nullptr, false);
        } else if (action == "gonormal") {
            // Opens the gate at which priceLines waits before it shows its first line.
            nonstalk = true;
        }
    }
}

void chatqipao::runOutcome(const std::string& keyword) {
    const auto tell = [this](int code) { Dispatch(AreaCode::story, code, storynameid); };
    if (keyword == "refuse") return tell(StoryEvent::back_refuse);
    if (keyword == "agree") return tell(StoryEvent::back_agree);
    if (keyword == "chatchoice1") return tell(StoryEvent::back_chatchoice1);
    if (keyword == "heroworkin") {
        tell(StoryEvent::back_heroworkin);
        if (talkinghero) Dispatch(AreaCode::Event, UIEvent::herochat, talkinghero);
        return;
    }
    if (keyword == "heroworkout") heroworkout();
}

void chatqipao::heroworkout() {
    for (const EventPtr& bounty : XSEvent::Instance->xsnotsend) {
        // Only the first cell of the two story ids is compared, and the loop goes on after a
        // match, so each bounty of that story is reset.
        if (cell(bounty->storynameid, 0) != cell(storynameid, 0)) continue;
        Log::line("成功找到heroworkout的事件");
        bounty->Nohero = true;
        // The link is held from both sides: the bounty lets go of its hero, and the hero's own set
        // drops the bounty.
        if (const HeroPtr hero = std::exchange(bounty->storyhero, nullptr)) hero->allBaojia.erase(bounty);
        bounty->dealheros.clear();
        bounty->pricetalks.clear();
    }
}

void chatqipao::autoEnd() {
    releaseSpeaker(true, true, true);
    // The flag is used up here: set, it leads to the partial close, which passes thisdc on;
    // otherwise the full close drops thisdc.
    if (std::exchange(Diacontrol::Instance->isgannaopen, false)) return closePart();
    closeAll();
}

void chatqipao::autoConfirm() {
    releaseSpeaker(false, false, true);
    if (thisdc) Eventcontrol::Instance->invetlist.push_back(thisdc);
    closePart();
}

void chatqipao::releaseSpeaker(bool byHeroPart, bool endsTalking, bool recheckBoard) {
    // Taking the figure out of Diacontrol first means that a second call finds nobody and does
    // nothing.
    Object* figure = std::exchange(Diacontrol::Instance->nowtalkpeaple, nullptr);
    if (!figure) return;
    auto* walker = figure->get<SingleNPC>();
    auto* heroPart = figure->get<singlehero>();
    const bool asHero = byHeroPart ? heroPart != nullptr
                                   : walker && walker->thisnpc && walker->thisnpc->purpose == "heroasnpc";
    // Whoever lacks a part needed for the walk back leaves as an ordinary visitor, even if his
    // purpose names him a hero.
    if (!asHero || !walker || !heroPart || !heroPart->thishero)
        return Dispatch(AreaCode::hero, HeroEvent::npcleave, figure);

    const HeroPtr hero = heroPart->thishero;
    heroPart->setEnabled(true);
    if (endsTalking) hero->gotalking = false;
    std::erase(npcmoveControl::Instance->activenpcs, figure);
    walker->changetypewalk(Heroinstl::heroplace(), MoveType::back);
    if (recheckBoard) XSEvent::Instance->gethero();
    walker->ready2talk = false;
    Heroes& free = Herocontrol::Instance->heronochat;
    // The list must hold a hero once, since argumentChance works with its size.
    if (!contains(free, hero)) free.push_back(hero);
}

void chatqipao::closeAll() { btnsc({"chatcloseall", gamedata::getuitext(1475)}); }
void chatqipao::closePart() { btnsc({"chatclosepart", gamedata::getuitext(1475)}); }

void chatqipao::clearSheet() {
    btnnum = 0;
    desbtn();
    paper->destroyChildren();
    isqipaook = speedup = false;
    qpindex = 3;
    timecd = 0;
}

void chatqipao::realcloseall() {
    Dispatch(AreaCode::UI, EventEvent::noxs, 0);
    Dispatch(AreaCode::UI, UIEvent::herochat, 1);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    clearSheet();
    thisdc = nullptr;
    putAway();
}

void chatqipao::realclosepart1() {
    Dispatch(AreaCode::UI, UIEvent::herochat, 1);
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    clearSheet();
    // thisdc is emptied before the message goes out, so the same event cannot be reported again by
    // a later close.
    if (const EventPtr report = std::exchange(thisdc, nullptr))
        Dispatch(AreaCode::UI, UIEvent::investinst, report);
    putAway();
}

void chatqipao::putAway() {
    if (auto* fit = paper->get<SizeFitter>()) fit->setEnabled(false);
    // Below kViewHeight, so frameExtras stays idle until a new bubble has been measured.
    paperheight = 0;
    resize(*paper, {kSheetWidth, kViewHeight});
    sr->setNormalizedPosition({0, 1});
    if (imp) imp->setActive(false);
    if (hview) hview->setActive(false);
    if (Object* camera = panelcontrol::Instance->npccamera) camera->setActive(false);
    object().setActive(false);
}

// Takes the lines by value because the coroutine outlives the message they came from. They bypass
// qpindex and the timer, so skipping does not hurry them.
Sequence chatqipao::priceLines(std::vector<Strings> lines) {
    co_await until([this] { return nonstalk; });
    const bool nothingToSay = lines.empty();
    if (nothingToSay) lines.push_back({"0", gamedata::getuitext(503)});
    for (const Strings& line : lines) {
        co_await wait(1, Clock::Real);
        qipaoswich(parseInt(cell(line, 0)).value_or(-1), cell(line, 1));
    }
    // btnsc leaves this button out when the hero has been asked about each bounty on the board;
    // the closing one follows regardless.
    btnsc({"askprice", gamedata::getuitext(122)});
    btnsc({"close", gamedata::getuitext(nothingToSay ? 65 : 1)});
}
