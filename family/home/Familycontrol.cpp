/*
 * Builds the family when a new turn starts, moves the members' needs, shares out food and files
 * the evening's notes. The turn and evening events arrive through Execute; meals and need changes
 * are direct calls. A need at 0 or below goes through endchuli into the timed realend sequence.
 * Note drawing depends on the members and havechild, and on the column names that onStart reads
 * into FSmark.
 */
#include "family/home/Familycontrol.h"

#include "core/ground/gamedata.h"
#include "core/hud/postcontrol.h"
#include "family/home/familyui.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/ui/text.h"

using namespace platform;

REGISTER_BEHAVIOUR(Familycontrol);

namespace {

constexpr int kMoodEnding = 101, kHungerEnding = 102, kHealthEnding = 103;

void notice(const std::string& line) { UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, line); }

// The needs start from 61 to 89, inside band 2 (60 to 89), so a new member is not sick and the
// first loss to take a need below 60 crosses a band.
MemberPtr newMember(const std::string& post, const std::string& mark, bool ishome) {
    auto member = std::make_shared<FamilyMB>();
    member->post = post;
    member->mark = mark;
    member->ishome = ishome;
    member->hungry = Random::inclusive(61, 89);
    member->health = Random::inclusive(61, 89);
    member->mood = Random::inclusive(61, 89);
    return member;
}

}  // namespace

void Familycontrol::onCreate() {
    Instance = this;
    Bind({UIEvent::startnewturn, UIEvent::dayover2});
    haspricechange = false;
    jingli = 10;
}

void Familycontrol::onStart() {
    const Table& table = gamedata::familystory;
    // Row 1 holds the column names; without it FSmark stays empty and column returns its caller's
    // fallback.
    if (table.size() < 2) return;
    for (size_t i = 0; i < table[1].size(); ++i) FSmark[table[1][i]] = i;
}

size_t Familycontrol::column(const std::string& name, size_t fallback) const {
    const auto found = FSmark.find(name);
    return found == FSmark.end() ? fallback : found->second;
}

void Familycontrol::Execute(int eventCode, const Message&) {
    switch (eventCode) {
        case UIEvent::startnewturn:
            if (familyui::Instance) familyui::Instance->founddoor = 0;
            f0scmembers();
            heritagedic.clear();
            allplayeritem[9999] = {0, 10};
            break;
        case UIEvent::dayover2:
            eveningnotes();
            break;
        default:
            break;
    }
}

void Familycontrol::f0scmembers() {
    allmembers["wife"] = newMember(gamedata::getuitext(67), "wife", true);
    ++fanum;
    if (havechild == 2) {
        allmembers["child1"] = newMember(gamedata::getuitext(68), "child1", true);
        allmembers["child2"] = newMember(gamedata::getuitext(69), "child2", true);
        fanum += 2;
    } else if (havechild == 1) {
        allmembers["child0"] = newMember(gamedata::getuitext(70), "child0", true);
        ++fanum;
    }
    // Two of eight equally likely values give a sibling, a one in four chance. The sibling is away
    // from home and not counted in fanum.
    const int sibling = Random::inclusive(0, 7);
    if (sibling < 2) allmembers["bro"] = newMember(sibling == 0 ? "兄弟" : "姐妹", "bro", false);
}

// The parameter need must refer to a field of ff itself. Bands are 30 wide: a fall from 61 to 59
// goes from band 2 to 1 and sends the fall text, while 89 to 61 sends nothing.
void Familycontrol::needchange(FamilyMB& ff, int& need, int aa, int fallText, int ending) {
    const int old = need;
    need = old + aa;
    if (band(need) != band(old)) {
        if (const auto found = allmembers.find(ff.mark); found != allmembers.end())
            Dispatch(AreaCode::UI, FamilyEvent::ZTgengxin, found->second);
        if (band(need) < band(old)) notice(replaced(gamedata::getuitext(fallText), "%post", ff.post));
    }
    // Comparing addresses tells a health change from the other two, so hunger and mood leave
    // issick as it was. Health 59 is sick, 60 is not.
    if (&need == &ff.health) ff.issick = need < 60;
    if (need <= 0) {
        if (familyui::Instance) familyui::Instance->isend = true;
        endchuli(ending);
    }
}

void Familycontrol::hungrychange(FamilyMB& ff, int aa) { needchange(ff, ff.hungry, aa, 101, kHungerEnding); }
void Familycontrol::healthchange(FamilyMB& ff, int aa) { needchange(ff, ff.health, aa, 102, kHealthEnding); }
void Familycontrol::moodchange(FamilyMB& ff, int aa) { needchange(ff, ff.mood, aa, 103, kMoodEnding); }

