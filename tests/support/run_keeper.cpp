#include "tests/support/run_keeper.h"

#include <algorithm>
#include <deque>
#include <iostream>

#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "heroes/equipcontrol.h"
#include "quests/board/BQproduce.h"
#include "quests/board/dragbianqian.h"
#include "quests/events/GuardEvent.h"
#include "quests/party/partypanel.h"
#include "quests/party/xsresult.h"
#include "tavern/counter/Tavern.h"
#include "tavern/talk/chatqipao.h"

using namespace platform;

namespace {

constexpr const char* kTavernButtons = "gameC/buyhero2/View/Btnview/view";
constexpr int kBoatFare = 10000;
constexpr int kGamblingReserve = 300;  // What the gambler never stakes: the family's food.

// A button of the outing scene, by the action it runs.
std::string scene(const char* action) { return std::string("gameC/home/changjing/view/btns/") + action; }

bool fareInHand() { return static_cast<long long>(gamedata::jixu) + gamedata::yusuan >= kBoatFare; }

// Within the pointer's reach: panels waiting off screen stay active.
bool reach(Object& object) {
    layOutCanvases();
    const Frame frame = frameOf(object);
    const Object* hit = hitTest(frame.toScreen(frame.local.centre()));
    return hit && hit->isWithin(object);
}

// Marks the object, saying whether it had been marked. Refs, not pointers: a new card may take the address
// of one that is gone, and the run would no longer repeat.
bool markedBefore(std::vector<Ref<Object>>& marked, Object* object) {
    std::erase_if(marked, [](const Ref<Object>& ref) { return !ref; });
    if (std::ranges::any_of(marked, [object](const Ref<Object>& ref) { return ref.get() == object; }))
        return true;
    marked.emplace_back(object);
    return false;
}

std::string des(Object& button) {
    Object* label = button.find("des");
    return label ? label->require<Text>().text : "";
}

}  // namespace

bool RunKeeper::shown(const std::string& path) const { return game_.shows(path) && reach(game_.find(path)); }

std::string RunKeeper::click(const std::string& path) {
    game_.click(path);
    game_.frames(2);
    return path;
}

std::vector<Object*> RunKeeper::activeChildren(const std::string& path) const {
    std::vector<Object*> found;
    if (!game_.shows(path)) return found;
    for (Object* child : game_.find(path).children())
        if (child->activeInHierarchy() && reach(*child)) found.push_back(child);
    return found;
}

size_t RunKeeper::pick(size_t count) { return policy_.choices ? picks_() % count : count - 1; }

std::optional<std::string> RunKeeper::serve() {
    // Confirmations: settle the run now, turn the applicants away.
    for (const char* path : {"gameC/end/sure/ok", "gameC/choicereminder/ok"})
        if (shown(path)) return click(path);
    if (game_.shows("gameC/end")) return ending();
    if (Game::hud().intavern) return brokerPage();
    if (game_.shows("gameC/FightUI")) return battle();
    if (auto answered = talk()) return answered;
    if (auto settled = result()) return settled;
    if (shown("gameC/tutorial/closesave")) return click("gameC/tutorial/closesave");
    if (shown("gameC/namereminder/cancel")) return click("gameC/namereminder/cancel");
    if (shown("gameC/dayresult/dayhero/close")) return dayEnd();
    if (shown("gameC/dayover")) return click("gameC/dayover");
    // The heroes' notice icons line up until they cover the end of the day: each is read, which opens its
    // hero.
    if (shown("gameC/hero_detail/close")) return click("gameC/hero_detail/close");
    if (game_.shows("gameC/dayover") && !activeChildren("gameC/allhero/iconview").empty())
        return click("gameC/allhero/iconview/herotips");
    if (shown("gameC/home/exit")) return home();
    if (shown("gameC/prepare/priceminder/priceminder/sure")) return setPrice();
    if (auto posted = post()) return posted;
    if (shown("gameC/biandui/Button")) return party();
    // The day's grants sit in the budget until the heroes are paid: a keeper who means to sail goes first.
    if (policy_.seeksBoat && boatWaits())
        if (auto sailed = broker()) return sailed;
    if (auto sent = policy_.sendsParties ? agreedCard() : std::nullopt) return sent;
    if (shown("gameC/mailtip/tips")) return click("gameC/mailtip/tips");
    return broker();
}

