/*
 * Runs the shop: loads and checks what was bought, builds the four grids and carries out purchases
 * and refunds. showitem makes the buttons and panduanonclick sets the look and click of each;
 * clicks return as UI messages through Execute or as direct calls from the button. Plain items go
 * through showbuyUI and costandbuy, items with options through showchoose and cccclk, and unbuy
 * takes a purchase back. The count, the chosen stories and the bonuses are shared with the rest of
 * the game, so purchases and refunds store what they change before they return.
 */
#include "story/shop/Bshop_ui.h"

#include <algorithm>

#include "core/ground/gamedata.h"
#include "core/ground/savebounds.h"
#include "core/save/savecontrol.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/tweens.h"
#include "story/runtime/storycontrol.h"
#include "story/shop/Bshop_itembtn.h"
#include "story/shop/Bshop_storybtn.h"

using namespace platform;

REGISTER_BEHAVIOUR(Bshop_ui);

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

// One tier for each of the items 103 to 106. These cost 50, and their button gets no refund click.
constexpr int kEveryRunTiers[] = {11, 21, 31, 41};

// Hidden at once: they are destroyed only when the frame ends, and must not be answered meanwhile.
void empty(Object* view) {
    if (!view) return;
    for (Object* old : view->children()) {
        // The cleared name keeps an old button from being found by name, and findButton skips
        // inactive children, so old and new buttons can share a grid until the frame ends.
        old->name.clear();
        old->setActive(false);
        old->destroy();
    }
}

// This is the live map, so writing to it changes the bonuses at once; storeBonuses is still needed
// to keep the change.
std::map<std::string, int>& bonuses() { return savecontrol::Instance->boughtpower; }
void storeBonuses() { SaveStore::save("boughtpower", bonuses()); }
// A new player's count in memory is the gift itself: once spent and stored, it is not given again.
void storeCount() {
    SaveStore::save("btfnum", gamedata::btfnum);
    if (!SaveStore::has("songhudie")) SaveStore::save("songhudie", true);
}

// The value a bonus key holds when it was bought for every run.
int everyRunValue(const std::string& key) { return key == "1" ? 1001 : 31; }
// Only the items with tiers have a key here. Items 107 and 108 use "5" and "6", which are written
// directly where they are bought.
const char* bonusKey(int item) {
    switch (item) {
        case 103:
            return "1";
        case 104:
            return "2";
        case 105:
            return "3";
        case 106:
            return "4";
    }
    return nullptr;
}

}  // namespace

void Bshop_ui::fields(Fields& f) {
    f("choicejump", choicejump);
    f("reminderjump", reminderjump);
    f("Cityview", Cityview);
    f("Storyview", Storyview);
    f("Memoryview", Memoryview);
    f("Choosestoryview", Choosestoryview);
    f("Musicview", Musicview);
    f("btfnum", btfnum);
    f("startsTown", startsTown);
}

void Bshop_ui::onCreate() {
    if (Object* close = object().find("choose/guanbi"))
        close->require<Button>().onClick.add([this] { closeStory(); });
    if (choicejump) {
        if (Object* cancel = choicejump->find("cancel"))
            cancel->require<Button>().onClick.add([this] { closeChoice(); });
    }
    for (int tab = 0; tab < 4; ++tab) {
        if (Object* button = object().find("tabs/tab" + std::to_string(tab)))
            button->require<Button>().onClick.add([this, tab] { showtab(tab); });
    }
    Bind({UIEvent::Bshop_showreminder, UIEvent::Bshop_showchoice, UIEvent::Bshop_choosestory,
          UIEvent::clearBfstart});
    if (CityBitem.size() <= 1) chushiItem();
    // onStart sends messages from xlitem, so the stored choices have to be loaded here, before it
    // runs.
    boughtitem = loadBought();
    xlitem = loadSeries();
    loadBoughtStory();
}

void Bshop_ui::chushiItem() {
    for (auto* list : {&CityBitem, &StoryBitem, &MemoryBitem, &MusicBitem}) list->clear();
    for (const Bshop_item& item : Bshop_item::catalogue()) {
        // The item's type is the index, so the order must follow kCity, kStory, kMemory, kMusic,
        // which are 0 to 3.
        std::array lists{&CityBitem, &StoryBitem, &MemoryBitem, &MusicBitem};
        lists[static_cast<size_t>(item.type)]->push_back(item);
    }
}

