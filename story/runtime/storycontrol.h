#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/device/audio_source.h"
#include "platform/world/material.h"
#include "story/runtime/story.h"
#include "story/runtime/storygameobject.h"

// The story controller: the run's planned stories, their release, and the services others call on them.
class storycontrol : public StoryBase {
public:
    static inline platform::Ref<storycontrol> Instance;

    std::map<int, std::vector<StoryPtr>> daystory;   // By day, in the order they were planned.
    std::map<std::string, int> storymark, poolmark;  // Column by key, of "storyAll" and "storyPool".
    std::vector<int> newst, lastst;  // Today's stories still to be released, by their place in its list.
    float storycd = 0;
    bool isgoon = false;                    // The story just released asks for the next slot at once.
    std::map<int, std::string> metastory;   // Progress across runs.
    std::vector<std::string> ChongtuStory;  // Small stories the ones drawn so far rule out.
    std::map<int, Strings> mainSlastjindu;
    bool isGHheropon = false;
    bool isXSheropon = false;  // Heroes will not hear of less than 100 per monster level.
    std::string thisTmainstory;
    std::vector<int> unlockstoryID;
    platform::Ref<platform::Material> clouds, moutain;

    // The main-line endings of each main story.
    static inline const std::map<int, std::vector<int>> storyend{
        {1, {14, 15, 16, 17}}, {2, {24, 21, 22, 23}}, {3, {34, 31, 32, 33}}};
    static constexpr std::array daylv{0, 1, 1, 3, 5, 7, 9, 11};

    // The planner. Rows are positions in "storyPool".
    StoryPtr storyproduce(int row) const;
    // Plans the story on `day` plus its first statement's delay; not at all without that statement.
    void getdaydelay(const StoryPtr& st, int day);
    void addstory2(int day, const StoryPtr& st);
    // Moves a running story to its new statement: 99 first among today's, 0 at once, else that many days on.
    void addstory(int getday, const StoryPtr& st);
    bool islvok(int day, int row) const;
    bool islvok(int nowday, const std::vector<int>& Chosenstory, int row) const;
    static int daybacklv(int day);
    bool isnotchongtu(const std::vector<std::string>& chose, int row) const;
    void findstory(const StoryPtr& aa, int eventid);
    // The run's main story, its medium stories, and the small stories around them.
    void XLstorysc();
    void Lstorysc();
    void Mstorysc(int D);
    // Lines up today's release.
    void activatestory(int day);
    void storybiaoji();

    bool belowGuildRate(const GuardEvent& bounty, int price) const;
    // Ends the run.
    void endchuli(int neirongid);
    // An "end" statement of story `storyid`: records a main-line ending, then ends the run.
    void endStatement(int storyid, const std::string& c);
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

    // Release and statements (storycontrol_release.cpp, storycontrol_statements.cpp).
    bool fangdaiclose = false;       // The mortgage is paid: its reminders stop.
    bool ischatletter = false;       // The next chat closes the notice board first.
    std::vector<int> storycomplete;  // Main-story statements released since the story line last looked.
    std::map<int, std::string> Txhunt;
    platform::Ref<platform::AudioSource> audio_shadows;

    // Releases one of today's pending stories.
    void ActiveStory();
    // Plans a story by its id, counting from `day`.
    void idstorypro(const std::string& id, int day);
    storygameobject* storysc(const StoryPtr& a);
    void bangding123(storygameobject& sgg);
    void getbangding(const std::string& slot, storygameobject& sg);
    void storygogogo(std::string type, std::string neirongid, storygameobject* gobject, std::string npccell,
                     HeroPtr hero, std::string storyid, StoryPtr thestory, std::string chufaaward);
    // A story object restored from a save finds its story again by its statement.
    void relink(storygameobject& sg);
    void bugBacktalk(const StoryPtr& thestory, platform::Object& child, const std::string& neirongid,
                     const Strings& nameid);
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    static StoryPtr storyAt(const std::vector<StoryPtr>& list, int position);
    static HeroPtr bindHero(story& tale);
    static NpcPtr statementCharacter(const std::string& npccell);
    static bool isInFaction(const std::string& fmark, const NpcPtr& who);
    void shadows();
    void completeStory(int id, storygameobject& runner);
    platform::Sequence nowTalk(platform::Ref<platform::Object> figure, std::string c, Strings nameid);
    platform::Sequence backTalk(StoryPtr thestory, platform::Ref<platform::Object> figure, std::string c,
                                Strings nameid);
    void onStart() override;
    void Execute(int eventCode, const Message& message) override;
    void planRun();
    void startDay();
    void retireWaitingStories();
    void repairDayFive();
    bool loadMetastory();
    // A "storyPool" cell by its column key; empty when the row or the column is missing.
    const std::string& poolCell(int row, const std::string& key) const;
    std::optional<int> poolNumber(int row, const std::string& key) const;
    platform::Sequence realend(int neirongid);
    platform::Sequence endAfterStatement(int neirongid);
    static void openTalk(const std::string& id, const Strings& nameid, int code);
};
