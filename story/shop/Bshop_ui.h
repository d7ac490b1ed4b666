#pragma once

#include <map>

#include "core/ground/bus/listeners.h"
#include "story/shop/Bshop_item.h"

namespace platform {
class Text;
}
class Bshop_itembtn;
class Bshop_storybtn;

// The butterfly shop: decorations, music, stories chosen in advance and start bonuses, bought with the
// butterflies of finished runs. Everything it sells is kept in the global file at once.
class Bshop_ui : public UIBase {
public:
    std::vector<Bshop_item> CityBitem, StoryBitem, MemoryBitem, MusicBitem;
    platform::Ref<platform::Object> choicejump, reminderjump;
    platform::Ref<platform::Object> Cityview, Storyview, Memoryview, Choosestoryview, Musicview;
    platform::Ref<platform::Text> btfnum;
    std::vector<int> boughtitem;
    std::map<int, int> xlitem;     // Series to its current item, 0 for none.
    std::vector<int> boughtstory;  // Unused: the stories chosen live in gamedata.
    // The menu's shop puts up the town and the music; the tavern's would start the music again mid-run.
    bool startsTown = false;

    void showitem();
    void showtab(int tab);
    void panduanonclick(Bshop_itembtn& button);
    void showbuyUI(Bshop_itembtn& button);
    void costandbuy(Bshop_itembtn& button);
    void showchoose(Bshop_itembtn& button);
    void cccclk(Bshop_storybtn& option);
    void unbuy(Bshop_itembtn& button);
    void XL_change(int series, int id);
    void changexl(Bshop_itembtn& button);
    void showreminder(const std::string& line);
    void closeStory();
    void closeChoice();
    // A new run has used the one-run purchases.
    void clearBfstart();

    // The owned list as stored, with the items everyone owns.
    static std::vector<int> loadBought();
    static std::map<int, int> loadSeries();
    static void loadBoughtStory();
    // What a tier option sets: its key and value, and what it costs.
    struct Tier {
        int item, tier, label;
        const char* key;
        int value, cost;
    };
    static const Tier* tierOf(int tier);
    static std::vector<Tier> tiersOf(int item);
    static int optionCost(int special);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void chushiItem();
    void showCount(int textId);
    void own(int id);
    Bshop_itembtn* buttonOf(const Message& message, int code);
    Bshop_itembtn* findButton(platform::Object* grid, int id);
    void addOption(Bshop_itembtn& button, const std::string& label, int storyid, int special);
};
