#pragma once

#include "core/ground/bus/listeners.h"

// The dialogue resolver: who is talking, and about what.
class Diacontrol : public StoryBase {
public:
    static inline platform::Ref<Diacontrol> Instance;

    Strings normaltalk, storynameid;
    platform::Ref<platform::Object> nowtalkpeaple;

    // Ends a conversation that cannot be shown as if it had been held: the speaker goes and play resumes.
    void skipTalk();

private:
    void onCreate() override { Instance = this; }
};
