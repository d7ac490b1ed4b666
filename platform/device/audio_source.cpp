#include "platform/device/audio_source.h"

namespace platform {

REGISTER_BEHAVIOUR(AudioSource);

void AudioSource::fields(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("mute", mute);
    f("playWhenEnabled", playWhenEnabled);
}

void AudioSource::onEnable() {
    if (playWhenEnabled) play();
}

// It starts silent and is turned up after the frame, once the saved settings have had their say.
void AudioSource::play() {
    stop();
    playing_ = running() && !clip.empty();
    if (playing_) voice_ = Sound::get().loop(clip, 0);
}

void AudioSource::stop() {
    Sound::get().stop(std::exchange(voice_, Sound::kNoVoice));
    playing_ = false;
}

void AudioSource::playOnce(const std::string& effect) {
    if (running()) Sound::get().playOnce(effect, loudness());
}

}  // namespace platform
