#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/ui/image.h"
#include "platform/ui/look.h"

// The full-screen looks of the day's turns: going home, the black screen over leaving home and its fade
// back into the tavern, and the game-over look. Real time unless said otherwise, so pauses leave them be.
class postcontrol : public UIBase {
public:
    static inline platform::Ref<postcontrol> Instance;

    platform::Ref<platform::Look> gameoverV, homeV;
    platform::Ref<platform::Image> heiping;  // Its first child covers the home screen as it is left.

    void gameovershow();
    void gameoverclose();
    void gohome();
    void leavehome1();
    // After the save: play resumes, and the next day starts as the black screen fades.
    void leavehome2();
    platform::Sequence unshowheiping();
    void quxiaoheip();

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    platform::Object* overlay() const;
};
