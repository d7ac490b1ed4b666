/*
 * Runs the counter screen. A click on a figure goes through scNpcBtn, which opens the view, swaps
 * in that character and picks the first page from the recruiting state or the broker's state. A
 * page is made by clearing the old buttons, adding new ones whose actions lead on to a service or
 * another page, and showing the right panel with changeUI. Drinks are paid in drink and turned
 * into favour by AddHaoGan, which either returns to the character's page or moves on to a favour
 * talk. newDay renews the counters these services use up, and onUpdate drives the recruiting wait
 * and the one-time portraits.
 */
#include "tavern/counter/Tavern.h"

#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
#include "core/hud/panelcontrol.h"
#include "core/save/savecontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/nav/nav_agent.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "platform/world/camera.h"
#include "story/runtime/storycontrol.h"
#include "story/shop/Bshop_ui.h"
#include "tavern/floor/SingleNPC.h"
#include "tavern/floor/singlehero.h"
#include "tavern/models/modlefactory.h"

using namespace platform;

REGISTER_BEHAVIOUR(Tavern);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }
void notice(const std::string& line) { UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, line); }

// The position doubles as the open flag: onUpdate takes the screen as open only when it stands
// exactly at kOpenAt, and guanbi puts it back at kClosedAt.
constexpr Vec2 kOpenAt{0, 0}, kClosedAt{0, 3000};

}  // namespace

void Tavern::fields(Fields& f) {
    f("Exit", Exit);
    f("ViewTalk", ViewTalk);
    f("View", View);
    f("Cardshow", Cardshow);
    f("NPC_keeper", NPC_keeper);
    f("NPC_qianke", NPC_qianke);
    f("NPC_sister", NPC_sister);
    f("NPC_mimic", NPC_mimic);
    f("Tips", Tips);
    f("newtips", newtips);
    f("keepertips", keepertips);
    f("mimictips", mimictips);
    f("Btnview", Btnview);
    f("Cardview", Cardview);
    f("Tipsview", Tipsview);
    f("B_Shopview", B_Shopview);
    f("EquipShopview", EquipShopview);
    f("StoryLine", StoryLine);
    f("Cards_confirm", Cards_confirm);
    f("Cards_cancel", Cards_cancel);
}

// The food price is expected to be negative, so the minus sign makes the result a positive price.
// The cast drops the fraction: at a food price of -2.5, three units give 7.5 and cost 7.
int Tavern::fp(int n) { return static_cast<int>(gamedata::foodprice * static_cast<float>(-n)); }

void Tavern::onCreate() {
    Bind({UIEvent::newdayrdy, UIEvent::showTaverntips, UIEvent::showMMCtips});
    instance = this;
    talkedid = {{}, {}, {}, {}};
    npcshaogan = {0, 0, 0, 0};
    npcfavor = {0, 1, 2, 3};
    JiuPrice = {4, 4, 4, 4};
    object().rect.position = kClosedAt;

    // A path that leads to no object, or to one without a Button, is passed over, so a layout may
    // lack one of these without stopping the rest from being wired.
    const std::pair<const char*, Action> buttons[] = {
        {"npcs/keeper", [this] { clickOwner(); }},
        {"npcs/qianke", [this] { clickQK(); }},
        {"npcs/sister", [this] { clicksister(); }},
        {"npcs/mimic", [this] { clickmimic(); }},
        {"Exit", [this] { guanbi(); }},
        {"View/back", [this] { closeNPCView(); }},
        {"newtips", [this] { newtips->setActive(false); }},
    };
    for (const auto& [path, action] : buttons) {
        if (auto* button = object().find(path) ? object().at(path).get<Button>() : nullptr)
            button->onClick.add(action);
    }
}

void Tavern::onStart() {
    if (Object* des = object().find("des")) des->require<Text>().text = text(304);
    if (Object* title = object().find("title")) title->require<Text>().text = text(305);
    Cards_confirm->object().at<Text>("Text").text = text(19);
    Cards_cancel->object().at<Text>("Text").text = text(2);
    buildTalks();
}

void Tavern::onUpdate() {
    countDownRecruiting();
    // On the first opening, not with the scene, so that a day nobody opens the screen draws nothing for it.
    if (!portraits_ && object().rect.position == kOpenAt) {
        // Set before the run, so that the next update does not start a second sitting while this
        // one is still waiting between portraits.
        portraits_ = true;
        run(sitForPortraits());
    }
}

