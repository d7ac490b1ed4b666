#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/data/save_file.h"
#include "platform/ui/button.h"

// The save keeper. It owns the run file (the global file is the store's default one), and runs the flows
// between the menu and the game (savecontrol_menu.cpp).
class savecontrol : public UIBase {
public:
    static inline platform::Ref<savecontrol> Instance;
    static constexpr const char* kRunFile = "myFile.es3";

    std::unique_ptr<platform::SaveFile> Savefile;
    std::map<std::string, int> boughtpower;  // Starting bonuses from the butterfly shop, "1" to "6".
    std::vector<int> spicalend;              // The special endings reached.
    platform::Ref<platform::Object> mainC, gameC, bgmcontrol;
    bool isLanguagechange = false;
    bool runSettled = false;  // The ending's award is stored: nothing is lost by leaving.

    // True when there is no run to resume.
    bool getNewTurn();
    void setNewTurn(bool isnew);
    void markTutorialOffered();
    // Played to its day's end, or declined: a new game asks no more.
    void markTutorialDone();
    bool tutorialLeftUnfinished();
    // Whether the whole run can be loaded. A file that cannot is set aside, and the player is told.
    bool checkRun();
    // True when it was new.
    bool saveSpecialEnd(int neirongid);
    void isAllMcomplete();
    // Achievement hooks; there is no platform to report to.
    static void uploadAc(const std::string& /*apiname*/) {}
    static void MainEndPD(const std::string& neirongid) { uploadAc(neirongid); }

    void showmainpage();
    static void scNewturn(platform::Button& turnbtn, const std::string& num);
    void startturnwith();
    // The settings over a running game. closesetting does nothing unless they are open.
    void showgameset();
    bool settingsOverGame() const { return mainC->activeSelf() && gameC->activeSelf(); }
    void closesetting();
    void aaplysetting();
    void backmain1();  // Asks first.
    // Whether leaving now would lose play that no save holds: a run is shown and its end is not stored.
    bool unsavedProgress() const;
    // Asks first when leaving would lose play; the language chosen on the page holds only once it is left.
    void askToLeave(const std::function<void()>& leave);
    // These three create the main scene anew.
    static void backmain();
    static void restart();
    static void showJuQing();

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void showCanvas(bool menu);
    void showCards();
    void saveAll();
    void loadAll();
    void recoverFromUnreadableRun();
};