std::optional<std::string> RunKeeper::ending() {
    if (shown("gameC/end/Butterfly/threebtn/backmain")) {
        ended_ = true;
        return click("gameC/end/Butterfly/threebtn/backmain");
    }
    if (shown("gameC/end/textview/nextstep")) return click("gameC/end/textview/nextstep");
    if (shown("gameC/end/textview/backmain")) {
        ended_ = true;
        return click("gameC/end/textview/backmain");
    }
    return std::nullopt;
}

std::optional<std::string> RunKeeper::battle() {
    for (const char* path :
         {"gameC/FightUI/MASK/Vic/sure", "gameC/FightUI/MASK/Loss/cancel", "gameC/FightUI/AutofightG"})
        if (shown(path)) return click(path);
    return std::nullopt;
}

// The lines are hurried; an answer is taken once the talk offers its buttons.
std::optional<std::string> RunKeeper::talk() {
    for (const char* name : {"chat", "Schat"}) {
        Object* panel = Game::hud().object().find(name);
        if (!panel || !panel->activeInHierarchy()) continue;
        chatqipao& view = panel->require<chatqipao>();
        if (std::string(name) == "Schat") metShortTalk_ = true;
        view.Gospeed();
        if (view.isqipaook || view.btnlist.empty()) continue;
        const Ref<Object> chosen = view.btnlist[pick(view.btnlist.size())];
        if (!chosen) continue;
        const std::string label = des(*chosen);
        chosen->require<Button>().click();
        game_.frames(2);
        return std::string(name) + " answered " + label;
    }
    return std::nullopt;
}

// Pays what his policy lets him pay and can afford, refuses the rest, and closes the screen.
std::optional<std::string> RunKeeper::result() {
    xsresult& screen = *xsresult::Instance;
    if (!screen.object().activeInHierarchy()) return std::nullopt;
    const auto open = [&screen](const char* path) {
        const Object* part = screen.object().find(path);
        return part && part->activeInHierarchy();
    };
    if (open("shibai")) {
        screen.queren();
    } else if (open("shengli")) {
        if (policy_.paysHunts) screen.payall();
        if (open("shengli")) screen.nopay();
    } else if (open("diaocha")) {
        if (policy_.paysInvestigations) screen.dcpay();
        if (open("diaocha")) screen.nopay();
    } else if (open("dcboom")) {
        if (policy_.paysInvestigations && open("dcboom/pay")) screen.boompay();
        if (open("dcboom")) screen.nopay();
    } else if (open("guanbi")) {
        screen.guanbireal();
    } else {
        return std::nullopt;
    }
    game_.frames(2);
    return "result settled";
}

// Each note read and answered; the outings' grain merchant sells the day's food unless the family goes
// hungry.
std::string RunKeeper::home() {
    for (Object* note : activeChildren("gameC/home/notes")) {
        if (markedBefore(triedNotes_, note)) continue;
        const std::string path = note->path();
        if (!shown(path + "/bg")) continue;
        click(path + "/bg");
        if (shown("gameC/home/tansuo/buttonlist/Lianghang/bg")) {
            // The outing closes the menu behind it: the food note opens it again.
            if (shown("gameC/home/tansuo/buttonlist/DCXinshi/bg")) {
                sewer();
                if (!shown("gameC/home/tansuo/buttonlist/Lianghang/bg")) click(path + "/bg");
            }
            if (policy_.feeds && shown("gameC/home/tansuo/buttonlist/Lianghang/bg")) buyFood();
            if (policy_.gambles) gamble(path);
            if (shown("gameC/home/tansuo/close")) click("gameC/home/tansuo/close");
            return "note " + note->name;
        }
        // A choice he cannot pay for leaves the note open: then the next one, as a player would.
        const size_t first = policy_.choices ? picks_() : 0;
        for (size_t tried = 0; tried < 4; ++tried) {
            const auto choices = activeChildren("gameC/home/notechuli/buttonlist");
            if (choices.empty()) break;
            press(*choices[(first + tried) % choices.size()]);
        }
        if (shown("gameC/home/notechuli/close")) click("gameC/home/notechuli/close");
        return "note " + note->name;
    }
    triedNotes_.clear();
    return click("gameC/home/exit");
}