void Bshop_ui::onStart() {
    if (!startsTown) return;
    // Going through the items means that a series at 0 sends nothing, as no item has that id. With
    // series 5 at 8 the message is {5, 8}. Music is not among the city items and gets its own
    // audio message below.
    for (const Bshop_item& item : CityBitem) {
        for (const auto& [series, current] : xlitem) {
            if (current == item.itemid)
                Dispatch(AreaCode::UI, UIEvent::Bshop_changexulie, std::vector{series, current});
        }
    }
    Dispatch(AreaCode::Audio, AudioEvent::Change_Maudio, xlitem[Bshop_item::kMusicSeries]);
}

// Without a stored list the player owns 8, 300 and 303. A stored list loses unknown and repeated
// ids and gets 8 and 300 back if they are missing: {8, 8, 9999} becomes {8, 300, 303}. A list that
// has 300 but not 303 is left without 303.
std::vector<int> Bshop_ui::loadBought() {
    std::vector<int> stored;
    if (!SaveStore::loadIfPresent("boughtitem", stored, savebounds::kId)) return {8, 300, 303};
    std::vector<int> items;
    for (int id : stored) {
        if (!Bshop_item::find(id)) {
            Log::line("boughtitem: no shop item " + std::to_string(id) + ", left out");
        } else if (!contains(items, id)) {
            items.push_back(id);
        }
    }
    if (!contains(items, 8)) items.push_back(8);
    if (!contains(items, 300)) {
        items.push_back(300);
        if (!contains(items, 303)) items.push_back(303);
    }
    return items;
}

// Starts from the defaults and accepts a stored entry only if the series exists and the item
// belongs to it; 0 stands for no current item. Stored {1: 3, 2: 3} sets series 1 to item 3 and
// refuses the second entry, since item 3 is of series 1.
std::map<int, int> Bshop_ui::loadSeries() {
    std::map<int, int> series{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 8}, {6, 300}};
    std::map<int, int> stored;
    if (!SaveStore::loadIfPresent("B_xlitem", stored, savebounds::kId)) return series;
    for (const auto& [key, id] : stored) {
        const Bshop_item* item = Bshop_item::find(id);
        if (!series.contains(key)) {
            Log::line("B_xlitem: no series " + std::to_string(key) + ", left out");
        } else if (id != 0 && (!item || item->chosenxl != key)) {
            Log::line("B_xlitem: item " + std::to_string(id) + " is not of series " + std::to_string(key) +
                      ", left out");
        } else {
            series[key] = id;
        }
    }
    // A series without a current item would leave the town without ivy and the game without music.
    if (!stored.contains(5)) series[5] = 8;
    // A stored 0 for music is replaced too, so series 6 always has a current item.
    if (!stored.contains(6) || series[6] == 0) series[6] = 300;
    return series;
}

void Bshop_ui::loadBoughtStory() {
    std::vector<int> stored;
    if (!SaveStore::loadIfPresent("boughtstory", stored, savebounds::kId)) return;
    // A list of two entries is still accepted: {5, 112} becomes {5, 112, 0}.
    if (stored.size() == 2) stored.push_back(0);
    const auto side = [](int id) { return id == 0 || (id > 100 && id <= 1000); };
    // Entry 0 is the main story, below 100; entries 1 and 2 are side stories from 101 to 1000, or
    // 0 when free. {5, 100, 0} is refused because 100 is in neither range, and gamedata then keeps
    // what it had.
    if (stored.size() != 3 || stored[0] >= 100 || !side(stored[1]) || !side(stored[2]))
        return Log::line("boughtstory: not three story ids, main then side stories; left out");
    gamedata::boughtstory = stored;
}

void Bshop_ui::Execute(int eventCode, const Message& message) {
    switch (eventCode) {
        case UIEvent::Bshop_showreminder:
            if (const auto* line = message.as<std::string>(eventCode)) showreminder(*line);
            return;
        case UIEvent::Bshop_showchoice:
            if (Bshop_itembtn* button = buttonOf(message, eventCode)) showbuyUI(*button);
            return;
        case UIEvent::Bshop_choosestory:
            if (Bshop_itembtn* button = buttonOf(message, eventCode)) showchoose(*button);
            return;
        case UIEvent::clearBfstart:
            return clearBfstart();
    }
}

// Each shop answers only for its own buttons: the menu and the tavern each have one.
Bshop_itembtn* Bshop_ui::buttonOf(const Message& message, int code) {
    const auto* holder = message.as<Ref<Object>>(code);
    Bshop_itembtn* button = holder ? (*holder)->get<Bshop_itembtn>() : nullptr;
    return button && button->theonlyui.get() == this ? button : nullptr;
}

