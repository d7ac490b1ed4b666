/*
 * Turns one row of the event table into a live event. check tells whether a row can be used and
 * names the faulty column; the constructor itself does not complain and puts defaults in place of
 * cells it cannot read. It draws random strength, so two events from the same row can differ.
 * Afterwards dealheroAdd collects the heroes who agree to go, each with his price.
 */
#include "quests/events/GuardEvent.h"

#include "core/ground/gamedata.h"
#include "heroes/Hero.h"
#include "heroes/Herocontrol.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "quests/board/XSEvent.h"
#include "quests/events/Eventcontrol.h"

using namespace platform;

namespace {

constexpr size_t kId = 0, kType = 1, kDes = 2, kMon = 3, kLevel = 4, kBoomcd = 5, kFrlose = 6, kTimeneed = 7,
                 kOcclimit = 8, kConsignor = 9, kChalimit = 10, kBudget = 11, kInvestboom = 12, kOnlyend = 13,
                 kGood = 14, kNeutral = 15, kEvil = 16, kTalk = 17, kSpecial = 18, kNotuikuan = 19;

int integer(const Strings& row, size_t column) { return parseInt(cell(row, column)).value_or(0); }

}  // namespace

std::optional<std::string> GuardEvent::check(const Strings& row) {
    const auto fault = [](size_t column, const std::string& what) {
        return "column " + std::to_string(column) + " " + what;
    };
    // Has to come first, since the tests below index the row directly. The type and level tests
    // likewise dereference parseInt on the strength of the loop before them.
    if (row.size() < kCells) return "has " + std::to_string(row.size()) + " cells, not 20";
    for (size_t column : {kId, kType, kLevel}) {
        if (!parseInt(row[column])) return fault(column, "is not a whole number: \"" + row[column] + "\"");
    }
    if (const int type = *parseInt(row[kType]); type < kHunt || type > kStageAdvance)
        return fault(kType, "is not a kind from 0 to 3");
    if (const int level = *parseInt(row[kLevel]); level < 1 || level > kHighestLevel)
        return fault(kLevel, "is not a level from 1 to " + std::to_string(kHighestLevel));
    // An empty cell is allowed here because the constructor works out a time of its own for it.
    for (size_t column : {kBoomcd, kTimeneed}) {
        const auto seconds = parseFloat(row[column]);
        if (!row[column].empty() && (!seconds || *seconds < 0))
            return fault(column, "is not a number of seconds");
    }
    for (size_t column : {kFrlose, kConsignor}) {
        if (!row[column].empty() && !parseInt(row[column])) return fault(column, "is not a whole number");
    }
    if (row[kOcclimit].empty()) return fault(kOcclimit, "names no occupation");
    for (const std::string& part : split(row[kOcclimit], ";")) {
        if (!parseInt(part)) return fault(kOcclimit, "holds \"" + part + "\", not an occupation");
    }
    const std::string budget = split(row[kBudget], ";")[0];
    if (!row[kBudget].empty() && budget != "no" && !parseInt(budget))
        return fault(kBudget, "does not begin with a budget");
    return std::nullopt;
}

// Never leaves the list empty: a blank cell becomes "no". Code elsewhere reads element 0 of
// special, onlyend or investboom without asking for the size.
void GuardEvent::spthe(Strings& aa, const std::string& bb) {
    aa = bb.empty() ? Strings{"no"} : split(bb, ";");
}

