#pragma once

#include "core/ground/bus/listeners.h"

class hero_detail;

// The roster screen: the tavern's heroes as cards, grouped by what they are doing. While a bounty is
// being priced it shows what each hero asks for it. It also builds the hero cards of every other screen.
class allhero : public UIBase {
public:
    static inline platform::Ref<allhero> Instance;
    static constexpr int kNormal = 0, kPriceMode = 1;

    platform::Ref<platform::Object> viewH, open, herocall, iconview;
    EventPtr thisxs;
    platform::Ref<hero_detail> hdetail;

    void show();
    void showhero(int type);
    // Null when the template is missing.
    static platform::Object* scherocard(const std::string& lujing, const HeroPtr& a, int type,
                                        platform::Object& view);
    static platform::Object* Schero6card(const std::string& lujing, const HeroPtr& a, int type,
                                         platform::Object& view, int price);
    void gb();
    void gbbyjiage();
    void showtip(bool ison);
    void Allherocheak();

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    platform::Sequence hideMask();
    platform::Sequence callAgainLater();
    void header(int text);
    void cards(const Heroes& heroes, const std::string& lujing, int type);
    void notice(const HeroPtr& hero);
};
