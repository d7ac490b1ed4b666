/*
 * Feeds the game random clicks, drags, keys and waits, writes each into a replay script, and looks
 * for trouble after each one. Play draws an action, the action picks from the objects found in the
 * scene at that moment, and the fault check reads the log, the pause holders and the clock.
 * Targets are looked up anew for each click or drag, since the input before may have changed the
 * scene. Anything that cannot be named in a script is not touched.
 */
#include "tests/support/monkey.h"

#include "core/hud/panelcontrol.h"
#include "platform/base/log.h"
#include "platform/device/window.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/world/camera_view.h"

using namespace platform;

namespace {

// Quitting would end the run long before the inputs run out.
const std::vector<std::string> kLeftAlone{"quit", "disagree", "exit"};
const std::vector<std::string> kKeys{"Esc", "Enter", "Space", "F11", "0", "1", "2",
                                     "3",   "4",     "5",     "6",   "7", "8", "9"};
// Longer than any panel takes to open or close.
constexpr double kPausePatience = 10;  // Real seconds.

std::string quoted(const std::string& path) {
    return path.find(' ') == std::string::npos ? path : '"' + path + '"';
}

void collect(Object& object, std::vector<Object*>& found) {
    for (Object* child : object.children()) {
        // Skipping an object by name or because it is hidden skips everything below it too.
        if (!child->activeInHierarchy() || std::ranges::count(kLeftAlone, child->name)) continue;
        const auto* control = child->get<Control>();
        if ((control && control->interactable) || child->get<Clickable>()) found.push_back(child);
        collect(*child, found);
    }
}

// A script finds objects by path, which only names the first of siblings of one name.
bool replayable(Object& object) {
    const std::string path = object.path();
    // A quote, a line break or a # in the path would upset the script's own syntax. The lookup
    // must lead back to this very object, which it does not for the second of two siblings with
    // one name.
    return path.find_first_of("\"\n#") == std::string::npos && Scene::get().find(path) == &object;
}

// The player can go on from a pause through a panel: any control within reach but the HUD's own buttons.
bool aPanelIsOpen(Object& object, const Object& hud) {
    for (Object* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        const auto* control = child->get<Control>();
        // Only direct children of the HUD are passed over; a control deeper inside it still counts
        // as a way on.
        if (control && control->interactable && child->parent() != &hud) {
            const Frame frame = frameOf(*child);
            // An active control may still lie under something else, so the topmost object at its
            // centre must be the control or a part of it.
            const Object* hit = hitTest(frame.toScreen(frame.local.centre()));
            if (hit && hit->isWithin(*child)) return true;
        }
        if (aPanelIsOpen(*child, hud)) return true;
    }
    return false;
}

bool stuck() {
    const Object* hud = Scene::get().find("gameC");
    // A scale of 0 matters only while the run's own screen is up.
    if (Time::get().scale != 0 || !hud || !hud->activeInHierarchy()) return false;
    // The hit tests need current positions.
    layOutCanvases();
    return !aPanelIsOpen(Scene::get().root(), *hud);
}

// Every pause of the game belongs to a panel that shows, and the cover shows with them.
std::optional<std::string> aPauseWithoutAHolder() {
    const panelcontrol* hub = panelcontrol::Instance;
    if (!hub) return std::nullopt;
    // The holders are checked one by one before they are counted, so a fault that can name its
    // panel is reported first.
    for (const Ref<Object>& holder : hub->pauseHolders()) {
        if (!holder) return "a pause held by a panel that is gone";
        if (!holder->activeInHierarchy()) return "a pause held by the hidden " + holder->path();
    }
    if (hub->nowpuase != count(hub->pauseHolders())) return "the pause count is not the number of holders";
    const Object* cover = hub->object().find("zanting");
    // The cover's own switch is compared only while the hub shows.
    if (cover && hub->object().activeInHierarchy() && cover->activeSelf() != (hub->nowpuase > 0))
        return hub->nowpuase > 0 ? "play is held paused without its cover"
                                 : "the pause cover without a pause";
    return std::nullopt;
}

}  // namespace

