/*
 * Connects the controls of the settings page to the window, sky, audio and language. Handlers are
 * attached in onCreate; onStart then converts an old saved flag and calls restore, which applies
 * the saved values and can be called again on later menu visits. Since some of this state also
 * changes elsewhere, onUpdate copies it back into the controls without setting off their handlers.
 * Window mode and size are restored separately, by restoreWindow.
 */
#include "core/menu/mainsetting.h"

#include "core/MainAudio.h"
#include "core/day/daycontrol.h"
#include "core/ground/gamedata.h"
#include "core/save/savecontrol.h"
#include "core/sky/skymastercontrol.h"
#include "platform/data/save_store.h"
#include "platform/device/window.h"
#include "platform/ui/button.h"

using namespace platform;

REGISTER_BEHAVIOUR(mainsetting);

namespace {

// The position in this table is both the option's number in the list and the value saved as
// "fenbianlv". Reordering it, or inserting anywhere but at the end, would change what existing
// saves mean.
constexpr std::pair<int, int> kResolutions[] = {{2560, 1440}, {1920, 1080}, {1600, 900},  {1366, 768},
                                                {1280, 720},  {3840, 2160}, {2560, 1600}, {1920, 1200}};

// Returns false and leaves the window alone for a number outside the table, so the callers can
// fall back or skip saving.
bool applyResolution(int num, bool fullScreen) {
    if (num < 0 || num >= count(kResolutions)) return false;
    Window::get().setResolution(kResolutions[num].first, kResolutions[num].second, fullScreen);
    return true;
}

}  // namespace

void mainsetting::fields(Fields& f) {
    f("huamianchange", huamianchange);
    f("Languagechange", Languagechange);
    f("musicon", musicon);
    f("musicvolume", musicvolume);
    f("isfullscreen", isfullscreen);
    f("fenbianlv", fenbianlv);
    f("jiaochengon", jiaochengon);
    f("jiaochengT", jiaochengT);
    f("bgm", bgm);
}

void mainsetting::onCreate() {
    fenbianlv->onChange.add(
        [](int num) { Window::get().fullScreen() ? changefbl_F(num) : changefbl_W(num); });
    isfullscreen->onChange.add(changefullscreen);
    jiaochengon->onChange.add([this](bool on) { changeJc(on); });
    musicon->onChange.add([this](bool on) { closemusic(on); });
    musicvolume->onChange.add([this](float volume) { changemusicvolume(volume); });
    huamianchange->onChange.add(changehuamian);
    Languagechange->onChange.add(changeLanguage);
    object().at<Button>("scroll/view/copypath").onClick.add(copypath);

    huamianchange->options = {gamedata::getuitext(9003), gamedata::getuitext(9004)};
    for (const auto& [width, height] : kResolutions)
        fenbianlv->options.push_back(std::to_string(width) + " × " + std::to_string(height));
}

void mainsetting::onStart() {
    if (savecontrol::Instance->Savefile->has("tutorial_dayover")) {
        jiaochengon->object().setActive(true);
        // Should this set off changeJc, nothing happens, because that returns at once on false.
        jiaochengon->set(false);
        jiaochengT->text = gamedata::getuitext(9006);
    }
    // Older versions kept the graphics level as a flag.
    if (bool high = true; SaveStore::loadIfPresent("huamian", high)) {
        // The new scale runs the other way: true becomes 0 and false becomes 1. The old key is
        // then removed, or it would replace any later choice at the next start.
        SaveStore::save("huamian1", high ? 0 : 1);
        SaveStore::remove("huamian");
    }
    restore();
}

// These also change without the page.
void mainsetting::onUpdate() {
    // Languages count from 1 and list entries from 0, so language 2 selects entry 1.
    Languagechange->setSilently(gamedata::nowlanguage - 1);
    const Window& window = Window::get();
    isfullscreen->setSilently(window.fullScreen());
    const auto current =
        std::ranges::find(kResolutions, std::pair(window.rect().width(), window.rect().height()));
    // A window of 1600 by 900 selects entry 2. Full screen, or a size not in the table, leaves the
    // selection as it is.
    if (!window.fullScreen() && current != std::end(kResolutions))
        fenbianlv->setSilently(static_cast<int>(current - kResolutions));
}

