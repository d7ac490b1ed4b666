/*
 * Creates a hero, keeps his notes, prices his work and raises his stats. Both constructors share
 * begin, which must run first because money is drawn from the clamped level. getpay gives the
 * plain price of a bounty; getzhuangtai rebuilds the status list and the three extra factors,
 * which are only as fresh as its last call. expToNextLevel and spreadPoints serve a level-up, but
 * the caller raises herolv itself.
 */
#include "heroes/Hero.h"

#include "core/ground/savebounds.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/text/rich_text.h"
#include "quests/events/GuardEvent.h"
#include "tavern/floor/SingleNPC.h"
#include "tavern/floor/singlehero.h"

using namespace platform;
using namespace savebounds;

Hero::Hero(std::string na, int lv, int ocu, int cha, std::vector<int> abi) {
    begin(std::move(na), lv, ocu, cha, std::move(abi));
    const int luck = Random::range(1, 11);
    // Luck runs from 1 to 10: a 1 pays fivefold, a 2 or 3 double. At level 1 the base is 90 to
    // 101.
    money = Random::range(30 * herolv + 60, 102 * herolv) * (luck == 1 ? 5 : luck <= 3 ? 2 : 1);
    exp = jingyan[herolv - 1];
}

Hero::Hero(std::string na, int lv, int ocu, int cha, std::vector<int> abi, int ex) {
    begin(std::move(na), lv, ocu, cha, std::move(abi));
    money = Random::range(100, 102 * herolv);
    exp = ex;
}

void Hero::begin(std::string na, int lv, int ocu, int cha, std::vector<int> abi) {
    name = std::move(na);
    herolv = std::clamp(lv, 1, kTopLevel);
    occupation = ocu;
    charactor = cha;
    ability = std::move(abi);
    satisfy = 30;
    getpriceyinzi();
}

bool Hero::AddHistory(int type, const std::string& des) {
    // Nothing here adds to historycompleted; a caller that wants a note given once must do so
    // after a true result.
    if (contains(historycompleted, type)) return false;
    hero_history.push_back(std::make_shared<Strings>(Strings{std::to_string(type), des}));
    return true;
}

void Hero::AddHistory(int type, const std::string& des, int eventid) {
    const Strings note{std::to_string(type), des, std::to_string(eventid)};
    // Runs from the newest back and drops one match at most. Two-part notes carry no event id and
    // are passed over.
    for (int i = count(hero_history) - 1; i >= 0; --i) {
        const Strings& old = *hero_history[i];
        if (old.size() != 3 || old[0] != note[0] || old[2] != note[2]) continue;
        removve(i);
        break;
    }
    hero_history.push_back(std::make_shared<Strings>(note));
}

void Hero::removve(int id) {
    if (id >= 0 && id < count(hero_history)) hero_history.erase(hero_history.begin() + id);
}

void Hero::getpriceyinzi() {
    price_change = 0.0025f;
    price_fixed = 1;
    price_lowest = 0.88f;
}

int Hero::getpay(const GuardEvent& x) const {
    const float level = x.Monlvl, gap = std::abs(herolv - x.Monlvl);
    const float premium = herolv > x.Monlvl ? 12 : 5;
    // Level 3 against level 5 gives 522 (22 + 500), level 5 against level 3 gives 341 (41 + 300):
    // the gap weighs more when he is the stronger.
    return static_cast<int>(std::sqrt(level) * gap * premium + 100 * level);
}

std::string Hero::getfencheng(const GuardEvent& xs) const {
    return std::to_string(std::min(herolv, xs.Monlvl)) + "/" + std::to_string(xs.Monlvl);
}

float Hero::getfenchengSZ(const GuardEvent& xs, int baojia) const {
    const float price = baojia;
    // The price is a float, so no whole-number division cuts it: 3 against 5 at 500 gives 300.
    return herolv < xs.Monlvl ? price * herolv / xs.Monlvl : price;
}

