#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/base/color.h"
#include "quests/party/biandui.h"

// The party panel: chooses heroes among those who agreed a price for one bounty and sends them out.
// What it sends is a copy of its party record; the panel stays and serves the next bounty.
class partypanel : public UIBase {
public:
    static inline platform::Ref<partypanel> Instance;

    biandui party;
    int numh = 0, alllv = 0;
    float Fhuafei = 0;

    void open(const EventPtr& e);
    int getheronum() const;
    void kaishi();
    void yincang();
    void impyuce();
    void DestroytheEvent();
    void Execute(int eventCode, const Message& message) override;

    // To the nearest coin, halves to the even neighbour.
    static int rounded(float share);

private:
    void onCreate() override;
    void select(platform::Object& card);
    void deselect(platform::Object& card);
    void costLine(bool adding);
    void gengxinchance();
    void gengxinchance(const GuardEvent& E, const Heroes& hlist);
    void gengxin();
    void yichuhero();
    void slot(int index, bool filled);
    void slideIn();
    void tutorial(const GuardEvent& e);
    void wireReprice(const EventPtr& e);
    static platform::Color kindColour(int type);
    void heroCards(const GuardEvent& e);
    void talkLines(const GuardEvent& e);
    void mainAction(bool send);
};
