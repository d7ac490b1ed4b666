/*
 * Maps clip names to SDL_mixer channels. Looping and one-shot playback share start(), which finds
 * the file, loads it into clips_ on first use and picks a free channel. That channel number is the
 * voice that callers pass back to setVolume() and stop().
 */
#include "platform/device/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/data/resources.h"

namespace platform {

Sound::Sound(bool useDevice) {
    if (!useDevice) return;
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open_) {
        Mix_AllocateChannels(32);
    } else {
        Log::fault(std::string("no sound, the game runs silent: ") + SDL_GetError());
    }
}

Sound::~Sound() {
    if (!open_) return;
    // The chunks go first, while the mixer that loaded them is still open.
    for (const auto& [path, chunk] : clips_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Sound::loop(const std::string& clip, float volume) { return start(clip, -1, volume); }
void Sound::playOnce(const std::string& clip, float volume) { start(clip, 0, volume); }

int Sound::start(const std::string& clip, int repeats, float volume) {
    const auto file = Resources::get().locate(clip, {".wav", ".ogg"});
    if (!file) return kNoVoice;
    started_.push_back(clip);
    // The name is already noted by now, so started() fills up without a device too.
    if (!open_) return kNoVoice;

    const auto [entry, added] = clips_.try_emplace(clip);
    if (added) entry->second = Mix_LoadWAV(file->c_str());
    // A failed load stays in the map as null, so the file is not read again.
    if (!entry->second) Log::fault("cannot read the clip " + file->string());
    // The volume goes first, or a muted clip would be heard for a moment.
    const int voice = entry->second ? Mix_GroupAvailable(-1) : kNoVoice;
    setVolume(voice, volume);
    return voice == kNoVoice ? kNoVoice : Mix_PlayChannel(voice, entry->second, repeats);
}

void Sound::setVolume(int voice, float volume) {
    if (voice != kNoVoice) Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// SDL_mixer takes channel -1 to mean all channels, so an unchecked kNoVoice would halt every
// sound.
void Sound::stop(int voice) {
    if (voice != kNoVoice) Mix_HaltChannel(voice);
}

}  // namespace platform
