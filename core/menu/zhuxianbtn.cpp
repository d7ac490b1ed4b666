/*
 * Reads the text id of the "tips" label on each enable, and on getclk() sends the number paired
 * with it as cgready: 1099 sends 14, an id outside the table sends nothing.
 */
#include "core/menu/zhuxianbtn.h"

#include "core/ground/tables/Text_bendihua.h"

REGISTER_BEHAVIOUR(zhuxianbtn);

void zhuxianbtn::onEnable() { endid = object().at<Text_bendihua>("tips").uitextnum; }

void zhuxianbtn::getclk() const {
    static const std::map<int, int> endduizhao{{1095, 31}, {1096, 32}, {1097, 33}, {1098, 34},
                                               {1099, 14}, {1100, 15}, {1101, 16}, {1102, 17},
                                               {1103, 21}, {1104, 22}, {1105, 23}, {1106, 24}};
    if (endduizhao.contains(endid)) Dispatch(AreaCode::UI, UIEvent::cgready, endduizhao.at(endid));
}
