#pragma once

#include "core/ground/records.h"
#include "platform/base/containers.h"

// The party of one bounty.
struct biandui {
    EventPtr thisxs;
    Heroes herocanyu;  // The first leads.
    platform::OrderedMap<HeroPtr, std::string> heroresult;
    int huafei = 0;      // Its full pay.
    int huafeisome = 0;  // Its part pay, which nothing offers yet.
    int alllv = 0;       // Its heroes' levels when it set out.
    bool isautofight = false;

    void HresultAdd(const HeroPtr& h, const std::string& des) {
        std::string& lines = heroresult[h];
        lines += lines.empty() ? des : "&" + des;
    }
};