void Bshop_ui::showitem() {
    for (const auto& grid : {Cityview, Storyview, Memoryview, Musicview}) empty(grid.get());
    closeChoice();
    closeStory();
    // Afresh: a new run's story plan drops the stories it used from the stored list.
    boughtitem = loadBought();
    // A refused total gets no gift either: the count in memory stands.
    if (SaveStore::loadIfPresent("btfnum", gamedata::btfnum, savebounds::kCount)) {
        // The marker makes the 20 a single gift: storeCount writes it together with the new total.
        // A stored count of 15 becomes 35 the first time and is left alone on later calls.
        if (!SaveStore::has("songhudie")) {
            gamedata::btfnum += 20;
            storeCount();
        }
    }
    showCount(1199);
    const std::array<std::pair<const std::vector<Bshop_item>*, Object*>, 4> tabs{
        {{&CityBitem, Cityview.get()},
         {&StoryBitem, Storyview.get()},
         {&MemoryBitem, Memoryview.get()},
         {&MusicBitem, Musicview.get()}}};
    for (const auto& [items, grid] : tabs) {
        if (!grid) continue;
        for (const Bshop_item& item : *items) {
            Object* made = instantiate("ui/Bshop/" + item.itemicon, *grid);
            if (!made) continue;
            made->name = "item" + std::to_string(item.itemid);
            auto& button =
                made->get<Bshop_itembtn>() ? *made->get<Bshop_itembtn>() : made->add<Bshop_itembtn>();
            // link comes first because panduanonclick reads thisitem and may darken the icon,
            // whose full colours link has to record beforehand.
            button.link(item, *this);
            if (Object* tip = made->find("tips/Text")) tip->require<Text>().text = text(item.itemdes);
            panduanonclick(button);
        }
    }
}

void Bshop_ui::showtab(int tab) {
    const std::array grids{Cityview, Storyview, Memoryview, Musicview};
    for (size_t i = 0; i < grids.size(); ++i) {
        if (grids[i]) grids[i]->setActive(static_cast<int>(i) == tab);
        if (Object* button = object().find("tabs/tab" + std::to_string(i))) {
            if (Object* mark = button->find("on")) mark->setActive(static_cast<int>(i) == tab);
        }
    }
}

void Bshop_ui::showCount(int textId) {
    if (btfnum) btfnum->text = text(textId) + std::to_string(gamedata::btfnum);
}

// Reloads before adding, so ids that were dropped from the stored list meanwhile do not come back
// from memory. The new id is only in memory until the caller saves boughtitem.
void Bshop_ui::own(int id) {
    boughtitem = loadBought();
    if (!contains(boughtitem, id)) boughtitem.push_back(id);
}

// Chooses what a click does from what is owned. An item not owned can be bought; one owned for
// good can be chosen if it is in a series and does nothing otherwise; one for the next run can be
// given back. The exception is a bonus held for every run: item 103 with bonus "1" at 1001 does
// nothing, while at 1000 it can be given back.
void Bshop_ui::panduanonclick(Bshop_itembtn& button) {
    const Bshop_item& item = button.thisitem;
    if (!contains(boughtitem, item.itemid)) {
        button.showOwned(false);
        button.showChosen(false);
        return button.setClick(Bshop_itembtn::Click::buy);
    }
    button.showOwned(true);
    if (item.isyicixing == Bshop_item::kForGood) {
        // Owning item 108 implies bonus "6", so it is set again in memory whenever the button is
        // refreshed.
        if (item.itemid == 108) bonuses()["6"] = 1;
        if (item.inSeries()) {
            button.showChosen(xlitem[item.chosenxl] == item.itemid);
            return button.setClick(Bshop_itembtn::Click::choose);
        }
        button.showChosen(true);
        return button.setClick(Bshop_itembtn::Click::none);
    }
    button.showChosen(true);
    const char* key = bonusKey(item.itemid);
    const bool forEveryRun = key && bonuses()[key] == everyRunValue(key);
    button.setClick(forEveryRun ? Bshop_itembtn::Click::none : Bshop_itembtn::Click::unbuy);
}

