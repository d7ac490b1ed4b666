#pragma once

#include "core/ground/bus/listeners.h"

// The dialogue resolver: turns the opening of a conversation, or an answer key, into the next dialogue row,
// and knows who is talking, and about what.
class Diacontrol : public StoryBase {
public:
    static inline platform::Ref<Diacontrol> Instance;
    static inline const std::string kOpeningKey = "100";

    Strings normaltalk;  // The chat-dialogue row of the open conversation; written by the story side.
    Strings storynameid{"", ""};
    platform::Ref<platform::Object> nowtalkpeaple;
    bool isgannaopen = false;  // The story opens another panel as soon as this one ends.

    // The dialogue row that answer key `ku` leads to.
    Strings analysisnormaltalkku(const std::string& ku) const;
    // Whether `zhi` compares to `gdzhi` by `fuhao`, both integer texts.
    static bool panding(const std::string& fuhao, const std::string& gdzhi, const std::string& zhi);
    // A copy of the dialogue row of this id, if there is one.
    static std::optional<Strings> gettalk(int a);

    // Ends a conversation that cannot be shown as if it had been held: the speaker goes and play resumes.
    void skipTalk();

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override { Instance = this; }
    void onStart() override;
};