// Ten portions a purchase, as many as the fed members eat in a night, while the money lasts.
void RunKeeper::buyFood() {
    click("gameC/home/tansuo/buttonlist/Lianghang/bg");
    const int need = 10 * Familycontrol::Instance->fanum;
    for (int bought = 0; bought < 10 && gamedata::foodnum < need; ++bought) {
        const auto choices = activeChildren("gameC/home/notechuli/buttonlist");
        if (choices.empty()) break;
        press(*choices.front());
    }
    if (shown("gameC/home/notechuli/close")) click("gameC/home/notechuli/close");
}

// Where the story sends him: left, then right and right again, as he was told, and the dialogue down there
// to its end.
void RunKeeper::sewer() {
    click("gameC/home/tansuo/buttonlist/DCXinshi/bg");
    for (const char* step : {"step0", "step1", "step1"}) {
        if (!shown(scene(step))) return;
        click(scene(step));
    }
    while (shown(scene("next"))) {
        metSewer_ = true;
        click(scene("next"));
    }
    if (shown(scene("leave"))) click(scene("leave"));
}

// Casino visits while the energy and a reserve of money last: the first visit only looks in at the door,
// the dice table is left alone, and each arena bout is bet on.
void RunKeeper::gamble(const std::string& foodNote) {
    const std::string tansuo = "gameC/home/tansuo/buttonlist/Duchang/bg", leave = scene("a3");
    for (int visit = 0; visit < 4; ++visit) {
        if (Familycontrol::Instance->jingli < 10 || gamedata::jixu < kGamblingReserve + 600) return;
        if (!shown(tansuo)) click(foodNote + "/bg");
        if (!shown(tansuo)) return;
        click(tansuo);
        if (shown(scene("a18"))) arena();
        if (!shown(leave)) return;
        click(leave);
    }
}

// Into the rest room to learn the true chance and lend the duelist the best armour he has; the house's
// refusal of the armour tells that the bout is sold to the monster. Then the stakes, and the bout.
void RunKeeper::arena() {
    click(scene("a18"));
    familyui& home = *familyui::Instance;
    if (!shown(scene("a22"))) return;
    click(scene("a22"));
    bool soldToMonster = false;
    if (shown(scene("a34"))) click(scene("a34"));
    if (shown(scene("a33"))) {
        click(scene("a33"));
        soldToMonster = home.Jiasai == 1;
        // The buttons list the storehouse's first five armours in its order.
        int best = -1, bestDefence = -1, place = 0;
        for (const ItemPtr& item : equipcontrol::instance->PlayerEquip) {
            if (item->type != equipment::kArmour) continue;
            if (place == 5) break;
            if (item->DEF > bestDefence) best = place, bestDefence = item->DEF;
            ++place;
        }
        if (best >= 0 && shown(scene("armour") + std::to_string(best)))
            click(scene("armour") + std::to_string(best));
    }
    if (shown(scene("a35"))) click(scene("a35"));
    if (!shown(scene("a20"))) return;
    // The rates come from the announced chance; the bout is decided by the true one.
    const int x = home.JD_gailv_xiuzheng, monsterTo = 100 - (100 - x) / 3;
    const double chances[3] = {(x + 1) / 101.0, (monsterTo - x) / 101.0, (100 - monsterTo) / 101.0};
    int side = 1;
    double best = soldToMonster ? 10 : 0;
    for (int candidate = 0; candidate < 3 && !soldToMonster; ++candidate) {
        const double value = chances[candidate] * home.getrate(candidate) / 100.0;
        if (value > best) best = value, side = candidate;
    }
    // The arena has no way out but the bout: an unpromising one is watched without a stake.
    if (best >= 1.1) stake(side);
    if (shown(scene("a19"))) click(scene("a19"));
}

