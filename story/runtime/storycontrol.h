#pragma once

#include "core/ground/bus/listeners.h"
#include "story/runtime/story.h"
#include "story/runtime/storygameobject.h"

// The story controller: the run's planned stories, their release, and the services others call on them.
class storycontrol : public StoryBase {
public:
    static inline platform::Ref<storycontrol> Instance;

    std::map<int, std::vector<StoryPtr>> daystory;
    std::vector<int> newst, lastst;  // Today's stories still to be released, by their place in its list.
    float storycd = 0;
    bool isgoon = false;                   // The story just released asks for the next slot at once.
    std::map<int, std::string> metastory;  // Progress across runs.
    std::map<int, Strings> mainSlastjindu;
    bool isGHheropon = false;
    bool isXSheropon = false;  // Heroes will not hear of less than 100 per monster level.
    std::string thisTmainstory;
    std::vector<int> unlockstoryID;
    std::vector<int> storycomplete;  // Main-story statements released since the story line last looked.

    // The main-line endings of each main story.
    static inline const std::map<int, std::vector<int>> storyend{
        {1, {14, 15, 16, 17}}, {2, {24, 21, 22, 23}}, {3, {34, 31, 32, 33}}};

    bool belowGuildRate(const GuardEvent& bounty, int price) const;
    // Ends the run.
    void endchuli(int neirongid);
    // An "end" statement of story `storyid`: records a main-line ending, then ends the run.
    void endStatement(int storyid, const std::string& c);
    // Releases one of today's pending stories.
    void ActiveStory();
    // Plans a story by its id, counting from `day`.
    void idstorypro(const std::string& id, int day);
    std::vector<storygameobject*> running() const;
    StoryPtr npcstoryback(const NpcPtr& aa) const;

    // Open a visitor's, the imp's or a short conversation.
    static void chatchuli(const std::string& id, const Strings& nameid) {
        openTalk(id, nameid, StoryEvent::starttalk);
    }
    static void impchatchuli(const std::string& id, const Strings& nameid) {
        openTalk(id, nameid, StoryEvent::startimptalk);
    }
    static void Schatchuli(const std::string& id, const Strings& nameid) {
        openTalk(id, nameid, StoryEvent::startStalk);
    }

private:
    void onCreate() override;
    void onStart() override;
    void Execute(int eventCode, const Message& message) override;
    platform::Sequence realend(int neirongid);
    platform::Sequence endAfterStatement(int neirongid);
    static void openTalk(const std::string& id, const Strings& nameid, int code);
};
