/*
 * Clicks the start of a new game after main story progress was put both in the save store and in
 * memory, and checks that both copies are gone once gameC is active.
 */
#include <gtest/gtest.h>

#include "platform/data/save_store.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

TEST(StoryPlan, ANewRunForgetsTheLastMainStorysProgress) {
    Game game;
    const std::map<int, Strings> progress{{2, {"7", "9"}}};
    SaveStore::save("Mainstoryjindu", progress);
    storycontrol::Instance->mainSlastjindu = progress;
    game.click("mainC/btnview/startnewgame0");
    game.waitUntilActive("gameC", 5.1f);
    EXPECT_TRUE(storycontrol::Instance->mainSlastjindu.empty());
    EXPECT_FALSE(SaveStore::has("Mainstoryjindu"));
}

}  // namespace
