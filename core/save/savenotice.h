#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "platform/data/save_store.h"
#include "platform/scene/behaviour.h"

// Tells the player, above everything else and until he has read it, that a save file is in trouble.
class savenotice : public platform::Behaviour {
public:
    static inline platform::Ref<savenotice> Instance;

    // With the text for a file set aside, and the one for a file whose backup took its place.
    void unreadable(std::pair<int, int> textIds, const platform::SaveStore::SetAside& file);

private:
    void onCreate() override;
    void onUpdate() override;

    std::deque<std::string> waiting_;
};
