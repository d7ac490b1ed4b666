#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/device/audio_source.h"

// Plays the music and the three short sounds, and holds the volume.
class MainAudio : public AudioBase {
public:
    platform::Ref<platform::AudioSource> BGM, audiosource;
    std::string bgm1, bgm2, bgm3, bgm4, AC_Closedoor, AC_chat, AC_bell;
    float ttvolume = 1;
    bool vvchanged = false;  // And not yet saved.

    void changevolume(float volume);
    // For whoever closes a settings page.
    void saveVolume();

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
};
