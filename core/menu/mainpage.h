#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/ui/video_player.h"
#include "platform/world/material.h"

// The menu canvas. It starts and continues runs (mainpage_runs.cpp) and shows the story progress and the
// ending films (mainpage_progress.cpp).
class mainpage : public UIBase {
public:
    static inline platform::Ref<mainpage> instance;

    // startnewgame0 is shown when there is no run to continue, startnewgame1 beside continuegame.
    platform::Ref<platform::Object> startnewgame0, startnewgame1, continuegame, storypagebtn, setting, quit;
    platform::Ref<platform::Object> setbtn, creditbtn, closesavebtn, settingpage, creditview;
    platform::Ref<platform::Object> storypage, xiangji, endshow, bgmcontrol;
    platform::Ref<platform::Material> clouds;
    platform::Ref<platform::Text> seletext;
    platform::Ref<platform::VideoPlayer> endfilm;
    bool iscontinue = false;

    void showbtn();

    void StartTutorial();
    // Either new-game button: a tutorial left before its day's end is offered first.
    void newGame();
    // The starting values of a run, with what was bought in the butterfly shop.
    static void defaultgame();
    void startnewgame();
    void loadgame();

    void showsetting();
    void clicksetting() { showTab(false); }
    void changeCredit() { showTab(true); }
    void closesetting();
    void changelan();

    void clickjindu();
    void closestorypage() { storypage->setActive(false); }
    void completedstory();
    static void showMainend(platform::Object& btn);
    static void showzhixian(platform::Object& btn);
    void closeend() { endshow->setActive(false); }

    void openshop();
    void closeshop();
    static void quitgame();
    static void quitgame1();

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void fillLabels();
    void wireButtons();
    bool mayContinue();
    void showTab(bool credits);
    platform::Sequence openStoryProgress();
    platform::Sequence kaishinewturn(float nnum);
    platform::Sequence loadddd();
    void hideButtons() { setShown({"btnview", "flyshopbtn", "gonggao"}, false); }
    void offerTutorial();
    void handOver();
    void playEnding(int id);
    void setShown(std::initializer_list<const char*> children, bool shown);

    bool formatWasUnknown_ = false;
    platform::SequenceHandle film_;
};
