/*
 * Plays music and short sounds in answer to audio events and sets the volume of four sources.
 * onCreate binds the events and finds the object's own source, which Execute uses for the short
 * sounds, while music goes through BGM. A new volume is heard at once but only marked as unsaved
 * until saveVolume is called.
 */
#include "core/MainAudio.h"

#include "core/day/daycontrol.h"
#include "platform/data/save_store.h"

using namespace platform;

REGISTER_BEHAVIOUR(MainAudio);

void MainAudio::fields(Fields& f) {
    f("BGM", BGM);
    f("bgm1", bgm1);
    f("bgm2", bgm2);
    f("bgm3", bgm3);
    f("bgm4", bgm4);
    f("AC_Closedoor", AC_Closedoor);
    f("AC_chat", AC_chat);
    f("AC_bell", AC_bell);
}

void MainAudio::onCreate() {
    Bind({AudioEvent::Change_Maudio, AudioEvent::audio_closedoor, AudioEvent::audio_chatbtn,
          AudioEvent::audio_bell});
    audiosource = &object().require<AudioSource>();
}

void MainAudio::Execute(int eventCode, const Message& message) {
    if (eventCode != AudioEvent::Change_Maudio) {
        // Muting stops only the short sounds; a change of music still goes through.
        if (daycontrol::Instance->ismute) return;
        audiosource->playOnce(eventCode == AudioEvent::audio_closedoor ? AC_Closedoor
                              : eventCode == AudioEvent::audio_chatbtn ? AC_chat
                                                                       : AC_bell);
    } else if (const int* music = message.as<int>(eventCode)) {
        // 300 to 303 select bgm1 to bgm4, so 302 gives index 2, which is bgm3. Any other number
        // keeps the current clip and just plays it.
        if (*music >= 300 && *music <= 303) BGM->clip = std::array{bgm1, bgm2, bgm3, bgm4}[*music - 300];
        BGM->play();
    }
}

void MainAudio::changevolume(float volume) {
    // Stores the new volume and compares the old one in one step; an unchanged value touches no
    // source and leaves nothing to save.
    if (std::exchange(ttvolume, volume) == volume) return;
    vvchanged = true;
    for (const char* source : {".", "family", "work", "shadow"})
        object().at<AudioSource>(source).volume = volume;
}

void MainAudio::saveVolume() {
    // Clears the mark while testing it, so a second call without a new change writes nothing.
    if (std::exchange(vvchanged, false)) SaveStore::save("ttvolume", ttvolume);
}
