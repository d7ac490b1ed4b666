#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/ui/look.h"
#include "platform/ui/text.h"

// Keeps the tavern's money and standing and shows them on the HUD, applies awards (daycontrol_awards.cpp)
// and starts each day (daycontrol_cycle.cpp).
class daycontrol : public UIBase {
public:
    static inline platform::Ref<daycontrol> Instance;
    static constexpr int yuansumax = 100;
    static constexpr int kLastDay = 13;
    // Where an award's line goes.
    static constexpr int kToAwardLine = 0, kToResultScreen = 1, kToNowhere = 2;

    int daymingsheng = 0, dayfanrong = 0, daygongting = 0;  // Today's net changes.
    std::vector<int> StoryYicixing;                         // The one-off stories this run has had.
    bool istutorial = false, ismute = false;
    int nowZhengling = 0;  // Today's decree, if any.
    std::vector<int> Zhenglingsced;
    int dayjixiao = 0;  // Successes toward the next job level.
    bool getpayraise = false;
    int dayboom = 0;

    platform::Ref<platform::Look> blurvolume, globalvolume;
    platform::Ref<platform::Object> alltexiao;
    platform::Ref<platform::Text> fanrong, mingsheng, yeji, jixu, yusuan, month, pay, jixutitle, yusuantitle,
        paytips, yusuantips, Fjixu;

    // Reputation, prosperity and court standing. At 0 or below the run ends.
    void mingshengchange(int a);
    void fanrongchange(int a);
    void courtchange(int a);

    void jixuchange(int a);
    void jixuNormalaDD(int a);  // Not counted as income.
    // Pays `a` from cash first, and refuses to spend the last coin. A refusal tells the player itself.
    bool useJixu(int a);
    // Changes the budget by `a`, taking any shortfall from cash. A refusal tells the player itself.
    bool yusuandown(int a);
    void useyusuan(int a);
    void sryusuanadd(int a) { useyusuan(a); }
    void yusuan2jixu();
    void changeystxt();

    // An award item is "verb;a;b$text id"; all but the verb are optional. The verbs are a table in
    // daycontrol_awards.cpp: an item whose verb is not there, or that lacks what its verb needs, is
    // logged and skipped.
    void analysisaward(int id, const HeroPtr& thehero, bool isnote);
    void analysis1award(int id, const HeroPtr& storyhero, const Heroes& canyuhero);
    void doaward(int back, const std::string& type, const std::string& neirong, const std::string& neirong1,
                 const HeroPtr& storyhero, const std::string& specialid);
    static void txtadd(int back, int textid, int amount, const std::string& specialid);
    static void txtadd(int back, int textid, int amount, const std::string& placeholder,
                       const std::string& replacement);

    void daystart();
    int randomZL();
    // 1 for a success, 0 to start the count over.
    void jixiaochange(int a);
    // The budget granted for a task of this monster level.
    static int addrule(int b);
    void zfyusuanadd(GuardEvent& EE);

    // The story's shadows: the sky darkens and turns red.
    static void shadowsky();
    static void playyinxiao() { Dispatch(AreaCode::Audio, AudioEvent::audio_closedoor, 1); }
    void textgx();
    static void languageget(int index);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void applyStanding(int& value, int& today, int change, platform::Text* label, int firstCapStory);
    void tellOnce(int storyId);
    void showCash();
    void showWage();
    void promote();
    void issueDecree();
    static void show(platform::Text* label, const std::string& text);
    static void notice(int textId);
};
