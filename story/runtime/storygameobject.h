#pragma once

#include "core/ground/bus/listeners.h"

// A running story: a child of the story controller, named after its story's id.
class storygameobject : public StoryBase {
public:
    StoryPtr thisstory;  // Not saved.
    int lastbindday = 0;
    int investid = 0;
    std::array<int, 2> lujing{};
    Strings nowstatement;
    platform::OrderedMap<std::string, Strings> otherstatement;
    bool isnoback = false;
    platform::OrderedMap<std::string, int> bindict;
    platform::OrderedMap<int, Strings> triggerdic;  // The triggers it waits for, by code.

    void circlebind(int sss) { Bind({sss}); }
    void fields(platform::Fields& f) override;
};
