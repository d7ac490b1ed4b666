#pragma once

#include "core/ground/bus/listeners.h"

class SingleNPC;

// The mailbox: it summons the postman and keeps what he brings.
class themail : public UIBase {
public:
    static inline platform::Ref<themail> Instance;

    bool ismessageron = false;  // The postman is on his way.
    // A mail is {"event", id} or {"note", id, ...}.
    std::vector<Strings> delivered;

    void showtip(const std::vector<Strings>& list);
    // The end of a postman's round.
    void handOver(const std::vector<Strings>& bag);

    void Execute(int eventCode, const Message& message) override;
    void onTriggerEnter(platform::Object& other) override;

private:
    void onCreate() override;
    void mailchuli(SingleNPC& postman);
};
