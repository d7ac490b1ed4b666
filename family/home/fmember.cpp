/*
 * Keeps a family member's card in step with the member's state. A ZTgengxin event carries a
 * member, and the card redraws itself only if that is the very object it holds in thismb. Needs of
 * 60 or less become words, spread over four labels.
 */
#include "family/home/fmember.h"

#include "core/ground/gamedata.h"

using namespace platform;

REGISTER_BEHAVIOUR(fmember);

void fmember::fields(Fields& f) {
    f("post", post);
    f("zt0", zt0);
    f("zt1", zt1);
    f("zt2", zt2);
    f("zt3", zt3);
}

void fmember::Execute(int eventCode, const Message& message) {
    if (eventCode != FamilyEvent::ZTgengxin || !thismb || !message.holds<MemberPtr>()) return;
    const MemberPtr* member = message.as<MemberPtr>(eventCode);
    if (member && *member == thismb) gengxinall(*thismb);
}

void fmember::gengxinall(const FamilyMB& fm) {
    if (post) post->text = fm.post;
    gengxinZT(fm);
}

void fmember::gengxinZT(const FamilyMB& fm) {
    std::vector<std::string> words;
    for (const auto& [key, need] : {std::pair("hungry", fm.hungry), {"health", fm.health}, {"mood", fm.mood}})
        if (need <= 60) words.push_back(wzxs(key, need));
    std::array<std::string, 4> shown;
    // A single text, the one for no low need included, goes to zt0. Two or three start at zt1 and
    // leave zt0 blank: hungry 20 and mood 50 fill zt1 and zt2.
    if (words.empty())
        shown[0] = gamedata::getuitext(1487);
    else if (words.size() == 1)
        shown[0] = words[0];
    else
        for (size_t i = 0; i < words.size(); ++i) shown[i + 1] = words[i];
    const std::array labels{zt0, zt1, zt2, zt3};
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->text = shown[i];
}

std::string fmember::wzxs(const std::string& shu, int zhi) {
    int strong = 0;
    if (shu == "hungry")
        strong = 1488;
    else if (shu == "health")
        strong = 1490;
    else if (shu == "mood")
        strong = 1492;
    else
        return "";
    // Each need has two neighbouring texts: 30 and below takes the first, 31 to 60 the second.
    return gamedata::getuitext(zhi <= 30 ? strong : strong + 1);
}
