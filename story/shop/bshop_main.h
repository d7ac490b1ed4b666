/*
 * Two tables turn the numbers of a change message into scene names, one for items and one for
 * groups. An item name must equal the name of a child of its group exactly, or that child stays
 * hidden.
 */
#pragma once

#include <map>

#include "core/ground/bus/listeners.h"

// Switches the town's decorations: of each series only its current item stands.
class bshop_main : public UIBase {
public:
    std::map<int, std::string> cityGO{{1, "tree1_green"}, {2, "tree1_orange"}, {3, "tree2_blue"},
                                      {4, "tree2_pp"},    {5, "banner_red"},   {6, "banner_blue"},
                                      {7, "huapen1"},     {8, "ivy1"},         {9, "ivy2"}};
    std::map<int, std::string> xulielist{
        {1, "tree"}, {2, "lantern"}, {3, "huapen"}, {4, "banner"}, {5, "ivy"}};

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
};
