#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/service.h"

struct Mix_Chunk;

namespace platform {

// Plays clips (OGG or WAV resources). Without a device it stays silent but keeps the same books.
class Sound : public Service<Sound> {
public:
    static constexpr int kNoVoice = -1;

    explicit Sound(bool useDevice);
    ~Sound();

    int loop(const std::string& clip, float volume);
    void playOnce(const std::string& clip, float volume);
    void setVolume(int voice, float volume);
    void stop(int voice);

    // Everything started so far, for tests.
    const std::vector<std::string>& started() const { return started_; }

private:
    int start(const std::string& clip, int repeats, float volume);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> clips_;
    std::vector<std::string> started_;
};

}  // namespace platform