// Five hundred at a time up to the table's limit, keeping the reserve. A stake over the limit would leave
// the stake buttons up, and the bout out of reach.
void RunKeeper::stake(int side) {
    const char* sides[3] = {"a23", "a24", "a25"};
    const std::array<int, 3>& stakes = familyui::Instance->JD_xiazhu;
    const int& staked = stakes[static_cast<size_t>(side)];
    while (gamedata::jixu >= kGamblingReserve + 500 && stakes[0] + stakes[1] + stakes[2] <= 3000) {
        const int before = staked;
        click(scene("a20"));
        click(scene(sides[side]));
        click(scene("a28"));
        if (staked == before) break;
    }
}

// Today's cards go up one after another, the top one first: a note or a letter to the imp, a plain
// notice to the bin. Then the imp goes out.
std::optional<std::string> RunKeeper::post() {
    if (!shown("gameC/prepare/gowork")) return std::nullopt;
    const auto cards = game_.find("gameC/prepare/chatbg/notes").children();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (!(*card)->activeInHierarchy() || !reach(**card)) continue;
        const auto* note = (*card)->get<dragbianqian>();
        const bool toImp = !note || note->kind() != dragbianqian::Kind::notice;
        const std::string name = (*card)->name;  // A notice in the bin is gone.
        drag(**card, game_.find(toImp ? "gameC/imp/map" : "gameC/prepare/del"));
        return "post " + name;
    }
    return click("gameC/prepare/gowork");
}

// The price a player reads off the heroes' asks: enough for as many heroes strong enough for the bounty as
// he sends, within what he is willing to pay. The slider is pressed where that price lies.
std::string RunKeeper::setPrice() {
    const std::string sure = "gameC/prepare/priceminder/priceminder/sure";
    BQproduce& board = *BQproduce::Instance;
    const EventPtr bounty = board.thepriceXS;
    if (policy_.outbids <= 1 || !bounty || !board.priceslider || board.price_jichu <= 0) return click(sure);
    const int level = bounty->Monlvl;
    const int strong = bounty->Type == GuardEvent::kInvestigation ? level * 3 / 4 : level - 3;
    std::vector<float> asks;
    for (const HeroPtr& hero : Game::roster().heroincity)
        if (Game::roster().isHerofree(hero) && hero->herolv >= strong)
            asks.push_back(hero->price_fixed * static_cast<float>(hero->getpay(*bounty)) * hero->fixEwai);
    if (asks.empty()) return click(sure);
    std::ranges::sort(asks);
    const size_t wanted = std::min(asks.size(), static_cast<size_t>(std::max(1, policy_.partySize))) - 1;
    const float factor = std::min(policy_.outbids, asks[wanted] / static_cast<float>(board.price_jichu) + 0.02f);
    if (factor > 1) {
        Slider& slider = *board.priceslider;
        layOutCanvases();
        const Frame frame = frameOf(slider.object());
        const float along = (factor - slider.low) / (slider.high - slider.low);
        pressAt(frame.toScreen(Vec2{frame.local.min.x + along * frame.local.size().x, frame.local.centre().y}));
    }
    return click(sure);
}

// The day's applicants are taken on while the roster has room, and the day closes.
std::string RunKeeper::dayEnd() {
    if (policy_.hires && hiredDay_ != gamedata::day) {
        hiredDay_ = gamedata::day;
        size_t room = 10 - std::min<size_t>(10, Game::roster().heroincity.size());
        for (Object* card : activeChildren("gameC/dayresult/dayhero/applicants")) {
            if (room == 0) break;
            --room;
            press(*card);
        }
        return "applicants taken on";
    }
    return click("gameC/dayresult/dayhero/close");
}

// A press and release at the middle of the object, for objects of one name: a path would find only the
// first.
void RunKeeper::press(Object& object) {
    layOutCanvases();
    const Frame frame = frameOf(object);
    pressAt(frame.toScreen(frame.local.centre()));
}

