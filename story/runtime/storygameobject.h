#pragma once

#include "core/ground/bus/listeners.h"

// A running story: a child of the story controller, named after its story's id. Replies to what its
// statements handed out move it from statement to statement; its triggers wait for a value to change.
class storygameobject : public StoryBase {
public:
    // The reply keys and the codes that carry them.
    static const std::vector<std::pair<std::string, int>> kReplyKeys;
    static const std::vector<int> kTriggerCodes;

    StoryPtr thisstory;  // Not saved: the release links it again.
    int lastbindday = 0;
    int investid = 0;
    std::array<int, 2> lujing{};
    Strings nowstatement;
    platform::OrderedMap<std::string, Strings> otherstatement;  // Running beside the current one, by id.
    bool isnoback = false;
    platform::OrderedMap<std::string, int> bindict;
    platform::OrderedMap<int, Strings> triggerdic;  // The triggers it waits for, by code.

    // {this object's name, statement id}: what a reply to that statement carries.
    Strings nameid(const std::string& statement) const;
    void bindst(const std::string& code);
    void circlebind(int sss);
    void bindtrigger(const std::string& code, int type, const Strings& sgnameid);
    void canshupanding(const std::string& cs, const std::string& zx, const std::string& trvalue,
                       const Strings& sgnameid);
    void triggerpanding(const std::string& neirong, int sevent);
    void backpanduan(const Strings& back, const std::string& neirong);
    void nextmove(const std::string& back, const Strings& statement);
    void dothenext(const std::string& type, const std::string& id);
    void storygogo(const std::string& type, const std::string& id);
    static bool isopentable(const std::string& aa);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

private:
    void onCreate() override;
    void keepTrigger(int code, const std::string& subject, const std::string& cs, const std::string& zx);
    void runOutcome(const std::string& zx);
    bool linked();
};
