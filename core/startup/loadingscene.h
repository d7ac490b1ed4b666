#pragma once

#include "platform/ui/text.h"

// The page between two lives of the main scene.
class loadingscene : public platform::Behaviour {
public:
    platform::Ref<platform::Text> llllt;

    void fields(platform::Fields& f) override { f("llllt", llllt); }

private:
    void onStart() override;
};
