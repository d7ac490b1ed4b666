/*
 * Checks how the cast of factions and characters is built from the npc table, how favour changes
 * are announced, and how characters outside the table are made. The tests go through the one
 * factioncontrol instance, which a new Game sets up. Lookups use a faction key and a character
 * key, and changes are observed as messages in the story area.
 */
#include <gtest/gtest.h>

#include "platform/base/random.h"
#include "story/runtime/factioncontrol.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

factioncontrol& cast() { return *factioncontrol::Instance; }

TEST(Factions, TheCastIsBuiltFromTheTableOnceARun) {
    Game game;
    EXPECT_EQ(cast().metfac, (std::map<std::string, int>{{"werewolfsanonymous", 0}}));
    // The first two rows are a blank and the headings, and neither becomes a character. The
    // farmer's key appears twice, and the first row, Hob, is the one kept.
    gamedata::npc = {{},
                     {"faction", "key", "post", "name", "hero", "model"},
                     {"town", "farmer", "Farmer", "Hob", "2;0;1", "F_M&&2"},
                     {"heros", "bran", "Knight", "Bran", "3;0;3", "H_ZS_M&1.1&"},
                     {"town", "baker", "Baker", "Marta", "", "C_F"},
                     {"town", "farmer", "Farmer", "Second Hob", "", ""},
                     {"court", "steward", "Steward"}};
    cast().allfaction.clear();
    cast().scall();
    ASSERT_EQ(cast().allfaction.size(), 2u);
    const faction& town = cast().allfaction.at("town");
    EXPECT_EQ(std::pair(town.name, town.favor), std::pair(std::string("town"), 50));
    const NpcPtr farmer = cast().figure("town", "farmer");
    ASSERT_TRUE(farmer && cast().figure("town", "baker"));
    // The farmer's hero text is dropped although his row has one; Bran, in "heros", keeps his.
    EXPECT_EQ(std::tuple(farmer->name, farmer->location, farmer->post, farmer->favor, farmer->heromiaoshu),
              std::tuple("Hob", "王八城", "Farmer", 50, ""));
    // The empty middle part of "F_M&&2" keeps its place, so the last part stays at index 2.
    EXPECT_EQ(farmer->modledes, (Strings{"F_M", "", "2"}));
    EXPECT_TRUE(farmer->character >= 1 && farmer->character <= 3);
    EXPECT_EQ(cast().figure("heros", "bran")->heromiaoshu, "3;0;3");
    EXPECT_EQ(cast().figure("town", "baker")->modledes, Strings{"C_F"});
}

TEST(Factions, FavourHasNoBoundsAndEveryChangeIsTold) {
    Game game;
    game.startRun();
    game.overhear(AreaCode::story,
                  {StoryEvent::trigger_facfavor, StoryEvent::trigger_npcfavor, StoryEvent::trigger_num1});
    // Favour starts at 50, so this gives -10 and the steward's -200 gives -150. A change of 0 is
    // still announced, while an unknown faction or character sends nothing: seven calls, four
    // messages.
    cast().facfavorchange("court", -60);
    cast().facfavorchange("court", 0);
    cast().npcfavorchange("court", "steward", -200);
    cast().specialchange("court", "steward", 0);
    cast().facfavorchange("nobody", 5);
    cast().npcfavorchange("court", "nobody", 5);
    cast().specialchange("nobody", "steward", 5);
    EXPECT_EQ(game.heard(),
              (Strings{"4:314=court&-10", "4:314=court&-10", "4:313=steward&-150", "4:311=steward&0"}));
}

TEST(Factions, MadeUpCharacters) {
    Game game;
    game.startRun();
    // Fixes the next two draws at the ends of the range. The loop after them checks that 99 stays
    // out of it.
    Random::script({98, 0});
    EXPECT_EQ(factioncontrol::rdnpcname(), "npc98");
    EXPECT_EQ(factioncontrol::rdnpcname(), "npc0");
    for (int i = 0; i < 300; ++i) EXPECT_NE(factioncontrol::rdnpcname(), "npc99");

    faction& side = cast().sczhenying("wood", "The Wood");
    EXPECT_EQ(std::pair(side.name, side.favor), std::pair(std::string("The Wood"), 50));
    const NpcPtr first = factioncontrol::scnpc("npc7", "Elm", "", "C_M&1&2");
    factioncontrol::factionadd(first, "stranger", side);
    // The key "stranger" is already taken in this faction, so the second character does not
    // replace the first.
    factioncontrol::factionadd(factioncontrol::scnpc("npc8", "", "", ""), "stranger", side);
    EXPECT_EQ(cast().figure("wood", "stranger"), first);
    EXPECT_EQ(first->modledes, (Strings{"C_M", "1", "2"}));
    // An empty model text gives a list with one empty string, not an empty list.
    EXPECT_EQ(factioncontrol::scnpc("x", "", "", "")->modledes, Strings{""});
}

}  // namespace