void Bshop_ui::showbuyUI(Bshop_itembtn& button) {
    if (!choicejump) return;
    choicejump->setActive(true);
    if (Object* des = choicejump->find("des"))
        des->require<Text>().text = text(1494) + std::to_string(button.thisitem.price);
    if (Object* ok = choicejump->find("ok")) {
        Signal<>& click = ok->require<Button>().onClick;
        // The same ok button serves every item. Without clearing it, one press would also buy the
        // items asked about earlier.
        click.clear();
        // The reference empties if the grid is rebuilt while the question is open, and ok then
        // does nothing.
        click.add([this, target = Ref(&button)] {
            if (target) costandbuy(*target);
        });
    }
}

void Bshop_ui::closeChoice() {
    if (choicejump) choicejump->setActive(false);
}

void Bshop_ui::costandbuy(Bshop_itembtn& button) {
    const Bshop_item& item = button.thisitem;
    // The confirmation may have stood open while the count changed elsewhere.
    if (gamedata::btfnum < item.price) {
        closeChoice();
        return showreminder(text(1413));
    }
    gamedata::btfnum -= item.price;
    showCount(1199);
    storeCount();
    // own reloads the list from the store, so the save has to follow it; otherwise the next reload
    // would lose the item.
    own(item.itemid);
    SaveStore::save("boughtitem", boughtitem);
    if (item.itemid == 107) bonuses()["5"] = 1;
    if (item.itemid == 108) bonuses()["6"] = 1;
    button.showOwned(true);
    button.showChosen(true);
    // A series item becomes the current one as soon as it is bought, and later clicks only choose
    // it again.
    if (item.inSeries()) {
        XL_change(item.chosenxl, item.itemid);
        button.setClick(Bshop_itembtn::Click::choose);
    } else {
        button.setClick(Bshop_itembtn::Click::none);
    }
    storeBonuses();
    closeChoice();
}

const Bshop_ui::Tier* Bshop_ui::tierOf(int tier) {
    // Each row gives item, tier, label text, bonus key, value and cost. Tier 10 of item 103 sets
    // bonus "1" to 1000 for 10. The cost here only fills the label; cccclk charges what optionCost
    // returns, so the two must agree.
    static const Tier tiers[] = {
        {103, 1, 1008, "1", 500, 5}, {103, 10, 1008, "1", 1000, 10}, {103, 11, 1574, "1", 1001, 50},
        {104, 2, 1009, "2", 15, 5},  {104, 20, 1009, "2", 30, 10},   {104, 21, 1575, "2", 31, 50},
        {105, 3, 1010, "3", 15, 5},  {105, 30, 1010, "3", 30, 10},   {105, 31, 1576, "3", 31, 50},
        {106, 4, 1011, "4", 15, 5},  {106, 40, 1011, "4", 30, 10},   {106, 41, 1577, "4", 31, 50},
    };
    const auto found = std::ranges::find(tiers, tier, &Tier::tier);
    return found == std::end(tiers) ? nullptr : found;
}

std::vector<Bshop_ui::Tier> Bshop_ui::tiersOf(int item) {
    std::vector<Tier> found;
    // This list fixes the order of the options in the panel. Each number needs a row in tierOf,
    // because the result is used without a null check.
    for (int tier : {1, 10, 11, 2, 20, 21, 3, 30, 31, 4, 40, 41}) {
        if (const Tier* t = tierOf(tier); t->item == item) found.push_back(*t);
    }
    return found;
}

// A story costs 10, tier 2 costs 5, tier 20 costs 10 and tier 21 costs 50. The every-run tiers
// must be tested first, or 21 would fall through to 10.
int Bshop_ui::optionCost(int special) {
    if (special == 0) return 10;
    if (contains(kEveryRunTiers, special)) return 50;
    return special < 10 ? 5 : 10;
}

