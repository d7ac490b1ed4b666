#pragma once

#include "core/ground/bus/listeners.h"
#include "story/runtime/faction.h"

// The run's factions and characters.
class factioncontrol : public StoryBase {
public:
    static inline platform::Ref<factioncontrol> Instance;

    std::map<std::string, faction> allfaction;
    NpcPtr nownpc;                      // The character being talked to.
    std::map<std::string, int> metfac;  // 1 once a faction has been talked to.

    // Builds the cast from the character table.
    void scall();
    faction& sczhenying(const std::string& mark, const std::string& name);
    static NpcPtr scnpc(const std::string& name, const std::string& location, const std::string& post,
                        const std::string& modeldes);
    // A key the faction holds already keeps its character.
    static void factionadd(const NpcPtr& nn, const std::string& mark, faction& ff);
    // A name for a character the stories make up; two may get the same one.
    static std::string rdnpcname();
    NpcPtr figure(const std::string& fmark, const std::string& nmark);
    NpcPtr postman() { return figure("postoffice", "postman"); }

    // Each tells the stories, and does nothing for an unknown faction or character.
    void facfavorchange(const std::string& fmark, int value);
    void npcfavorchange(const std::string& fmark, const std::string& nmark, int value);
    void specialchange(const std::string& fmark, const std::string& nmark, int value);

private:
    void onCreate() override;
};
