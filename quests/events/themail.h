#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/world/camera.h"

class SingleNPC;

// The mailbox: it summons the postman, files what he brings and shows the mail tip until it is taken.
class themail : public UIBase {
public:
    static inline platform::Ref<themail> Instance;

    bool showing = false;           // A delivery's tip is up and not yet clicked.
    bool ismessageron = false;      // The postman is on his way.
    int daiyusuan = 0;              // The budget of the deliveries not yet clicked.
    std::vector<Strings> notelist;  // Rows of the "note" table waiting for the board.
    std::vector<Strings> chatletlinshi;
    std::vector<int> notelinshi, eventlinshi;  // Ids without a row or record wait here for the next delivery.
    platform::Ref<platform::Object> Canvas;    // The mail tip, over the mailbox.

    // A mail is {"event", id}, {"note", id} or {"note", id, story object, statement}.
    void showtip(const std::vector<Strings>& mail);
    void clicktip();
    void eventbqsc(std::vector<EventPtr>& list, int id);
    // The end of a postman's round, with or without him.
    void handOver(const std::vector<Strings>& bag);
    void mousein();
    void mouseout();

    void Execute(int eventCode, const Message& message) override;
    void onTriggerEnter(platform::Object& other) override;
    void onPointerEnter(const platform::PointerEvent&) override { mousein(); }
    void onPointerExit(const platform::PointerEvent&) override { mouseout(); }

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void mailchuli(SingleNPC& postman);
    void sortMail(const std::vector<Strings>& mail);
    void placeNotes();
    void placeChatLetters();
    void activateEvents();
    void popTip();

    platform::Ref<platform::Camera> camera_;  // Found once: looking it up every frame scans the scene.
};
