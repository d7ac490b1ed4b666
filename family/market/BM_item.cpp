/*
 * Runs one row of the black market: it shows the item, trades it through Familycontrol and
 * refreshes its texts after each trade. Single items trade straight from the row's buttons. Bulk
 * items open a panel shared by the rows, whose three buttons are set anew for the row and
 * direction last chosen.
 */
#include "family/market/BM_item.h"

#include "core/ground/gamedata.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "platform/base/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

using namespace platform;

REGISTER_BEHAVIOUR(BM_item);

namespace {

void notice(int textId) {
    UIBase::Dispatch(AreaCode::UI, UIEvent::callreminder, gamedata::getuitext(textId));
}

}  // namespace

void BM_item::onStart() {
    // A first cell that is no number gives id 0, which falls outside 101 to 499 and so trades
    // singly.
    id = parseInt(cell(des, 0)).value_or(0);
    // Goods and tools change hands one at a time; the market's own items by the batch.
    const bool bulk = id > 100 && id < 500;
    object().at<Button>("buy").onClick.add([this, bulk] { bulk ? clickBuymore() : clickbuy(); });
    object().at<Button>("sell").onClick.add([this, bulk] { bulk ? clickSellmore() : clicksell(); });
}

// The item must be held, since the entry found is used as it is. Callers come here only after a
// purchase went through or holds(id) said yes.
void BM_item::showHeld() {
    Familycontrol& family = *Familycontrol::Instance;
    const auto held =
        std::ranges::find(family.allplayeritem, id, [](const auto& entry) { return entry.first; });
    object().require<Text>().text = familyui::GetItemdes1(des, id);
    // Whole-number division drops the fraction: 500 over 3 pieces gives 166. The max keeps a count
    // of 0 from dividing by zero.
    const int average = held->second[1] / std::max(held->second[0], 1);
    object().at<Text>("tips/money").text = familyui::GetItemdes2(des, id, static_cast<float>(average));
}

void BM_item::bulkLine() {
    if (reminder) reminder->at<Text>("des").text = familyui::GetItemdes(des, id);
}

bool BM_item::click1buy() {
    if (!Familycontrol::Instance->BuyItem(id)) return false;
    if (id > Familycontrol::kLastMarketItem) {
        notice(1004);
        // Owned now, so never listed again this run.
        object().setActive(false);
        object().destroy();
        return true;
    }
    showHeld();
    bulkLine();
    return true;
}

bool BM_item::click1sell() {
    Familycontrol& family = *Familycontrol::Instance;
    if (!family.sellItem(id)) {
        notice(1201);
        return false;
    }
    if (family.holds(id))
        showHeld();
    else
        object().require<Text>().text = familyui::GetItemdes0(des, id);  // The cost line stays as it was.
    notice(1200);
    if (familyui::Instance) familyui::Instance->UpdateMoney();
    bulkLine();
    return true;
}

// Stops at the first trade that fails and keeps those already made: sell10 with 3 held sells 3,
// then gives the refusal notice once.
void BM_item::repeat(int times, bool (BM_item::*once)()) {
    for (int i = 0; i < times; ++i)
        if (!(this->*once)()) return;
}

void BM_item::setBulk(int first, void (BM_item::*one)(), void (BM_item::*ten)(), void (BM_item::*fifty)()) {
    if (!reminder) return;
    reminder->setActive(true);
    bulkLine();
    int label = first;
    for (const auto& [name, action] : {std::pair("1", one), {"10", ten}, {"50", fifty}}) {
        Button& button = reminder->at<Button>(name);
        // Without this, a click would also trade for the rows that used the panel before.
        button.onClick.clear();
        // The panel outlives the rows, which each opening of the market makes anew.
        button.onClick.add([row = Ref<BM_item>(this), once = action] {
            if (BM_item* item = row.get()) (item->*once)();
        });
        // The three labels have consecutive text ids: 1628 to 1630 for buying, 1631 to 1633 for
        // selling.
        button.object().at<Text>("Text").text = gamedata::getuitext(label++);
    }
}

void BM_item::clickBuymore() { setBulk(1628, &BM_item::clickbuy, &BM_item::buy10, &BM_item::buy50); }
void BM_item::clickSellmore() { setBulk(1631, &BM_item::clicksell, &BM_item::sell10, &BM_item::sell50); }