int Hero::getzhuangtai() {
    // Reset first, since the shares below are added up, not multiplied: poor, idle yesterday and
    // idle today make 1 - 0.15 - 0.03 - 0.01 = 0.81, which returns 0.
    fixEwai = lowEwai = changEwai = 1;
    allzhuangtai.clear();
    const auto add = [this](Status status, float ask, float floor, float margin = 0) {
        allzhuangtai.push_back(status);
        fixEwai += ask;
        lowEwai += floor;
        changEwai += margin;
    };

    if (money <= 40 * herolv) add(kPoor, -0.15f, -0.15f, 0.5f);
    if (satisfy >= 70) {
        // Character 3 asks less when content and more when discontent; the others do the reverse.
        charactor == 3 ? add(kContent, -0.03f, -0.03f) : add(kContent, charactor == 2 ? 0.02f : 0.04f, 0);
    } else if (satisfy <= 29) {
        charactor == 3 ? add(kDiscontent, 0.05f, 0.05f)
                       : add(kDiscontent, -0.03f, charactor == 2 ? 0 : -0.03f);
    }
    if (const auto missing = expToNextLevel(); missing && *missing <= 2) add(kNearLevelUp, 0, 0, 0.5f);
    if (!yesterdaywork) add(kIdleYesterday, -0.03f, -0.03f);
    istodaywork ? add(kWorkedToday, 0.01f, 0.01f) : add(kIdleToday, -0.01f, -0.01f);
    return fixEwai < 1 ? 0 : fixEwai > 1 ? 2 : 1;
}

int Hero::getzhuangtai(const GuardEvent& xx) {
    getzhuangtai();
    if (xx.Monlvl != herolv) allzhuangtai.push_back(xx.Monlvl > herolv ? kBountyAbove : kBountyBelow);
    // Compares his ask with 100 per monster level and never returns 1. Level 3 against 5: 522 *
    // 0.99 = 516 reaches 500, so 2; with 0.81 it is 422, so 0.
    return fixEwai * getpay(xx) >= xx.Monlvl * 100 ? 2 : 0;
}

void Hero::clearMYstory() {
    if (ssh) ssh->object().require<SingleNPC>().Ismystory = false;
}

bool Hero::rename(std::string_view typed) {
    // Markup would colour every label the name goes into, and the save would keep it. A lone bracket left
    // over could still pair with a tag of a longer line.
    std::string plain = withoutMarkup(typed);
    // The cast keeps the bytes of multi-byte characters, which would be negative in a signed char
    // and count as control characters.
    std::erase_if(plain, [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '<' || c == '>'; });
    plain = std::string(trimmed(plain));
    if (plain.empty()) return false;
    size_t end = 0;
    for (int i = 0; i < kLongestName && end < plain.size(); ++i) nextCharacter(plain, end);
    // The cut may fall just behind a blank, so the ends are trimmed again.
    name = std::string(trimmed(std::string_view(plain).substr(0, end)));
    return true;
}

std::optional<int> Hero::expToNextLevel() const {
    if (herolv < 0 || herolv >= kTopLevel) return std::nullopt;
    // Zero or less means a level-up is due. Level 3 with 20 points lacks 22 - 20 = 2.
    return jingyan[herolv] - exp;
}

int Hero::spreadPoints(int points, std::array<int, 3> defenceOdds) {
    const int odds = defenceOdds[occupation == kWarrior || occupation == kMage ? occupation : kArcher];
    int defence = 0;
    // Only mages roll out of a full hundred.
    for (int i = 0; i < points; ++i) defence += Random::range(1, occupation == kMage ? 101 : 100) <= odds;
    DEF += defence;
    ATK += points - defence;
    return defence;
}

void Hero::forgetBounties() {
    allBaojia.clear();
    hastalk.clear();
    yxsj.clear();
    yxnoextra.clear();
}

void Hero::fields(Fields& f) {
    f("name", name);
    f("ATK", ATK, kStat);
    f("DEF", DEF, kStat);
    f("SAN", SAN, kStat);
    f("money", money, kPlain);
    f("herolv", herolv, {0, kTopLevel});
    f("occupation", occupation, {kWarrior, kArcher});
    f("charactor", charactor, {0, 3});
    f("ability", ability, kPlain);
    f("exp", exp, kPlain);
    f("price_fixed", price_fixed, kFactor);
    f("price_lowest", price_lowest, kFactor);
    f("price_change", price_change, kFactor);
    f("historycompleted", historycompleted, kPlain);
    f("DengjiDeal", DengjiDeal, kPlain);
    f("hospitaltime", hospitaltime, kPlain);
    f("npcmark", npcmark);
    f("satisfy", satisfy, kPlain);
    f("yesterdaywork", yesterdaywork);
    f("Weapon", Weapon);
    f("Armour", Armour);
}
