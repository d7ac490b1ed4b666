#pragma once

#include "heroes/Hero.h"

// One planned story.
struct story {
    int id = 0;
    std::string titile, lv;
    std::string start;  // Its first statement.
    std::string horde;
    std::string heromark;  // Its hero's key among the "heros", if it has one.
    HeroPtr storyhero;
    int type = 0;
    Strings noewstatement{"000"};
    HeroPtr lastdchero;

    story() = default;
    explicit story(const Strings& row);
    story(const story&) = delete;

    void fields(platform::Fields& f);
};
