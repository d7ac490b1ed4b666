#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "tests/support/game.h"

// How a scripted keeper runs his tavern and his home.
struct Policy {
    bool paysHunts = true;           // Otherwise every hunt's result is refused.
    bool paysInvestigations = true;  // Otherwise every investigation's result is refused.
    int partySize = 3;               // The most heroes sent on one bounty, the highest first.
    bool sendsParties = true;        // Otherwise every bounty waits on the board until it expires.
    bool feeds = true;               // Otherwise the family never gets its food.
    bool hires = false;              // Takes on every applicant the roster has room for.
    bool seeksBoat = false;          // Drinks with the broker every day and takes his boat when offered.
    bool gambles = false;            // Spends his evenings at the casino's arena, rigging what he can.
    // Above 1: each bounty is posted at the asks of the cheapest heroes strong enough for it, up to this
    // many times the board's price. Otherwise at the board's price.
    float outbids = 1;
    // 0: the last answer of every talk and the first of every note. Else the seed of the answers picked, so
    // that different seeds take different branches.
    unsigned choices = 0;
};

// A keeper who plays the shipped data as it comes: whatever panel is open, he answers it his policy's way,
// whichever order the day's mail, visitors and battles come in. Talks and result screens are his too
// unless a faster keeper (hurryTalks, settleResults) takes them first.
class RunKeeper {
public:
    explicit RunKeeper(Game& game, Policy policy = {})
        : game_(game), policy_(policy), picks_(policy.choices) {}

    // One answer to what is on screen, or nothing if the game needs no one yet.
    std::optional<std::string> serve();
    bool ended() const { return ended_; }
    // What the run showed him that few runs show: a short talk of the story, the sewer's dialogue.
    bool metShortTalk() const { return metShortTalk_; }
    bool metSewer() const { return metSewer_; }

private:
    bool shown(const std::string& path) const;
    std::string click(const std::string& path);
    std::vector<platform::Object*> activeChildren(const std::string& path) const;
    size_t pick(size_t count);

    std::optional<std::string> ending();
    std::optional<std::string> battle();
    std::optional<std::string> talk();
    std::optional<std::string> result();
    std::string dayEnd();
    void press(platform::Object& object);
    void pressAt(platform::Vec2 point);
    std::string home();
    void buyFood();
    void sewer();
    void gamble(const std::string& foodNote);
    void arena();
    void stake(int side);
    std::optional<std::string> post();
    std::string setPrice();
    void drag(platform::Object& from, platform::Object& to);
    std::optional<std::string> agreedCard();
    std::string party();
    bool boatWaits() const;
    bool brokerHasWork() const;
    std::optional<std::string> broker();
    std::optional<std::string> brokerPage();

    Game& game_;
    Policy policy_;
    std::minstd_rand picks_;
    bool ended_ = false;
    bool metShortTalk_ = false, metSewer_ = false;
    int brokerDay_ = 0;  // The last day the broker was visited.
    int brokerSteps_ = 0, brokerVisits_ = 0;
    int hiredDay_ = 0;
    std::vector<platform::Ref<platform::Object>> triedNotes_, sentCards_;
};

// How a whole run went: the ending reached, or what stood on screen when it stopped moving.
struct RunEnd {
    int ending = 0;
    std::string stuck;  // Empty unless the run stood still.
    int day = 0;
    long long richest = 0;                  // The most cash and budget held together before the ending.
    bool shortTalk = false, sewer = false;  // Whether he met them.
    double playedSeconds = 0;               // Of real-clock game time.
};

// From the menu at the highest speed to the ending and back to the menu; or, given `until`, only until
// that holds of the keeper.
RunEnd playWholeRun(Game& game, const Policy& policy,
                    const std::function<bool(const RunKeeper&)>& until = nullptr);
