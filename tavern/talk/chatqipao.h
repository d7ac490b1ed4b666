#pragma once

#include <functional>

#include "core/ground/bus/listeners.h"
#include "platform/ui/scroll_view.h"

// The conversation view of the HUD's "chat" panel: plays dialogue rows as speech bubbles, runs their
// outcomes and automatic actions, and offers their answers (chatqipao_buttons.cpp), the hero price talk
// among them. The short view (chatqipaoS) is a reduced copy that overrides the hooks below.
class chatqipao : public UIBase {
public:
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kViewHeight = 560, kSheetWidth = 820;  // The sheet at rest; it scrolls from 560.
    static constexpr int kPerPage = 4;

    Strings qptalks;
    int qpindex = 3;
    bool isqipaook = false;
    float timecd = 0, timemax = kFirstWait;
    bool speedup = false;
    bool iscloseHview = false;
    Strings storynameid{"", ""};
    HeroPtr talkinghero;
    EventPtr thisdc;
    EventPtr talkingevent;
    std::vector<platform::Ref<platform::Object>> btnlist;
    int btnnum = 0;
    bool islastchoice = false;
    bool nonstalk = true;
    std::map<std::string, std::function<void()>> dicff;
    float paperheight = 0;
    bool isdraging = false;
    platform::Ref<platform::Object> SppupGO, imp, hview, paper;
    platform::Ref<platform::ScrollView> sr;

    // The wait after a line of this many UTF-16 units.
    virtual float lineWait(int units) const;
    static int utf16Length(const std::string& text);

    void Gospeed();
    void realcloseall();
    void realclosepart1();
    void closeAll();
    void closePart();
    void qipaoswich(int a, std::string des);
    void tishiqp(const std::string& a);

    // Buttons and the price talk (chatqipao_buttons.cpp).
    void btnsc(const Strings& linshi);
    void desbtn();
    void show4btn();
    void zhenglibtn(int a);
    void askPrice();
    // The bounty itself rather than its place on the board, which may change before the press.
    void askEventprice(const EventPtr& a);
    void heroPdownTalk();
    void heroPchoice(int type, platform::Object& btn);
    void heroPpanding(int jl, int winid, int loseid, platform::Object& btn);
    // The chance in percent that argument `type` talks this hero down.
    static int argumentChance(int type, const Hero& hero);

    void Execute(int eventCode, const Message& message) override;
    void fields(platform::Fields& f) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    // Where the two views differ.
    virtual void frameExtras();
    virtual bool hasSkip() const { return true; }
    virtual bool lineSound() const { return true; }
    virtual std::string bubbleTemplate(int speaker) const;
    virtual void placeBubble(platform::Object& bubble, int speaker);
    virtual void closeHeadView();
    virtual void heroworkout();
    virtual void autoEnd();
    virtual void autoConfirm();
    virtual bool takesButton(const std::string& kind, size_t fields) const;
    virtual void fillActions();

    // Releases the figure at the counter. He counts as a hero by his hero part, or else by his purpose.
    void releaseSpeaker(bool byHeroPart, bool endsTalking, bool recheckBoard);
    void playFixedRow(int id, const std::function<void(Strings&)>& fill = {});
    void clearSheet();
    void putAway();
    void scbtn();
    void runOutcome(const std::string& keyword);
    platform::Object* makeButton(const std::string& label, std::function<void(platform::Object&)> press);
    void afterButton();
    void answer(const std::string& key);

private:
    platform::Vec2 home_;  // Where the panel comes to rest.

    void acceptRow(Strings row);
    void showNextLine();
    void resizeSheetFor(platform::Object& bubble);
    platform::Sequence priceLines(std::vector<Strings> lines);
};
