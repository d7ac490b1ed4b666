#pragma once

#include "core/ground/records.h"
#include "platform/draw/texture.h"

// A story character.
struct npc {
    std::string name;
    int favor = 0;
    int character = 0;
    std::string location;
    bool instory = false;
    Strings modledes{"", ""};  // Model key, size, age.
    platform::Sprite heatex, bodtex;
    int specialnum1 = 0;
    std::string post;         // His title.
    std::string heromiaoshu;  // "level;occupation;character[;experience]", if he can become a hero.
    int type = 0;
    std::string purpose;  // Why he comes to the counter: "chat", "invest", "heroasnpc" or "herochat".
    EventPtr thisevent;
    std::string chatid;
    Strings storynameid;

    npc() = default;
    npc(std::string name, std::string location, std::string post, const std::string& modeldes);
    npc(const npc&) = delete;

    void fields(platform::Fields& f);
};