// The meal's own hunger change: unlike needchange it sends no reminder text, reports only a fall
// in band, and returns at once when an ending starts.
void Familycontrol::hungrychuli(FamilyMB& ff, int aa) {
    const int old = ff.hungry;
    ff.hungry += aa;
    if (ff.hungry <= 0) {
        if (familyui::Instance) familyui::Instance->isend = true;
        return endchuli(kHungerEnding);
    }
    if (band(ff.hungry) < band(old))
        if (const auto found = allmembers.find(ff.mark); found != allmembers.end())
            Dispatch(AreaCode::UI, FamilyEvent::ZTgengxin, found->second);
}

void Familycontrol::eat() {
    // Read before foodchange alters the food count, since the shortage branch still divides this
    // figure.
    const int stock = gamedata::foodnum;
    const int need = 10 * fanum;
    auto foodchange = [](int num) {
        if (familyui::Instance) return familyui::Instance->foodchange(num);
        gamedata::foodnum += num;
    };
    if (stock >= need) {
        foodchange(-need);
        foodeaten = need;
        for (auto& [mark, member] : allmembers)
            if (member->ishome) hungrychuli(*member, 10);
        return;
    }
    foodeaten = stock;
    foodchange(-stock);
    // A family of none at home shares nothing out, but still goes hungry.
    const int share = fanum > 0 ? stock / fanum : 0;
    int extra = fanum > 0 ? stock % fanum : 0;
    // Copies: an ending started by the meal must not change the list under the walk.
    std::vector<MemberPtr> lastFirst;
    for (const auto& [mark, member] : allmembers) lastFirst.insert(lastFirst.begin(), member);
    for (const MemberPtr& member : lastFirst) {
        // With 15 food and fanum 2, share is 7 and extra 1: the first member walked gets 8 and
        // loses 8 hungry points, the next gets 7 and loses 12. A portion of 10 would break even;
        // none costs 40.
        const int portion = extra > 0 ? share + 1 : share;
        hungrychuli(*member, 4 * portion - 40);
        --extra;
    }
}

// The day given is an offset: on day 12, an offset of 3 files the note under 15, where
// eveningnotes looks it up that evening.
void Familycontrol::hxstoryadd(int day, int xuhao) { HXstory[gamedata::day + day].push_back(xuhao); }

void Familycontrol::endchuli(int neirongid) { run(realend(neirongid)); }

Sequence Familycontrol::realend(int neirongid) {
    co_await wait(1, Clock::Real);
    // Play stands still from here; the ending's panel takes the pause over.
    Dispatch(AreaCode::UI, UIEvent::uiopen, &object());
    if (postcontrol::Instance) postcontrol::Instance->gameovershow();
    // Real time again, because a wait on play time would not advance while play stands still.
    co_await wait(1, Clock::Real);
    Dispatch(AreaCode::UI, UIEvent::endok, neirongid);
    // Sent after endok, so this object's pause is not released before the ending has been
    // announced.
    Dispatch(AreaCode::UI, UIEvent::uiclose, &object());
}

// Capped at 100 with no lower limit; the reminder goes out on each change that leaves the value at
// 0 or below.
void Familycontrol::jinglichange(int aa) {
    jingli = std::min(jingli + aa, 100);
    if (familyui::Instance && familyui::Instance->jinglitext)
        familyui::Instance->jinglitext->text = std::to_string(jingli);
    if (jingli <= 0) notice(gamedata::getuitext(1071));
}

void Familycontrol::addnote(int id, const Strings& payload) {
    if (!todaySJstory.contains(id)) todaySJstory[id] = payload;
}

void Familycontrol::eveningnotes() {
    if (const auto due = HXstory.find(gamedata::day); due != HXstory.end())
        for (int id : due->second) addnote(id);
    // Comes after the due notes are filed, so randomevent can leave their ids out of its draw.
    if (Random::inclusive(0, 1) == 1) randomevent();
}

// Among the rows that qualify: drawing until one does would never end on a table where none can.
void Familycontrol::randomevent() {
    const size_t isFM = column("isFM", 2);
    std::vector<int> fitting;
    for (const Strings& row : dataRows(gamedata::familystory)) {
        if (cell(row, 0).empty()) continue;
        const std::optional<int> id = parseInt(cell(row, 0));
        if (!id || *id < 100 || *id > 499 || todaySJstory.contains(*id)) continue;
        if (*id >= 400 && !allmembers.contains("bro")) continue;
        if (havechild == 0 && cell(row, isFM) == "2") continue;
        // An id found on several rows goes in once, so repeats do not raise its chance.
        if (std::ranges::find(fitting, *id) == fitting.end()) fitting.push_back(*id);
    }
    if (fitting.empty()) return;
    addnote(fitting[static_cast<size_t>(Random::inclusive(0, static_cast<int>(fitting.size()) - 1))]);
}

std::string Familycontrol::getGoodsname(const std::vector<int>& goods) {
    std::string names;
    for (int id : goods) names += (names.empty() ? "" : " ") + gamedata::getuitext(id + 65);
    return names;
}