void RunKeeper::pressAt(Vec2 point) {
    Pointer::get().moveTo(point);
    Pointer::get().press();
    game_.frames();
    game_.release();
    game_.frames();
}

// Cards of one name: a path would find only the first.
void RunKeeper::drag(Object& from, Object& to) {
    const auto centre = [](Object& object) {
        layOutCanvases();
        const Frame frame = frameOf(object);
        return frame.toScreen(frame.local.centre());
    };
    const Vec2 start = centre(from), end = centre(to);
    Pointer::get().moveTo(start);
    Pointer::get().press();
    game_.frames();
    for (float along : {0.5f, 1.f}) {
        Pointer::get().moveTo(lerp(start, end, along));
        game_.frames();
    }
    game_.release();
    game_.frames(20);
}

std::optional<std::string> RunKeeper::agreedCard() {
    for (Object* card : activeChildren("gameC/xsboard/bg")) {
        const std::string path = card->path();
        if (game_.shows(path + "/agreed") && !markedBefore(sentCards_, card)) return click(path);
    }
    return std::nullopt;
}

// The strongest agreed heroes, as many as his policy sends; an outbidding keeper sends only what the money
// he holds can pay, counting the parties already out.
std::string RunKeeper::party() {
    int chosen = 0;
    const long long funds = static_cast<long long>(gamedata::jixu) + gamedata::yusuan - gamedata::allcost;
    for (Object* hero : activeChildren("gameC/biandui/heroscroll/heroview")) {
        if (hero->name != "Hero_chioceFree" || chosen >= policy_.partySize) continue;
        press(*hero);
        ++chosen;
        if (policy_.outbids > 1 && chosen > 1 && partypanel::Instance->Fhuafei > static_cast<float>(funds)) {
            press(*hero);
            break;
        }
    }
    return click("gameC/biandui/Button");
}

// The boat puts in today, the broker offers it, and the money for the fare is there.
bool RunKeeper::boatWaits() const {
    const Tavern& tavern = *Tavern::instance;
    return tavern.qiankeend && gamedata::day % 3 == 0 && tavern.npcshaogan[Tavern::kBroker] >= 100 &&
           fareInHand();
}

// What the broker has for this keeper now; when nothing, the tavern stays shut and play goes on.
bool RunKeeper::brokerHasWork() const {
    const Tavern& tavern = *Tavern::instance;
    const bool favour = tavern.npcshaogan[Tavern::kBroker] >= 100;
    if (policy_.seeksBoat && ((favour && !tavern.qiankeend) || boatWaits())) return true;
    return !favour && tavern.drinknum < gamedata::drinkmax && tavern.QiankeType == Tavern::kOpen;
}

// When nothing else waits and the broker has something for him, the keeper goes over to the broker.
std::optional<std::string> RunKeeper::broker() {
    if (!policy_.seeksBoat) return std::nullopt;
    if (Game::hud().nowpuase > 0 || !shown("gameC/buyhero") || game_.shows("gameC/home/exit"))
        return std::nullopt;
    if (brokerDay_ == gamedata::day && brokerVisits_ >= 3) return std::nullopt;
    if (!brokerHasWork()) return std::nullopt;
    if (brokerDay_ != gamedata::day) brokerVisits_ = 0;
    brokerDay_ = gamedata::day;
    ++brokerVisits_;
    brokerSteps_ = 0;
    click("gameC/buyhero");
    if (!Game::hud().intavern) return std::nullopt;
    return click("gameC/buyhero2/npcs/qianke");
}

