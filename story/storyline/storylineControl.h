#pragma once

#include <map>

#include "core/ground/bus/listeners.h"

// The tree of the run's main story in the tavern: statements reached, the lines between them, and the
// endings reached in any run. It chooses its tree once per scene and only adds to it afterwards.
class storylineControl : public UIBase {
public:
    static constexpr platform::Color kLit = platform::Color::bytes(236, 157, 19);

    std::map<int, platform::Ref<platform::Object>> storypoint;
    // Later statement, then earlier statement, to the line between them.
    std::map<int, std::map<int, platform::Ref<platform::Object>>> storyline;
    bool shown = false;

    void Startshow();
    void showSL(const std::string& storyID);
    void showEnd(int storyid, platform::Object& which);
    void registerstory(platform::Object& ttm);
    void registerpoint(int ID, platform::Object& tm);
    void registerline(int secondId, int firstId, platform::Object& tm);
    void unlockstart();
    void unlockload();
    void unlockpoint(int ID);
    void lightline(int id);

private:
    std::string chooseMainStory() const;
};