// The two tip events need a string as their payload; with anything else the message is dropped.
// The new-day event reads no payload.
void Tavern::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case UIEvent::newdayrdy:
            return newDay();
        case UIEvent::showTaverntips:
            if (const auto* line = message.as<std::string>(eventCode)) showtips(*line);
            return;
        case UIEvent::showMMCtips:
            if (const auto* line = message.as<std::string>(eventCode)) mmictip(*line);
            return;
    }
}

// Takes the figure's number, which is not the favour index: the keeper is figure 0 but favour 1,
// the broker figure 1 but favour 0. The sister and the mimic have the same number in both.
void Tavern::scNpcBtn(int figure) {
    View->setActive(true);
    Exit->setActive(false);
    ClearBTN();
    changeNpc(figure);
    switch (figure) {
        case 0:
            keepertips->setActive(false);
            if (TarvernOwnerType == kRecruiting) {
                changeTalk(text(1204));
                changeUI(2);
                changetips(replaced(text(1079), "&shuliang", static_cast<int>(Zhaomutime)));
            } else if (TarvernOwnerType == kReady && !Newheros.empty()) {
                // Candidates wait in Newheros, so closing the view and coming back shows the same
                // ones. Cancelling goes to keeperNormal instead, which sets the state to idle and
                // so gives them up.
                changeTalk(text(1205));
                ClearCard();
                changeUI(1);
                Showcards(Newheros, true);
                cardButtons(
                    2, [this] { keeperNormal(0); }, [this] { buybuybuy(); });
            } else {
                keeperNormal(0);
            }
            return;
        case 1:
            // QKtips doubles as the closed page: with no services left it takes nothing more off
            // and just shows the panel.
            if (QiankeType == kClosed) return QKtips();
            // A debtor gets one button, to repay; the normal page comes back through QK_huanqian
            // once the whole debt is paid.
            if (QiankeType == kInDebt) {
                changeTalk(text(1206));
                changeUI(0);
                RealScbtnSingle([this] { QK_huanqian(); }, text(1207),
                                "*-" + std::to_string(gamedata::jiedai) + text(1208));
                return;
            }
            return qiankeNormal(0);
        case 2:
            return witchNormal();
        case 3:
            return mimicnormal(0);
    }
}

// Three of them sit for their portraits off stage, one at a time; the mimic is a chest and stays one.
Sequence Tavern::sitForPortraits() {
    const std::array<std::pair<const char*, std::string>, 3> sitters{
        {{"C_M", "keeper"}, {"G_M", "qianke"}, {"monk", "sister"}}};
    const std::array figures{NPC_keeper, NPC_qianke, NPC_sister};
    // Each round makes a figure with its own camera, takes one picture, puts it both on the
    // counter and on the figure in the talk view, and destroys the figure. The places step by 5,
    // so the third stands at x -70.
    for (size_t i = 0; i < sitters.size(); ++i) {
        Object& sitter = Scene::get().root().createChild("sitter");
        sitter.setWorldPosition({-60.f - 5.f * static_cast<float>(i), 0, -100});
        sitter.add<NavAgent>().setEnabled(false);
        sitter.add<SingleNPC>().setEnabled(false);
        Object& lens = sitter.createChild("Camera");
        lens.position = {0, 1.1f, -2};
        Camera& camera = lens.add<Camera>();
        camera.setEnabled(false);
        camera.halfHeight = 1;
        camera.background = Color::bytes(58, 44, 34);
        camera.subject = &sitter;
        sitter.add<modlefactory>().scmodel(sitters[i].first, "", "npc");
        sitter.scale = Vec3::all(modlefactory::kFigureScale);

        // Gives the new figure a moment in the scene before it is captured. Real time keeps the
        // sitting going while play is paused.
        co_await wait(0.02f, Clock::Real);
        const Sprite portrait = singlehero::CaptureHeroIcon(camera, 250, 380);
        if (Object* face = object().find("npcs/" + sitters[i].second + "/Image")) {
            face->require<Image>().sprite = portrait;
            face->require<Image>().color = kWhite;
        }
        if (Object* face = figures[i]->find("Image")) {
            face->require<Image>().sprite = portrait;
            face->require<Image>().color = kWhite;
        }
        sitter.destroy();
    }
}

void Tavern::closeNPCView() {
    ClearCard();
    View->setActive(false);
    Exit->setActive(true);
}

