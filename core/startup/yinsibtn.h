#pragma once

#include "core/startup/LoginScene.h"

// The consent page, shown until the player has agreed once.
class yinsibtn : public platform::Behaviour {
public:
    platform::Ref<platform::Object> yinsi;
    platform::Ref<LoginScene> tttloginScene;

    void ClickAgree();
    static void ClickDisagree();

    void fields(platform::Fields& f) override;

private:
    void onStart() override;
    void goOn();
};
