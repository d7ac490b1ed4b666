#pragma once

#include "core/ground/records.h"
#include "platform/base/containers.h"

// The party of one bounty.
struct biandui {
    EventPtr thisxs;
    Heroes herocanyu;  // The first leads.
    platform::OrderedMap<HeroPtr, std::string> heroresult;
    int huafei = 0;  // Its full pay.

    void HresultAdd(const HeroPtr& h, const std::string& des) {
        std::string& lines = heroresult[h];
        lines += lines.empty() ? des : "&" + des;
    }
};
