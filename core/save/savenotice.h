#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "platform/scene/behaviour.h"

// Tells the player, above everything else and until he has read it, that a save file is in trouble.
class savenotice : public platform::Behaviour {
public:
    static inline platform::Ref<savenotice> Instance;

    void unreadable(int textId, const std::filesystem::path& keptAs);

private:
    void onCreate() override;
    void onUpdate() override;

    std::deque<std::string> waiting_;
};