void Bshop_ui::showchoose(Bshop_itembtn& button) {
    Object* panel = object().find("choose");
    if (!panel || !Choosestoryview) return;
    panel->setActive(true);
    empty(Choosestoryview.get());
    // A list scrolled down for the last item starts at its top for this one.
    if (auto* scroll = Choosestoryview->getInParents<ScrollView>()) scroll->setNormalizedPosition({0, 1});
    const int id = button.thisitem.itemid;
    if (id == 100) {
        // The first two rows are not read as stories. The loop stops at the first id of 100 or
        // more, so main stories have to come before side stories in the pool. An id that is no
        // number counts as 0 and is skipped.
        for (size_t row = 2; row < gamedata::storypool.size(); ++row) {
            const int story = parseInt(cell(gamedata::storypool[row], 0)).value_or(0);
            if (story >= 100) break;
            if (story > 0) addOption(button, text(story + 1080), story, 0);
        }
    } else if (id == 101 || id == 109) {
        for (size_t row = 2; row < gamedata::storypool.size(); ++row) {
            const std::string& cellId = cell(gamedata::storypool[row], 0);
            const int story = parseInt(cellId).value_or(0);
            // Stops at the first id above 1000, so side stories listed after such a row would not
            // be offered. Stories already chosen are passed over, which keeps one story from
            // filling both side entries.
            if (story > 1000) break;
            if (story <= 100 || cellId.empty() || contains(gamedata::boughtstory, story)) continue;
            // The label of a side story is its id plus 983, so story 113 uses text 1096; story 112
            // is the exception.
            addOption(button, text(story == 112 ? 1500 : story + 983), story, 0);
        }
    } else {
        for (const Tier& tier : tiersOf(id)) {
            // For tier 10 of item 103, "%shuliang" becomes 1000 and "%shu2liang" becomes 10.
            const std::string label =
                replaced(replaced(text(tier.label), "%shuliang", tier.value), "%shu2liang", tier.cost);
            addOption(button, label, 0, tier.tier);
        }
    }
}

void Bshop_ui::addOption(Bshop_itembtn& button, const std::string& label, int storyid, int special) {
    Object* made = instantiate("ui/Bshop/Bshop_Storybtn", *Choosestoryview);
    if (!made) return;
    made->name = "option" + std::to_string(special != 0 ? special : storyid);
    auto& option = made->get<Bshop_storybtn>() ? *made->get<Bshop_storybtn>() : made->add<Bshop_storybtn>();
    option.storyid = storyid;
    option.special = special;
    option.theui = this;
    option.theshopbtn = &button;
    if (Object* des = made->find("des")) des->require<Text>().text = label;
    // The option is destroyed when the list is emptied, so the handler checks that it still
    // exists.
    made->require<Button>().onClick.add([this, target = Ref(&option)] {
        if (target) cccclk(*target);
    });
}

void Bshop_ui::closeStory() {
    if (Object* panel = object().find("choose")) panel->setActive(false);
}

// Completes a choice from the option panel. The price is that of the option, not of the item, and
// everything that can refuse the choice is checked before butterflies are taken.
void Bshop_ui::cccclk(Bshop_storybtn& option) {
    Bshop_itembtn* button = option.theshopbtn.get();
    if (!button) return;
    const int cost = optionCost(option.special);
    if (gamedata::btfnum < cost) return showreminder(text(1413));
    std::vector<int>& chosen = gamedata::boughtstory;
    // The entries are addressed as 0 to 2 below, and the list may still be shorter when nothing
    // has been chosen yet.
    if (chosen.size() < 3) chosen.resize(3, 0);
    // Both side entries taken (a list stored by hand): the butterflies would buy nothing.
    if (option.special == 0 && option.storyid >= 100 && chosen[1] != 0 && chosen[2] != 0) {
        Log::line("no free entry for side story " + std::to_string(option.storyid));
        return closeStory();
    }
    gamedata::btfnum -= cost;
    showCount(1478);
    storeCount();
    own(button->thisitem.itemid);
    if (option.special == 0) {
        // A main story overwrites entry 0; a side story takes the first free side entry. With {5,
        // 112, 0}, choosing 120 gives {5, 112, 120}.
        if (option.storyid < 100) {
            chosen[0] = option.storyid;
        } else if (chosen[1] == 0) {
            chosen[1] = option.storyid;
        } else if (chosen[2] == 0) {
            chosen[2] = option.storyid;
        }
        button->setClick(Bshop_itembtn::Click::unbuy);
        SaveStore::save("boughtstory", chosen);
    } else if (const Tier* tier = tierOf(option.special)) {
        // The value replaces the one held under this key; tiers do not add up.
        bonuses()[tier->key] = tier->value;
        // Bought for every run, it cannot be given back.
        button->setClick(contains(kEveryRunTiers, option.special) ? Bshop_itembtn::Click::none
                                                                  : Bshop_itembtn::Click::unbuy);
        storeBonuses();
    }
    SaveStore::save("boughtitem", boughtitem);
    button->showChosen(true);
    button->showOwned(true);
    closeStory();
}

