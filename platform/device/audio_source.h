#pragma once

#include "platform/device/sound.h"
#include "platform/scene/behaviour.h"

namespace platform {

// Loops one clip while its object is active, and plays one-shots on top.
class AudioSource : public Behaviour {
public:
    std::string clip;
    float volume = 1;
    bool mute = false;
    bool playWhenEnabled = true;

    void play();  // From the start.
    void stop();
    void playOnce(const std::string& effect);
    bool playing() const { return playing_; }

    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onLateUpdate() override { Sound::get().setVolume(voice_, loudness()); }
    float loudness() const { return mute ? 0 : volume; }

    int voice_ = Sound::kNoVoice;
    bool playing_ = false;
};

}  // namespace platform