void Tavern::guanbi() {
    if (Object* mark = object().find("new")) mark->setActive(false);
    mimictips->setActive(false);
    if (panelcontrol::Instance) panelcontrol::Instance->intavern = false;
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
    object().rect.position = kClosedAt;
}

// Hides the four figures first, so a number outside 0 to 3 leaves none on show. Opening the mimic
// also puts away its tip, which makes the next mmictip start a fresh text.
void Tavern::changeNpc(int figure) {
    const std::array figures{NPC_keeper, NPC_qianke, NPC_sister, NPC_mimic};
    for (const auto& shown : figures) shown->setActive(false);
    if (figure >= 0 && figure < 4) figures[static_cast<size_t>(figure)]->setActive(true);
    if (figure == 3) mimictips->setActive(false);
}

// Page numbers follow the order of this array: 0 buttons, 1 cards, 2 tips, 3 and 4 the two shops,
// 5 the story line. Reordering it would send the callers' bare numbers to the wrong panel. Another
// number hides them all.
void Tavern::changeUI(int view) {
    const std::array views{Btnview, Cardview, Tipsview, B_Shopview, EquipShopview, StoryLine};
    for (const auto& shown : views) shown->setActive(false);
    if (view >= 0 && view < 6) views[static_cast<size_t>(view)]->setActive(true);
    if (view == 3) B_Shopview->require<Bshop_ui>().showitem();
}

void Tavern::changeTalk(const std::string& line) {
    // A line may still be typing when the next one comes; without the kill both tweens would write
    // into the same label.
    Tweens::get().kill(*ViewTalk);
    ViewTalk->text.clear();
    tween::type(*ViewTalk, line, 0.5f).clock(Clock::Real);
}

void Tavern::changetips(const std::string& tips) { Tips->text = tips; }

Object* Tavern::RealScbtnSingle(Action action, const std::string& des, const std::string& tips) {
    Object* button = instantiate("UI/Tavern_chatbtn", Btnview->at("view"));
    if (!button) return nullptr;
    // The first button keeps the name it was made with; the second gets 2 added, the third 3.
    // ClearBTN starts the count again.
    if (++made_ > 1) button->name += std::to_string(made_);
    button->require<Button>().onClick.add(std::move(action));
    button->at<Text>("des").text = des;
    button->at<Text>("tips").text = tips;
    return button;
}

Object* Tavern::RealScbtnSingle(Action action, int npc, int haogan, const std::string& des,
                                const std::string& tips) {
    Object* button = RealScbtnSingle(std::move(action), des, tips);
    // Still clickable: the service itself says how much favour it needs.
    if (button && npcshaogan[static_cast<size_t>(npc)] < haogan) {
        if (auto* face = button->get<Image>()) {
            // Cuts each colour channel to about 0.63 of itself, so 0.8 becomes 0.5, and sets alpha
            // to full so that the button darkens without turning transparent.
            constexpr float kDim = 160.f / 255;
            face->color = {face->color.r * kDim, face->color.g * kDim, face->color.b * kDim, 1};
        }
    }
    return button;
}

void Tavern::Scchat(Action action, const std::string& des, const std::string& tips) {
    Object* button = RealScbtnSingle(std::move(action), des, tips);
    if (!button) return;
    Text& label = button->at<Text>("des");
    label.size = 33;
    label.align = Text::Align::Left;
    label.valign = Text::VerticalAlign::Middle;
}

void Tavern::ClearBTN() {
    Btnview->at("view").destroyChildren();
    made_ = 0;
}
// The choice goes with the cards it was made on: a page built or left later must not pay for it.
void Tavern::ClearCard() {
    Cardshow->destroyChildren();
    herochosen.clear();
    jiage = 0;
    // Comes after jiage is zeroed, because the label is built from it and would otherwise keep the
    // old price.
    confirmLabel();
}
void Tavern::closetishi(Object& go) { go.destroy(); }
void Tavern::Tishihaogan(int haogan) { notice(replaced(text(1001), "%shuliang", haogan)); }

void Tavern::showtips(const std::string& line) {
    newtips->at<Text>("des").text = line;
    if (!newtips->activeSelf()) newtips->setActive(true);
}

// While the tip is up, further lines are added below; once it has been put away, the next line
// replaces the old text.
void Tavern::mmictip(const std::string& line) {
    Text& shown = mimictips->require<Text>();
    if (mimictips->activeSelf()) {
        shown.text += "\n" + line;
    } else {
        shown.text = line;
        mimictips->setActive(true);
    }
}