// Drinks of his favourite until his favour is full, his talks to their end with their first answer, and
// the boat once it waits and the fare is there.
std::optional<std::string> RunKeeper::brokerPage() {
    Tavern& tavern = *Tavern::instance;
    const auto press = [this](Object& button, const std::string& what) {
        button.require<Button>().click();
        game_.frames(2);
        return "broker: " + what;
    };
    std::vector<Object*> buttons;
    if (game_.shows("gameC/buyhero2/View")) buttons = activeChildren(kTavernButtons);
    const auto labelled = [&](int id) -> Object* {
        for (Object* button : buttons)
            if (des(*button) == gamedata::getuitext(id)) return button;
        return nullptr;
    };
    // A refused payment leaves the page as it was: a bounded visit cannot loop.
    if (++brokerSteps_ <= 40 && !buttons.empty()) {
        if (Object* boat = labelled(1210); boat && fareInHand()) return press(*boat, "the boat");
        for (Object* button : buttons)
            if (des(*button) == "????") return press(*button, "his last talk");
        if (labelled(1257))
            return press(*buttons.at(static_cast<size_t>(tavern.npcfavor[Tavern::kBroker])), "his drink");
        Object* drink = labelled(1186);
        if (!drink) return press(*buttons.front(), des(*buttons.front()));
        // Drinks first: the last service shuts his page, drinks and all.
        if (tavern.npcshaogan[Tavern::kBroker] < 100 && tavern.drinknum < gamedata::drinkmax)
            return press(*drink, "a drink");
    }
    if (game_.shows("gameC/buyhero2/View")) return click("gameC/buyhero2/View/back");
    return click("gameC/buyhero2/Exit");
}

RunEnd playWholeRun(Game& game, const Policy& policy, const std::function<bool(const RunKeeper&)>& until) {
    RunEnd end;
    game.click("mainC/btnview/startnewgame0");
    game.waitUntilActive("gameC/setting");
    game.click("gameC/timechange");
    game.overhear(AreaCode::UI, {UIEvent::endok});
    const double started = Time::get().now(Clock::Real);
    double dayStarted = started;
    RunKeeper keeper(game, policy);
    std::deque<std::string> trail;
    int idle = 0;
    const auto standstill = [&](const std::string& why) {
        std::string last = why + " on day " + std::to_string(gamedata::day) + " after\n";
        for (const std::string& step : trail) last += step + "\n";
        return last + game.tree("gameC");
    };
    while (!keeper.ended() && !(until && until(keeper))) {
        if (!end.ending)
            end.richest = std::max(end.richest, static_cast<long long>(gamedata::jixu) + gamedata::yusuan);
        if (end.day != gamedata::day) {
            end.day = gamedata::day;
            dayStarted = Time::get().now(Clock::Real);
        }
        if (!end.ending) {
            for (const std::string& heard : game.heard())
                if (!end.ending) end.ending = std::stoi(heard.substr(heard.find('=') + 1));
        }
        std::optional<std::string> done;
        try {
            done = keeper.serve();
        } catch (const AutomationError& error) {
            end.stuck = standstill(std::string("a step a player could not take: ") + error.what());
            break;
        }
        if (done) {
            // The standing values and the money with each step: what a standing ending followed from.
            trail.push_back(std::to_string(gamedata::day) + ": " + *done + "  [" +
                            std::to_string(gamedata::fanrong) + "/" + std::to_string(gamedata::mingsheng) +
                            "/" + std::to_string(gamedata::gongting) + " " + std::to_string(gamedata::jixu) +
                            "+" + std::to_string(gamedata::yusuan) + "]");
            if (std::getenv("EMBERFOLD_PRINT_LOG")) std::cerr << trail.back() << "\n";
            if (trail.size() > 30) trail.pop_front();
            idle = 0;
        } else {
            game.frames(10);
            idle += 10;
        }
        // Two hundred seconds of frames with nothing to answer, or a day that never closes.
        if (idle >= 12000) {
            end.stuck = standstill("nothing to answer");
            break;
        }
        if (Time::get().now(Clock::Real) - dayStarted > 3600) {
            end.stuck = standstill("a day without end");
            break;
        }
    }
    if (end.stuck.empty() && keeper.ended()) {
        try {
            game.waitUntilActive("mainC/btnview");
        } catch (const AutomationError& error) {
            end.stuck = standstill(std::string("no way back to the menu: ") + error.what());
        }
    }
    end.playedSeconds = Time::get().now(Clock::Real) - started;
    end.shortTalk = keeper.metShortTalk();
    end.sewer = keeper.metSewer();
    return end;
}
