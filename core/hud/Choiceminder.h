#pragma once

#include <functional>
#include <string>

// A yes/no question for the player, and what happens on yes.
struct Choiceminder {
    std::string thestring;
    std::function<void()> theaction;
};