GuardEvent::GuardEvent(const Strings& a) {
    Id = integer(a, kId);
    Type = integer(a, kType);
    Mon = cell(a, kMon);
    Monlvl = integer(a, kLevel);
    const int L = Monlvl;
    // Read ahead of its column order, because the description, def and the story hero below depend
    // on these codes.
    spthe(special, cell(a, kSpecial));

    Des = replaced(cell(a, kDes), "%mon", Mon);
    if (!specialFirst("10") && Des.find("%location") != std::string::npos)
        Des = replaced(Des, "%location", gamedata::getlocation());

    const int r = Random::inclusive(90, 105);
    // X grows by 1 per level and by 4 at every third step: 0, 1, 2, 6, 7. At level 5 it is 7, so
    // the base is (50 + 45 / 2) / 3 = 24 in whole numbers, and r makes that 21 to 25.
    const int X = (L - 1) % 3 + 6 * ((L - 1) / 3);
    atk = r * ((10 * L + (5 * X + 10) / 2) / 3) / 100;
    if (L == 4) atk -= 4;

    const int r2 = Random::inclusive(90, 105);
    // Y jumps by 2 where X jumps by 4: 0, 1, 2, 4, 5. At level 5 with r2 = 100 this gives 5 - 11 +
    // 3 * (72 + 17) + 27 = 288, or 432 with code "11".
    const int Y = (L - 1) % 3 + 4 * ((L - 1) / 3);
    def = L - 11 + r2 * (3 * (18 * (L - 1) + (5 * Y + 10) / 2) + 27) / 100;
    if (specialFirst("11")) def = static_cast<int>(def * 1.5);

    const int stage = Eventcontrol::Instance ? Eventcontrol::Instance->stage() : 0;
    san = L * 35 / 10 + 3 * stage - 3;

    // Without a cell of its own, level 5 gets 2 * 5 + 68 = 78 seconds. Timeneed falls back to two
    // fifths of boomcd, 31.2 here, so boomcd must be known first.
    boomcd = parseFloat(cell(a, kBoomcd)).value_or(2.f * L + 68);
    Frlose = parseInt(cell(a, kFrlose)).value_or(0);
    Timeneed = parseFloat(cell(a, kTimeneed)).value_or(boomcd * 2 / 5);
    for (const std::string& part : split(cell(a, kOcclimit), ";")) {
        if (const auto occupation = parseInt(part)) occlimit.push_back(*occupation);
    }
    consignor = parseInt(cell(a, kConsignor)).value_or(99);
    spthe(chalimit, cell(a, kChalimit));
    spthe(initialandmax, cell(a, kBudget));
    if (initialandmax[0] != "no") thisyusuan = parseInt(initialandmax[0]).value_or(0);

    // Ties the event to a random hero in town, whose level replaces the row's: level 6 brings a
    // budget of 600. atk, def, san and the times were worked out before and keep the row's level.
    // With nobody in town storyhero stays empty and the row's level and budget remain.
    if (specialFirst("5")) {
        const Heroes* town = Herocontrol::Instance ? &Herocontrol::Instance->heroincity : nullptr;
        if (town && !town->empty()) {
            storyhero = (*town)[Random::range(0, count(*town))];
            Des = replaced(Des, "%heroname", storyhero->name);
            Monlvl = storyhero->herolv;
            thisyusuan = storyhero->herolv * 100;
        } else {
            Des = replaced(Des, "%heroname", "");
        }
    }

    spthe(investboom, cell(a, kInvestboom));
    spthe(onlyend, cell(a, kOnlyend));
    spthe(good, cell(a, kGood));
    spthe(neutral, cell(a, kNeutral));
    spthe(evil, cell(a, kEvil));
    talk = cell(a, kTalk);
    Notuikuan = cell(a, kNotuikuan);
}

void GuardEvent::dealheroAdd(const HeroPtr& hh, int money) {
    if (Nohero || dealheros.contains(hh)) return;
    dealheros[hh] = money;
    XSEvent::herotalksadd(*this, hh, gamedata::getuitext(518) + hh->getfencheng(*this));
    // The hero also remembers the price by event level, so a later deal at the same level
    // overwrites this one.
    hh->DengjiDeal[Monlvl] = money;
}

// The four kinds use the consecutive texts 76 to 79, so kSpecialHunt reads 78. The range check
// keeps another Type from picking an unrelated text.
std::string GuardEvent::Backname() const {
    if (Type < kHunt || Type > kStageAdvance) return "";
    return gamedata::getuitext(76 + Type) + Mon;
}