void Tavern::Showdrink(int npc) {
    if (drinknum >= gamedata::drinkmax) return notice(text(1190));
    ClearBTN();
    for (int k = 0; k < 4; ++k) {
        RealScbtnSingle([this, npc, k] { drink(npc, k); }, text(1257 + k),
                        replaced(text(1261), "%shuliang", fp(JiuPrice[static_cast<size_t>(k)])));
    }
}

// Refusals come before payment and payment before the count, so a drink that is refused or cannot
// be paid costs nothing and does not use up the day's allowance.
void Tavern::drink(int npc, int drinkwhat) {
    if (daycontrol::Instance->nowZhengling == 105) return notice(text(1061));
    // The list may have stayed open past the day's last drink.
    if (drinknum >= gamedata::drinkmax) return notice(text(1190));
    if (!daycontrol::Instance->useJixu(fp(JiuPrice[static_cast<size_t>(drinkwhat)]))) return;
    // Counted before AddHaoGan, whose notice shows the drinks left as drinkmax minus this number.
    ++drinknum;
    // A drink with the sister opens the story line in place of a gain in favour.
    if (npc == kSister) return showstoryline();
    AddHaoGan(npc, drinkwhat == npcfavor[static_cast<size_t>(npc)] ? 6 : 4);
}

// Finds the next multiple of 20 above the old favour, adds the gain, and opens the favour talks if
// that mark is reached. At 38 the mark is 40: a favourite drink gives 6, makes 44 and leads to a
// talk, while at 30 the same drink makes 36 and goes back to the character's page.
void Tavern::AddHaoGan(int npc, int num) {
    int& favour = npcshaogan[static_cast<size_t>(npc)];
    int band = 1;
    while (band < 9 && favour >= 20 * band) ++band;
    if (favour >= 180) band = 6;
    favour += num;
    notice(replaced(replaced(text(1262), "%shuliang", num), "%shu2liang", gamedata::drinkmax - drinknum));
    if (favour >= 20 * band) return showHGTalks(npc);
    switch (npc) {
        case kMimic:
            return mimicnormal(0);
        case kKeeper:
            return keeperNormal(0);
        case kBroker:
            return qiankeNormal(0);
    }
}

void Tavern::newDay() {
    // Debt grows by a fifth a day, with the fraction dropped. The product is taken in long long,
    // since twelve times a large debt could overflow an int before the limit is applied.
    if (gamedata::jiedai >= 1) {
        // Held to what a save may carry, however long it is left to grow.
        gamedata::jiedai = static_cast<int>(
            std::min<long long>(static_cast<long long>(gamedata::jiedai) * 12 / 10, savebounds::kPlain.high));
        // A loan of 800 goes 960, 1152, 1382 and so starts the story on the third new day. The
        // flag keeps it from starting again on the days after.
        if (gamedata::jiedai >= 1300 && !istaozhaisc) {
            storycontrol::Instance->idstorypro("10002", gamedata::day);
            istaozhaisc = true;
        }
    }
    today_cityGsced = false;
    // A price of 2 or less goes up by 2. Above that a draw of 0 counts as 1, so the price moves
    // each day: by -1, 1 or 2. From the starting 4 it can fall to 2 but no lower.
    for (int& price : JiuPrice) {
        if (price <= 2) {
            price += 2;
        } else {
            const int r = Random::inclusive(-1, 2);
            price += r == 0 ? 1 : r;
        }
    }
    restnum = 1;
    drinknum = 1;
    // Read after the debt has grown. A loan taken during the day therefore shuts the other
    // services only from the next morning.
    QiankeType = gamedata::jiedai > 0 ? kInDebt : kOpen;
    const int broker = npcshaogan[kBroker], mimic = npcshaogan[kMimic];
    // The broker's daily services rise with favour: one below 40, two from 40, three from 80. The
    // mimic's number has its steps at 60 and 90.
    QiankeNUM = broker >= 80 ? 3 : broker >= 40 ? 2 : 1;
    SrDznum = mimic >= 90 ? 3 : mimic >= 60 ? 2 : 1;
}

// Writes the flag as true and flushes at once, so it does not wait for the next full save. Without
// an open save file it does nothing.
void Tavern::keepFlag(const char* key) {
    if (!savecontrol::Instance || !savecontrol::Instance->Savefile) return;
    savecontrol::Instance->Savefile->save(key, true);
    savecontrol::Instance->Savefile->flush();
}
