// The black market of the home's outings.
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "family/fishing/goingfishing.h"
#include "family/home/Familycontrol.h"
#include "family/home/familyui.h"
#include "family/market/BM_item.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

std::string text(int id) { return gamedata::getuitext(id); }

Text* label(Object* parent, const char* path) {
    // A missing parent, path or text gives null, so callers can skip the update.
    Object* found = parent ? parent->find(path) : nullptr;
    return found ? found->get<Text>() : nullptr;
}

// The tools' prices come down as the catches show the player can use them.
struct Tool {
    int id, price, nameText;
    // A plain function pointer is enough because the lambdas below capture nothing, and it lets
    // the table be constexpr.
    bool (*reached)(const goingfishing&);
};
constexpr Tool kTools[] = {
    {1002, 200, 1551, [](const goingfishing& f) { return f.fishnum >= 4; }},
    {1003, 500, 1552, [](const goingfishing& f) { return f.fishBnum >= 6; }},
    {1004, 800, 1553, [](const goingfishing& f) { return f.fishPnum >= 8; }},
    {1005, 100, 1554, [](const goingfishing& f) { return f.fishBnum >= 1; }},
    {1006, 100, 1555, [](const goingfishing& f) { return f.fishBnum >= 1; }},
};

}  // namespace

// Gives a row index in the table, not a name. The search starts at row 2, and an unknown id also
// gives 2, so the result alone does not prove that the id was found.
int familyui::getitemname(int getid) {
    const Table& table = gamedata::blackmarket;
    for (size_t i = 2; i < table.size(); ++i)
        if (cell(table[i], 0) == std::to_string(getid)) return static_cast<int>(i);
    return 2;
}

std::string familyui::itemname(int id) {
    const size_t row = static_cast<size_t>(getitemname(id));
    // The check is needed because getitemname answers 2 even for a table with fewer than three
    // rows.
    return row < gamedata::blackmarket.size() ? cell(gamedata::blackmarket[row], 1) : "";
}

std::string familyui::GetItemdes(const Strings& des, int id) {
    return Familycontrol::Instance->holds(id) ? GetItemdes1(des, id) : GetItemdes0(des, id);
}

std::string familyui::GetItemdes0(const Strings& des, int id) {
    return cell(des, 1) + "  " + replaced(text(1003), "%shuliang", Familycontrol::Instance->todayPrice(id)) +
           "   " + text(1199) + "0";
}

std::string familyui::GetItemdes1(const Strings& des, int id) {
    const auto& bag = Familycontrol::Instance->allplayeritem;
    const auto found = std::ranges::find(bag, id, [](const auto& entry) { return entry.first; });
    // The first figure of a bag entry is the number held; SConeitem divides the second by it.
    const int count = found != bag.end() ? found->second[0] : 0;
    return cell(des, 1) + "  " + replaced(text(1003), "%shuliang", Familycontrol::Instance->todayPrice(id)) +
           "   " + text(1199) + std::to_string(count);
}

std::string familyui::GetItemdes2(const Strings&, int id, float chengben) {
    return priceline(id) + "  " + text(1198) + std::to_string(static_cast<int>(chengben));
}

std::string familyui::priceline(int id) {
    // Searched rather than indexed, since indexing the map with an unknown id would add an entry
    // for it. Such an id shows 0.
    for (const auto& [item, price] : Familycontrol::Instance->itemlatprice)
        if (item == id) return text(1197) + std::to_string(price[1]);
    return text(1197) + "0";
}

void familyui::UpdateMoney() {
    if (Text* money = label(changjing, "view/items/money"))
        money->text = text(7) + " " + std::to_string(gamedata::jixu);
}