void mainsetting::restore() {
    // Stays 0, the high level, when nothing is saved.
    int level = 0;
    SaveStore::loadIfPresent("huamian1", level, {0, 1});
    // Called directly because the silent update of the control below does not run its handler.
    changehuamian(level);
    huamianchange->setSilently(level);

    bool& mute = daycontrol::Instance->ismute;
    SaveStore::loadIfPresent("ismute", mute);
    bgm->setActive(!mute);
    musicon->setSilently(!mute);

    if (float volume = 1; SaveStore::loadIfPresent("ttvolume", volume, {0, 1})) {
        changemusicvolume(volume);
        musicvolume->set(volume);
    }
}

void mainsetting::changehuamian(int num) {
    if (num != 0 && num != 1) return;
    const bool high = num == 0;
    skymastercontrol::instance->closeAllsky(high);
    skymastercontrol::instance->closesky(false);
    Window::get().qualityLevel = high ? 3 : 2;
    Window::get().targetFrameRate = high ? 60 : 30;
    // Every visit of the menu comes here; a needless write would also cost the file its older backup.
    if (int saved = 0; !SaveStore::loadIfPresent("huamian1", saved, {0, 1}) || saved != num)
        SaveStore::save("huamian1", num);
}

void mainsetting::changeLanguage(int num) {
    // Choosing the current language has to stop here, or the toggle below would record a change
    // that did not happen.
    if ((num != 0 && num != 1) || gamedata::nowlanguage == num + 1) return;
    gamedata::nowlanguage = num + 1;
    savecontrol::Instance->isLanguagechange ^= true;  // There are two, so a second change undoes the first.
}

void mainsetting::closemusic(bool value) {
    // The control says whether sound is on, while ismute and the saved value say the opposite.
    daycontrol::Instance->ismute = !value;
    bgm->setActive(value);
    SaveStore::save("ismute", !value);
}

void mainsetting::changemusicvolume(float value) { bgm->require<MainAudio>().changevolume(value); }

// Works in one direction: switching on forgets the hints already seen, switching off does nothing.
// The list includes tutorial_dayover, the key onStart tests, so the switch stays hidden until that
// key exists again.
void mainsetting::changeJc(bool value) {
    if (!value) return;
    for (const char* hint :
         {"zudui", "mail", "zf", "dc", "sr", "jj", "clkhero", "dayover", "baojia", "paiqian"}) {
        savecontrol::Instance->Savefile->remove(std::string("tutorial_") + hint);
    }
    jiaochengT->text = gamedata::getuitext(9036);
    jiaochengon->object().setActive(false);
}

void mainsetting::restoreWindow() {
    // -1 stands for no saved choice. It fails in applyResolution, as does a number past the table
    // such as 8, and then just the full-screen mode is applied.
    int num = -1;
    bool fullScreen = false;
    SaveStore::loadIfPresent("fenbianlv", num, {-1, 1000});
    SaveStore::loadIfPresent("isfullscreen", fullScreen);
    if (!applyResolution(num, fullScreen)) Window::get().setFullScreen(fullScreen);
}

void mainsetting::changefullscreen(bool value) {
    Window::get().setFullScreen(value);
    SaveStore::save("isfullscreen", value);
}

void mainsetting::setResolution(int num, bool fullScreen) {
    // A number outside the table is not saved, so the last valid choice remains.
    if (applyResolution(num, fullScreen)) SaveStore::save("fenbianlv", num);
}

void mainsetting::copypath() {
    Window::get().setClipboard(SaveStore::get().folder().lexically_normal().string());
    // mainpage::Execute shows the string sent with this event as a notice, which tells the player
    // that the copy was made.
    Dispatch(AreaCode::UI, UIEvent::cgnotready, gamedata::getuitext(1142));
}
