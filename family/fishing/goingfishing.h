#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/ground/bus/listeners.h"
#include "family/fishing/fishclass.h"
#include "platform/base/containers.h"
#include "platform/time/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The fishing game: cast, wait for a bite, strike, then keep the line's tension in the zone while reeling.
class goingfishing : public UIBase {
public:
    static inline platform::Ref<goingfishing> Instance;

    platform::Ref<platform::Object> fish3dhook, pole_modle, pole_line;
    int yugan = 0;
    float yuganpower = 20;
    int yuer = 0;
    bool ismousedown = false;
    int whichstate = 1;  // 0 too slack, 1 in the zone, 2 too tight.
    std::optional<fishclass> nowfish;
    float dengjibeilv = 1;
    float timetofish = 0;
    float timetoleave = 0, timetoleavemax = 1;
    std::string nowstate;  // "", "prepare", "waiting", "hooking" or "pulling".
    int fishhard = 0;      // 0 calm, 1 fighting back, 2 the zone widening again.
    platform::Ref<platform::Image> leavecircle, hookingslider, fillarea;
    float hardtarget = 30, hardlastposition = 30, hardtargettime = 0, hardtargetmaxtime = 1;
    float hookmaxL = 60;
    float hooknowL = 30;
    std::array<float, 2> hookrange{20, 40};
    float defaulthookspeed = 20;
    platform::Ref<platform::Text> distext, destext;
    platform::Ref<platform::Object> orangearea;
    platform::Ref<platform::Text> yuerdes0, yuerdes1, yuerdes2;
    float pole_changetime = 0.4f;
    // By fish type, in the order first caught: rarities seen (0 to 3), best length, best change, longest.
    platform::OrderedMap<int, std::array<float, 7>> fishcollection;
    int fishnum = 0, fishBnum = 0, fishPnum = 0;
    platform::Ref<platform::Object> fishbutton;

    void Execute(int eventCode, const Message& message) override;

    void preparefishing();
    void poleselection();
    void yuerselection();
    void polegetselected(int lv);
    void yuerselected(int lv);
    void startfishing();
    void hookingfish();
    void stopfighing();
    void hookupdown(bool isup);
    void getpaymoney();
    void getpayfisy();
    void showcollection();
    void closecollection();
    void randomfish();
    void getfish();
    void stoppulling();
    void hooktimesub(float dt);
    void hardretarget(float nowposition);
    void hardrecover();
    static std::string getfishname(int type);
    static std::string getfishrar(int rarity);

    // One frame of reeling, on real time.
    void pulling(float dt);
    // What the fish button does now: it does nothing while a panel of its own is open.
    void fishbuttonclick();

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void waiting(float dt);
    void hooking(float dt, float realdt);
    void fishgone();
    void idle();
    void setbutton(int textId);
    void showpanel(const char* path, bool on);
    void holdpanel(const char* path, bool on);
    void gauge();
    void enterstate(int state);
    void drawzone(float centre);

    platform::Tween bob_, reel_;
    float floatRest_ = 0;
};