// Gives back the item's price and clears what the purchase had set. Stories cost 10 both as item
// and as option, so the price covers them; only the middle bonus tier needs an extra amount.
void Bshop_ui::unbuy(Bshop_itembtn& button) {
    const int id = button.thisitem.itemid;
    gamedata::btfnum += button.thisitem.price;
    std::vector<int>& chosen = gamedata::boughtstory;
    if (chosen.size() < 3) chosen.resize(3, 0);
    // Items 101 and 109 are the two side stories: 101 clears entry 1 first and 109 entry 2 first,
    // each falling back to the other. From {5, 112, 120}, giving back 101 leaves {5, 0, 120}. From
    // {5, 112, 0}, giving back 109 clears 112.
    if (id == 100) {
        chosen[0] = 0;
    } else if (id == 101) {
        (chosen[1] != 0 ? chosen[1] : chosen[2]) = 0;
    } else if (id == 109) {
        (chosen[2] != 0 ? chosen[2] : chosen[1]) = 0;
    } else if (const char* key = bonusKey(id)) {
        int& value = bonuses()[key];
        // The middle tier cost 10 while the item's price is 5, so 5 more are returned. This must
        // be read before the value is set to 0.
        if (value == (std::string(key) == "1" ? 1000 : 30)) gamedata::btfnum += 5;
        value = 0;
    } else if (id == 107) {
        bonuses()["5"] = 0;
    }
    storeBonuses();
    SaveStore::save("boughtstory", chosen);
    storeCount();
    // Removed from the stored list rather than the one in memory, so changes made to it elsewhere
    // are kept.
    boughtitem = loadBought();
    removeFirst(boughtitem, id);
    SaveStore::save("boughtitem", boughtitem);
    showCount(1478);
    button.showChosen(false);
    button.showOwned(false);
    button.setClick(Bshop_itembtn::Click::buy);
}

Bshop_itembtn* Bshop_ui::findButton(Object* grid, int id) {
    if (!grid) return nullptr;
    for (Object* child : grid->children()) {
        auto* button = child->get<Bshop_itembtn>();
        // Inactive children are old buttons waiting to be destroyed, and they can still carry the
        // same item id.
        if (button && child->activeSelf() && button->thisitem.itemid == id) return button;
    }
    return nullptr;
}

void Bshop_ui::XL_change(int series, int id) {
    int& current = xlitem[series];
    // Choosing the current item again sends no message and saves nothing.
    if (current == id) return;
    // With no current item there is no old mark to clear. Music does not come this way, since
    // loadSeries never leaves series 6 at 0.
    if (current == 0) {
        current = id;
        Dispatch(AreaCode::UI, UIEvent::Bshop_changexulie, std::vector{series, id});
        return SaveStore::save("B_xlitem", xlitem);
    }
    const bool music = series == Bshop_item::kMusicSeries;
    // The old button is looked up before current changes, as current still holds its id. If its
    // grid has not been built, only the mark is skipped and the change goes on.
    if (Bshop_itembtn* old = findButton(music ? Musicview.get() : Cityview.get(), current))
        old->showChosen(false);
    current = id;
    if (music) {
        Dispatch(AreaCode::Audio, AudioEvent::Change_Maudio, id);
    } else {
        Dispatch(AreaCode::UI, UIEvent::Bshop_changexulie, std::vector{series, id});
    }
    SaveStore::save("B_xlitem", xlitem);
}

void Bshop_ui::changexl(Bshop_itembtn& button) {
    XL_change(button.thisitem.chosenxl, button.thisitem.itemid);
    // XL_change only clears the old mark, so the new one is set here.
    button.showChosen(true);
}

void Bshop_ui::showreminder(const std::string& line) {
    if (!reminderjump) return;
    // Stops the timer of an earlier reminder. Otherwise a line shown one second after another
    // would vanish after one second instead of two.
    Tweens::get().kill(*reminderjump);
    reminderjump->setActive(true);
    if (Object* des = reminderjump->find("des")) des->require<Text>().text = line;
    tween::after(*reminderjump, 2, [target = reminderjump] {
        if (target) target->setActive(false);
    }).clock(Clock::Real);
}

// Drops the start bonuses that counted for one run from the bought list, so they can be bought
// again. Those held for every run stay: item 104 goes when bonus "2" is 30 and stays when it is
// 31. Item 107 has no such tier and always goes. The bonus values are not reset here.
void Bshop_ui::clearBfstart() {
    auto& bought = bonuses();
    boughtitem = loadBought();
    if (bought["1"] != 1001) removeFirst(boughtitem, 103);
    for (const auto& [item, key] : {std::pair(104, "2"), {105, "3"}, {106, "4"}}) {
        if (bought[key] != 31) removeFirst(boughtitem, item);
    }
    removeFirst(boughtitem, 107);
    SaveStore::save("boughtitem", boughtitem);
}
