#pragma once

#include "core/ground/bus/listeners.h"

// The event scheduler: the day's events, their release as mail, and their timers.
class Eventcontrol : public EventBase {
public:
    static inline platform::Ref<Eventcontrol> Instance;

    int eventnum = 0, sreventnum = 0,
        invetnum = 0;  // Hunts, special hunts and investigations still to come today.
    std::vector<EventPtr> eventlist, event2list, invetlist;  // The same, made and waiting to be mailed.
    std::vector<PartyPtr> eventgo;                           // The parties that are out.
    std::vector<EventPtr> jinjielist;                        // Each stage's advance.
    int jieduan = 0, jinjienum = 0;
    std::map<int, int> numdic{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};  // Each stage's strength.
    bool nojj = false;  // No stage advance is under way.
    bool istest = false;
    float eventcd = 0;
    std::vector<int> Todaycity;
    std::map<int, std::vector<int>> citygoods;

    void producejinjie();
    // The stage that a monster level belongs to.
    static int getjd(int lv);
    static void realdie(const HeroPtr& xx);
    static std::string backeventname(const GuardEvent& eevent);

private:
    void onCreate() override { Instance = this; }
    void onUpdate() override;
};
