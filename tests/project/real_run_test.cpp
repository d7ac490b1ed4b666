#include <gtest/gtest.h>

#include <iostream>
#include <set>

#include "core/ground/gamedata.h"
#include "platform/base/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"
#include "quests/board/dragbianqian.h"
#include "tests/support/game.h"
#include "tests/support/results.h"
#include "tests/support/talks.h"

using namespace platform;

namespace {

// A keeper who plays the shipped data as it comes: whatever panel is open, he answers it the plain way,
// whichever order the day's mail, visitors and battles come in.
class RunKeeper {
public:
    explicit RunKeeper(Game& game) : game_(game) {}

    // One answer to what is on screen, or nothing if the game needs no one yet.
    std::optional<std::string> serve() {
        // Confirmations: settle the run now, turn the applicants away.
        for (const char* path : {"gameC/end/sure/ok", "gameC/choicereminder/ok"})
            if (shown(path)) return click(path);
        if (game_.shows("gameC/end")) return ending();
        if (game_.shows("gameC/FightUI")) return battle();
        if (shown("gameC/tutorial/closesave")) return click("gameC/tutorial/closesave");
        if (shown("gameC/namereminder/cancel")) return click("gameC/namereminder/cancel");
        if (shown("gameC/dayresult/dayhero/close")) return click("gameC/dayresult/dayhero/close");
        if (shown("gameC/dayover")) return click("gameC/dayover");
        if (shown("gameC/home/exit")) return home();
        if (shown("gameC/prepare/priceminder/priceminder/sure"))
            return click("gameC/prepare/priceminder/priceminder/sure");
        if (auto posted = post()) return posted;
        if (shown("gameC/biandui/Button")) return party();
        if (auto sent = agreedCard()) return sent;
        if (shown("gameC/mailtip/tips")) return click("gameC/mailtip/tips");
        return std::nullopt;
    }
    bool ended() const { return ended_; }

private:
    // Within the pointer's reach: panels waiting off screen stay active.
    bool shown(const std::string& path) const { return game_.shows(path) && reach(game_.find(path)); }
    static bool reach(Object& object) {
        layOutCanvases();
        const Frame frame = frameOf(object);
        const Object* hit = hitTest(frame.toScreen(frame.local.centre()));
        return hit && hit->isWithin(object);
    }
    std::string click(const std::string& path) {
        game_.click(path);
        game_.frames(2);
        return path;
    }
    std::vector<Object*> activeChildren(const std::string& path) const {
        std::vector<Object*> found;
        if (!game_.shows(path)) return found;
        for (Object* child : game_.find(path).children())
            if (child->activeInHierarchy() && reach(*child)) found.push_back(child);
        return found;
    }

    std::optional<std::string> ending() {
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
    std::optional<std::string> battle() {
        for (const char* path :
             {"gameC/FightUI/MASK/Vic/sure", "gameC/FightUI/MASK/Loss/cancel", "gameC/FightUI/AutofightG"})
            if (shown(path)) return click(path);
        return std::nullopt;
    }
    // Each note read and its first choice taken; the outings' grain merchant sells the food.
    std::string home() {
        for (Object* note : activeChildren("gameC/home/notes")) {
            if (triedNotes_.contains(note)) continue;
            triedNotes_.insert(note);
            const std::string path = note->path();
            if (!shown(path + "/bg")) continue;
            click(path + "/bg");
            for (int step = 0; step < 4; ++step) {
                if (shown("gameC/home/tansuo/buttonlist/Lianghang/bg") && !shown("gameC/home/notechuli")) {
                    click("gameC/home/tansuo/buttonlist/Lianghang/bg");
                } else if (const auto choices = activeChildren("gameC/home/notechuli/buttonlist");
                           !choices.empty() && step < 2) {
                    click(choices.front()->path());
                } else if (shown("gameC/home/notechuli/close")) {
                    click("gameC/home/notechuli/close");
                }
            }
            if (shown("gameC/home/notechuli/close")) click("gameC/home/notechuli/close");
            return "note " + note->name;
        }
        triedNotes_.clear();
        return click("gameC/home/exit");
    }
    // Today's notes go up on the board one after another, at the price asked, and the imp goes out.
    // Today's cards go up one after another, the top one first: a note or a letter to the imp, a plain
    // notice to the bin. Then the imp goes out.
    std::optional<std::string> post() {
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
    // Cards of one name: a path would find only the first.
    void drag(Object& from, Object& to) {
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
    std::optional<std::string> agreedCard() {
        for (Object* card : activeChildren("gameC/xsboard/bg")) {
            const std::string path = card->path();
            if (game_.shows(path + "/agreed") && !sentCards_.contains(card)) {
                sentCards_.insert(card);
                return click(path);
            }
        }
        return std::nullopt;
    }
    std::string party() {
        for (Object* hero : activeChildren("gameC/biandui/heroscroll/heroview")) {
            if (hero->name == "Hero_chioceFree") click(hero->path());
        }
        return click("gameC/biandui/Button");
    }

    Game& game_;
    bool ended_ = false;
    std::set<Object*> triedNotes_, sentCards_;
};

struct RealRun : testing::TestWithParam<int> {};

// From the menu to an ending on the shipped data, its events, stories, battles and family; the days
// between the third and the last are skipped to keep it short.
TEST_P(RealRun, PlaysFromTheMenuToAnEnding) {
    const int language = GetParam();
    Game game({.seed = 7});
    if (language == 1) {
        game.click("mainC/btnview/setting");
        game.click("mainC/settingpage/settings/scroll/view/Languagechange");
        game.click("mainC/options/1");
        game.click("mainC/settingpage/closesave");
    }
    game.click("mainC/btnview/startnewgame0");
    game.waitUntilActive("gameC/setting");
    hurryTalks();
    settleResults();
    game.click("gameC/timechange");

    RunKeeper keeper(game);
    std::vector<std::string> trail;
    std::set<int> days;
    int idle = 0;
    while (!keeper.ended()) {
        days.insert(gamedata::day);
        if (gamedata::day == 3) gamedata::day = 12;
        ASSERT_TRUE(Log::faults().empty()) << Log::faults().front();
        if (auto done = keeper.serve()) {
            trail.push_back(std::to_string(gamedata::day) + ": " + *done);
            if (std::getenv("EMBERFOLD_PRINT_LOG")) std::cerr << trail.back() << "\n";
            idle = 0;
            continue;
        }
        game.frames(10);
        // Two hundred seconds of frames with nothing to answer: the run stands still.
        ASSERT_LT(idle += 10, 12000) << "stuck on day " << gamedata::day << " after\n"
                                     <<
            [&] {
                std::string last;
                for (size_t i = trail.size() > 30 ? trail.size() - 30 : 0; i < trail.size(); ++i)
                    last += trail[i] + "\n";
                return last;
            }() << game.tree("gameC");
    }
    game.waitUntilActive("mainC/btnview");
    EXPECT_TRUE(days.contains(2));
    EXPECT_TRUE(Log::faults().empty()) << Log::faults().front();
}

INSTANTIATE_TEST_SUITE_P(, RealRun, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
