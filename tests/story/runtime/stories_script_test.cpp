/*
 * Plays scripted sessions of the main story with fixed seeds, then reads the story's runner and
 * checks that nothing was logged as a fault.
 */
#include <gtest/gtest.h>

#include "platform/data/files.h"
#include "story/runtime/statements.h"
#include "story/runtime/storycontrol.h"
#include "tests/support/game.h"

using namespace platform;

namespace {

TEST(StoryScript, TheMainStorysFirstVisitorIsAnsweredAndTheStoryWaitsForItsNextStatement) {
    Game game({.seed = 6});
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/main_story_first_visitor.txt"));
    storycontrol& stories = *storycontrol::Instance;
    // The checks below are about main story 3, so a seed that drew another would make them
    // meaningless.
    ASSERT_EQ(stories.thisTmainstory, "3");
    // Stays null when no runner bears the name 3, and the ASSERT below then stops the test before
    // main is dereferenced.
    const StoryPtr main = stories.running().empty() ? nullptr : [&] {
        for (storygameobject* runner : stories.running())
            if (runner->object().name == "3") return runner->thisstory;
        return StoryPtr{};
    }();
    ASSERT_TRUE(main);
    EXPECT_EQ(stcell(main->noewstatement, "id"), "3020");
    EXPECT_TRUE(contains(stories.daystory[2], main));
    EXPECT_EQ(Log::faults(), Strings{});
}

TEST(StoryScript, TheVisitorTalksInEnglishToo) {
    Game game({.seed = 4});
    game.script(*readFile(EMBERFOLD_SOURCE_DIR "/tests/scripts/main_story_visitor_in_english.txt"));
    for (storygameobject* runner : storycontrol::Instance->running()) {
        if (runner->object().name == "3") {
            EXPECT_EQ(stcell(runner->nowstatement, "id"), "3021");
        }
    }
    EXPECT_EQ(Log::faults(), Strings{});
}

}  // namespace