std::filesystem::path monkeyFolder() {
    const char* folder = std::getenv("EMBERFOLD_MONKEY_DIR");
    return folder ? folder : std::filesystem::current_path() / "monkey";
}

Monkey::Monkey(Player& player, uint64_t seed, const std::filesystem::path& script)
    : player_(player), random_(seed) {
    std::filesystem::create_directories(script.parent_path());
    script_.open(script);
    record("# The monkey, seed " + std::to_string(seed) + ". Replay it from the top of the worktree with");
    record("# ./play --headless --seed " + std::to_string(seed) + " --user-dir \"$(mktemp -d)\" --script " +
           script.string());
    record("# or with build/test/emberfold in place of ./play, for the sanitizers.");
}

std::optional<std::string> Monkey::play(int inputs) {
    for (int done = 0; done < inputs && !Window::get().quitting(); ++done) {
        try {
            // An input that could not be made still uses up its number, and as nothing happened
            // there is no fault check.
            if (!act()) continue;
        } catch (const std::exception& error) {
            return "input " + std::to_string(done) + " threw: " + error.what();
        }
        if (auto found = fault()) {
            record("# " + *found);
            return "input " + std::to_string(done) + ": " + *found;
        }
    }
    return std::nullopt;
}

bool Monkey::act() {
    // Of 100 rolls, 0 to 59 click, 60 to 69 drag, 70 to 84 press a key and 85 to 99 wait.
    const int roll = std::uniform_int_distribution(0, 99)(random_);
    if (roll < 60) return clickSomething();
    if (roll < 70) return dragSomething();
    if (roll < 85) {
        pressAKey();
    } else {
        idle();
    }
    return true;
}

std::vector<Object*> Monkey::reachable() {
    std::vector<Object*> found;
    collect(Scene::get().root(), found);
    std::erase_if(found, [](Object* object) { return !replayable(*object); });
    return found;
}

bool Monkey::clickSomething() {
    std::vector<Object*> candidates = reachable();
    // The candidates are tried in random order until one takes the click; the result is false only
    // if none does.
    std::ranges::shuffle(candidates, random_);
    for (Object* target : candidates) {
        // Copied before the click, which may destroy the target.
        const std::string path = target->path();
        try {
            // It throws before any input when the control is covered or out of reach.
            player_.click(path);
        } catch (const AutomationError&) {
            continue;
        }
        // Written only after the click went through, so refused tries stay out of the replay.
        record("click " + quoted(path));
        return true;
    }
    return false;
}

bool Monkey::dragSomething() {
    const std::vector<Object*> candidates = reachable();
    if (candidates.size() < 2) return false;
    std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
    // The two picks are independent, so a drag may end on the object it started from.
    const std::string from = candidates[pick(random_)]->path(), to = candidates[pick(random_)]->path();
    try {
        player_.drag(from, to);
    } catch (const AutomationError&) {
        return false;
    }
    record("drag " + quoted(from) + " " + quoted(to));
    return true;
}

void Monkey::pressAKey() {
    const std::string& key = kKeys[std::uniform_int_distribution<size_t>(0, kKeys.size() - 1)(random_)];
    // Written before the key is pressed, so the script has it even if the key brings the game
    // down.
    record("key " + key);
    player_.key(key);
}

void Monkey::idle() {
    const int frames = std::uniform_int_distribution(1, 120)(random_);
    record("wait " + std::to_string(frames) + " frames");
    player_.frames(frames);
}

std::optional<std::string> Monkey::fault() {
    if (!Log::faults().empty()) return "a fault in the log: " + Log::faults().front();
    if (auto found = aPauseWithoutAHolder()) return found;
    // Real time, because the game clock stands still at a scale of 0.
    const double now = Time::get().now(Clock::Real);
    // While play can go on this follows the clock; once stuck it keeps the last free moment. Free
    // at 50 and still stuck at 61 makes 11 seconds, over the limit of 10.
    if (!stuck()) stuckSince_ = now;
    if (now - stuckSince_ > kPausePatience) return "the game stands paused with no panel open";
    return std::nullopt;
}

// endl flushes every line, so the script is complete up to a crash.
void Monkey::record(const std::string& line) { script_ << line << std::endl; }
