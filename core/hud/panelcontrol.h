#pragma once

#include <deque>
#include <variant>

#include "core/ground/bus/listeners.h"
#include "core/hud/Choiceminder.h"
#include "platform/device/audio_source.h"
#include "platform/time/sequence.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

class partypanel;

// A conversation that waits its turn.
struct QueuedTalk {
    std::string id;
    Strings storynameid;
};

// The hub of the game canvas. It pauses and speeds up play, shows outcomes one at a time
// (panelcontrol_outcomes.cpp) and finds out when the day may end (panelcontrol_dayend.cpp).
class panelcontrol : public UIBase {
public:
    using Outcome = std::variant<EventPtr, PartyPtr, platform::Ref<platform::Object>, QueuedTalk>;
    // In the order they are served; each has its server in a table (panelcontrol_outcomes.cpp).
    enum Queue { SCbianqian, Battle, boom, lose, vicDC, vicXS, chat, impchat, Schat, kQueues };

    static inline platform::Ref<panelcontrol> Instance;
    static constexpr float kasicd = 20;

    int nowpuase = 0;  // How many panels hold play paused: the size of pauseHolders().
    platform::Ref<platform::Object> npccamera;
    platform::OrderedMap<EventPtr, float> PriceCD;
    platform::Ref<platform::Object> heroneedname;
    platform::Ref<platform::InputField> nameinput;
    bool dayover = false;  // The day-over button has been offered today.
    platform::Ref<platform::Toggle> timechange;
    int tutorialstep = 1;
    bool showedzudui = false;
    float opencd = 0.2f;
    bool intavern = false;
    float kasitime = 0;  // The watchdog's timer, and how often it has fired with nothing happening.
    int kasicishu = 0;
    platform::Ref<platform::AudioSource> audio_work, audio_home;
    std::array<std::deque<Outcome>, kQueues> AllautoUI;
    platform::Ref<platform::Object> storeview, DragingXS;

    void enqueue(Queue queue, Outcome outcome) { AllautoUI[queue].push_back(std::move(outcome)); }
    int hasresult() const;

    // Play stands still while any panel holds a pause. A panel holds one at most, from when it shows until
    // it gives it back, hides or is destroyed, whatever hid it: no order of closings can leave a pause
    // behind.
    void pause(platform::Object& holder);
    void goon(platform::Object& holder);
    // Every holder gives back its pause; the time scale is left to the next goon().
    void goonall();
    const std::vector<platform::Ref<platform::Object>>& pauseHolders() const { return holders_; }
    bool holding(const platform::Object& panel) const;
    // Only a holder's pause: for a panel that goes, whether or not it held one. True if it did.
    bool giveBack(platform::Object& holder);
    void changetime(bool value);
    void showgamesetting();
    // The back key, from every screen of a run: it closes what a click could close, the topmost first, and
    // otherwise opens the settings over whatever is shown (panelcontrol_escape.cpp).
    void escape();
    // 0 for the music of work, 1 for that of home.
    void changebgm(int type);
    void closeCminder();
    void openbuyhero();
    // The tutorial overlay (panelcontrol_tutorial.cpp).
    void showjiaoxue(int message);
    void closejiaoxue();
    void closeandshanchu(platform::Object& aaa);
    // 0 reads a step; anything else points at one control.
    void showmask(int type);
    void changeTutitle(const std::string& text);
    static void changetutorialbq(platform::Object& bbq, const GuardEvent& thisbQ);
    platform::Object& showbtnupmask(platform::Object& btns);
    platform::Sequence autoclosemask();
    // A hero at the counter talks about his prices.
    void heropricechat(const HeroPtr& hhero);
    // A hero's page opened from the party panel, which closes.
    void opendetailclosebiandui(const HeroPtr& thishero, partypanel& bbd);
    // The naming panel (panelcontrol_heroes.cpp).
    void changename();
    void cancelname();
    static void SCheroequipicon(const ItemPtr& theeuip, platform::Object& view);
    // An event at the counter, or one that follows another (panelcontrol_panels.cpp).
    void Eventchuli(const EventPtr& eevent);
    // The result screen for an expiry, a lost party, an investigation and a won bounty
    // (panelcontrol_results.cpp).
    void showExpiry(const EventPtr& e);
    void showLoss(const PartyPtr& p);
    void showInvestigation(const PartyPtr& p);
    void showVictory(const PartyPtr& p);
    // Hides every panel of the working day.
    void daystart();
    void closeitemchoose();
    void openitemstore();
    void Closeitemstore();

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void onFixedUpdate() override;

    template <class Record>
    void enqueueFrom(const Message& message, int code, Queue queue);
    void serveNext();
    void serve(Queue queue, const Outcome& outcome);
    void watchdog();
    void testEndOfDay();
    std::vector<platform::Object*> workCards();
    bool tableHoldsTheDay();  // Cards on the board keep the day from ending.
    void offerDayOver();
    void newDay();
    // The notice board's side of the hub (panelcontrol_board.cpp).
    void opentable();
    void boardCard(int eventCode, const Message& message);
    void goHome();
    void showDayResult();
    void showEnding(int n);
    void giveItems(const HeroPtr& hero);
    static Strings itemRow(int id);
    void confirm(const Choiceminder& question);
    void askForName(platform::Object& named);
    // One of the three conversation panels (panelcontrol_talks.cpp).
    void openTalk(int code, const Message& message);
    platform::Sequence showjiaoxueLater(int step);
    void pointAt(platform::Object* control, int hint);
    void stopClickAnywhere();
    void onUpdate() override;
    void onLateUpdate() override;
    void openSettings();
    void resume();
    std::vector<platform::Ref<platform::Object>> holders_;
    platform::SequenceHandle autoclose_;
    int clickAnywhere_ = 0;  // The listener that closes the overlay on any click, while there is one.
    bool tutorialTavernOpen_ = false;  // The tutorial has sent the player to recruit.
};