void familyui::showblackmarket() {
    Familycontrol& family = *Familycontrol::Instance;
    if (!changjing) return;
    changjing->setActive(true);
    // The scene is shared with the other outings: the market swaps their text and buttons for the
    // item list, and guanbiBM swaps them back.
    Object& view = changjing->at("view");
    view.at("items").setActive(true);
    view.at("btns").setActive(false);
    view.at("des").setActive(false);
    view.at<Text>("items/money").text = text(7) + ": " + std::to_string(gamedata::jixu);
    // Hidden at once: they go only at the end of the frame, and must not be clicked meanwhile.
    if (BM_view)
        for (Object* row : BM_view->children()) {
            row->setActive(false);
            row->destroy();
        }

    family.seedPrices();
    const Table& table = gamedata::blackmarket;
    // Splits the table: rows from 2 up to here are the goods drawn at random, and rows from here
    // on are all offered. It stays at the table's end if no id is above kLastGoods, so the goods
    // must stand first in the table.
    size_t firstItem = table.size();
    for (size_t i = 2; i < table.size(); ++i)
        if (parseInt(cell(table[i], 0)).value_or(0) > Familycontrol::kLastGoods) {
            firstItem = i;
            break;
        }

    // A second visit the same evening keeps the prices, and says only what the decree does to them.
    std::string tips;
    if (!showedheishi) {
        tips = family.driftPrices();
    } else {
        const int decree = daycontrol::Instance->nowZhengling;
        tips = decree == 104 ? text(1283) : decree == 103 ? text(1282) : "";
    }
    family.Goodpriceup.clear();
    family.Goodpricedown.clear();
    view.at<Text>("items/title").text = text(1202);
    view.at<Text>("items/title/tips/Text").text = tips;

    // SConeitem itself leaves out those with an id above 999 that the family already holds.
    for (size_t i = firstItem; i < table.size(); ++i) SConeitem(table[i]);
    // Distinct rows: a table with fewer goods than the draw asks for gives what it has.
    const int goods = static_cast<int>(std::min<size_t>(firstItem, table.size())) - 2;
    // The cap also lets the loop below end: with 2 goods and 5 wanted it would look for a third
    // distinct row forever.
    const int wanted = std::min(Random::inclusive(3, 5), std::max(goods, 0));
    std::vector<int> drawn;
    while (count(drawn) < wanted) {
        // With 6 goods firstItem is 8, and the rows to draw from are 2 to 7.
        const int row = Random::range(2, goods + 2);
        if (!contains(drawn, row)) drawn.push_back(row);
    }
    for (int row : drawn) SConeitem(table[static_cast<size_t>(row)]);
    // Set last, because the choice between drifting the prices and showing the decree's text reads
    // it above.
    showedheishi = true;
}

void familyui::SConeitem(const Strings& des) {
    Familycontrol& family = *Familycontrol::Instance;
    const int id = parseInt(cell(des, 0)).value_or(0);
    // Above 999 an item is sold once only; lower ids are listed again with the number held.
    if (id > 999 && family.holds(id)) return;
    Object* row = BM_view ? instantiate("UI/BM_Item", *BM_view) : nullptr;
    if (!row) return;
    row->name = "item" + std::to_string(id);
    // A copy, so that a tool's changed name does not get into the shared table.
    Strings shown = des;
    for (const Tool& tool : kTools) {
        if (tool.id != id) continue;
        // The price entry must already exist, or the assignment would create one holding nothing
        // but this figure.
        if (goingfishing::Instance && tool.reached(*goingfishing::Instance) &&
            family.itemlatprice.contains(id))
            family.itemlatprice[id][0] = tool.price;
        // A short row is lengthened first, so that writing column 1 stays within it.
        shown.resize(std::max<size_t>(shown.size(), 4));
        shown[1] = text(tool.nameText);
    }
    Text& line = row->require<Text>();
    Text& money = row->at<Text>("tips/money");
    if (id <= 999 && family.holds(id)) {
        const auto& held =
            *std::ranges::find(family.allplayeritem, id, [](const auto& entry) { return entry.first; });
        line.text = GetItemdes1(shown, id);
        // The second figure shared out over the number held: 100 over 3 pieces shows 33, as
        // GetItemdes2 drops the fraction. The floor of 1 avoids dividing by zero.
        money.text = GetItemdes2(shown, id, static_cast<float>(held.second[1] / std::max(held.second[0], 1)));
    } else {
        line.text = GetItemdes0(shown, id);
        money.text = priceline(id);
    }
    row->at<Text>("tips/des").text = cell(shown, 2);
    BM_item& item = row->require<BM_item>();
    // The row button gets the changed copy, so it works with the same name that the list shows.
    item.des = shown;
    item.reminder = Itemminder;
}

void familyui::guanbiBM() {
    if (!changjing) return;
    // The view is put back before the scene is hidden, so the next outing opens on its text and
    // buttons instead of the goods.
    Object& view = changjing->at("view");
    view.at("items").setActive(false);
    view.at("des").setActive(true);
    view.at("btns").setActive(true);
    changjing->setActive(false);
}

void familyui::GuanbiMinder() {
    if (Itemminder) Itemminder->setActive(false);
}
