#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

// The settings page. Everything acts at once but the language, which waits for the page to close.
class mainsetting : public UIBase {
public:
    platform::Ref<platform::Dropdown> huamianchange, Languagechange, fenbianlv;
    platform::Ref<platform::Toggle> musicon, isfullscreen, jiaochengon;
    platform::Ref<platform::Slider> musicvolume;
    platform::Ref<platform::Text> jiaochengT;
    platform::Ref<platform::Object> bgm;

    // Applies the saved graphics level, mute and volume, and shows them. The page need not be open.
    void restore();
    // Once, when the game starts.
    static void restoreWindow();

    static void changehuamian(int num);   // 0 high, 1 low.
    static void changeLanguage(int num);  // 0 Chinese, 1 English.
    void closemusic(bool value);          // True is music on.
    void changemusicvolume(float value);
    void changeJc(bool value);
    static void changefullscreen(bool value);
    static void changefbl_F(int num) { setResolution(num, true); }
    static void changefbl_W(int num) { setResolution(num, false); }
    static void copypath();

    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    static void setResolution(int num, bool fullScreen);
};
