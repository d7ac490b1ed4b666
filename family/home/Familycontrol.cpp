#include "family/home/Familycontrol.h"

#include "core/ground/gamedata.h"

REGISTER_BEHAVIOUR(Familycontrol);

std::string Familycontrol::getGoodsname(const std::vector<int>& goods) {
    std::string names;
    for (int id : goods) names += (names.empty() ? "" : " ") + gamedata::getuitext(id + 65);
    return names;
}
