#pragma once

#include "core/ground/bus/listeners.h"
#include "heroes/Hero.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// One hero's page: who he is, and today's notes about him. The notes that ask something of the player
// open a dialog whose answers cost money, satisfaction, reputation or stats.
class hero_detail : public UIBase {
public:
    platform::Ref<platform::Text> tname, level, chara, manyi, money;
    platform::Ref<platform::Image> headicon;
    platform::Ref<platform::Object> view, choiceminder, btns;
    HeroPtr nowhero;

    void open(const HeroPtr& hh);
    void closethis();
    void gocheck();

    void startMinder(const std::string& aa);
    void SCbtn(std::function<void()> action, const std::string& des);
    void cancel();
    void scnochoice(const std::string& des);

    void fields(platform::Fields& f) override;

private:
    // A request stays answerable only as long as its row is on the page.
    struct Request {
        HeroPtr hero;
        Hero::Note note;
        platform::Ref<platform::Object> row;
    };

    void onCreate() override;
    platform::Object* row(const std::string& lujing, const std::string& des);
    std::function<void()> requestOf(int type, const Request& request);
    void close(const Request& request);
    void Finish(const Request& request, int n);

    void vacation(const Request& request);
    void hunt(const Request& request);
    void poision(const Request& request);
    void drink(const Request& request);
    void debt(const Request& request);
    void reward(const Request& request);
    void remark(const Request& request);
    void complaint(const Request& request);
};
