/*
 * Tests walking on flat areas built from rectangles: finding the nearest walkable point, taking
 * paths round obstacles, setting off triggers, and keeping figures out of each other's space.
 * Agents move as the Driver runs frames, so a test gives an order, lets frames pass and then looks
 * at positions. Navigation has one walker and a wall; Crowd adds a standing figure and a table
 * with clearance.
 */
#include <gtest/gtest.h>

#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_area.h"
#include "platform/nav/trigger_area.h"
#include "tests/support/driver.h"
#include "tests/support/heap_count.h"

using namespace platform;

namespace {

struct Feeler : Behaviour {
    std::string felt;
    void onTriggerEnter(Object& other) override { felt += "+" + other.name; }
    void onTriggerExit(Object& other) override { felt += "-" + other.name; }
};

// A room of 20 x 20 with a wall across most of it, and an island beside it.
struct Navigation : testing::Test {
    // The floor spans -10 to 10 and the wall covers x from -1 to 1 and z from -10 to 6. The way
    // across is therefore z from 6 to 10, which the gap's trigger fills exactly. The island begins
    // at x = 19, with no link to the room.
    Driver game{Driver::sceneOf(R"(
        {"name": "floor", "position": [0, -2, 0], "components": {"NavArea": {
            "walkable": [{"size": [20, 20]}, {"at": [20, 0], "size": [2, 2]}], "blocked": [{"at": [0, -2], "size": [2, 16]}]}}},
        {"name": "gap", "position": [0, 0, 8], "components": {"TriggerArea": {"size": [2, 4]}}},
        {"name": "walker", "position": [-5, -2, 0], "components": {"NavAgent": {"maxSpeed": 4}, "TriggerBody": {}}})")};
    NavArea& floor = game.get<NavArea>("floor");
    NavAgent& agent = game.get<NavAgent>("walker");
};

TEST_F(Navigation, TheNearestWalkablePointWithinARadius) {
    EXPECT_EQ(floor.nearest({3.3f, 500, 1}, 1000), (Vec3{3.3f, -2, 1}));
    EXPECT_NEAR((floor.nearest({0.8f, -2, 0.2f}, 1).value() - Vec3{1, -2, 0.2f}).length(), 0, 0.05);
    // Height counts towards the radius: from 19 down to the floor at -2 is 21, just over 20. In
    // the next line the floor's edge is 5 away with 4 allowed.
    EXPECT_FALSE(floor.nearest({3, 19, 1}, 20));
    EXPECT_FALSE(floor.nearest({-15, -2, 0}, 4));
}

TEST_F(Navigation, AnAgentTakesTheShortWayRoundAWallAndSetsOffTriggers) {
    const Feeler &walker = agent.object().add<Feeler>(), &gap = game.find("gap").add<Feeler>();
    agent.walkTo({5, 0, 0});
    EXPECT_TRUE(agent.pathPending());
    // Up to the wall's corner at (-1, 6), 2 along its end, and down again from (1, 6). Time
    // multiplied by the speed of 4 may exceed this by at most 0.8.
    const float shortest = 2 * std::hypot(4.f, 6.f) + 2;
    game.waitUntil(
        [&] {
            EXPECT_TRUE(floor.nearest(agent.object().position, 0.1f));
            return agent.object().position == Vec3{5, -2, 0};
        },
        "the walk");
    EXPECT_NEAR(Time::get().now(Clock::Engine) * 4, shortest + 0.4, 0.4);
    EXPECT_EQ(walker.felt + gap.felt, "+gap-gap+walker-walker");
}

TEST_F(Navigation, AnAgentWaitsWhileStoppedOrPausedAndGetsAsNearAsItCan) {
    // The goal is on the island, so the walk ends at the room's edge, x = 10, and the remaining
    // distance is 0 there although the goal itself was not reached.
    agent.walkTo({20, -2, 0});
    agent.canMove = false;
    game.frames(10);
    agent.canMove = true;
    Time::get().scale = 0;
    game.frames(10);
    EXPECT_EQ(agent.object().position.x, -5);
    Time::get().scale = 10;
    game.frames(60);
    EXPECT_NEAR((agent.object().position - Vec3{10, -2, 0}).length(), 0, 0.5);
    EXPECT_EQ(agent.remainingDistance(), 0);
}

TEST_F(Navigation, ABodyStandingInATriggerCostsTheHeapNothingAndLeavesWhenItStopsRunning) {
    const Feeler& gap = game.find("gap").add<Feeler>();
    agent.warp({0, -2, 8});
    Object& bystander = game.root().createChild("bystander");
    bystander.add<TriggerBody>();
    // These frames let the enter event happen first, since it appends to a string and may
    // allocate. Only the standing still is measured.
    game.frames(5);
    const std::optional<uint64_t> before = heapAllocations();
    ASSERT_TRUE(before) << "the count needs the sanitizers' allocator";
    game.frames(60);
    EXPECT_EQ(*heapAllocations() - *before, 0u);

    game.get<TriggerBody>("walker").setEnabled(false);
    game.frames(2);
    // The body is enabled again while its object is inactive, which must not count as entering.
    // The second "+walker" comes when the object becomes active.
    agent.object().setActive(false);
    game.get<TriggerBody>("walker").setEnabled(true);
    game.frames(2);
    agent.object().setActive(true);
    game.frames(2);
    EXPECT_EQ(gap.felt, "+walker-walker+walker");
}

// A table with room kept round it, a figure standing by it, and one more who walks or is put somewhere.
struct Crowd : testing::Test {
    Driver game{Driver::sceneOf(R"(
        {"name": "floor", "components": {"NavArea": {
            "walkable": [{"size": [20, 20]}], "blocked": [{"at": [5, 5], "size": [2, 2]}], "clearance": 0.5}}},
        {"name": "sitter", "components": {"NavAgent": {"radius": 0.5}}},
        {"name": "walker", "position": [-6, 0, 0], "components": {"NavAgent": {"radius": 0.5, "maxSpeed": 10}}})")};
    NavAgent& walker = game.get<NavAgent>("walker");
};

TEST_F(Crowd, AFigureWhosePlaceIsTakenOrBlockedStopsAtTheNearestFreePoint) {
    const struct {
        const char* what;
        bool walks;
        Vec3 from, to, end;
    } cases[] = {
        {"a walk to where one stands ends before him", true, {-6, 0, 0}, {0, 0, 0}, {-1, 0, 0}},
        {"a walk into the table ends at the room kept round it", true, {5, 0, -3}, {5, 0, 5}, {5, 0, 3.5f}},
        {"a walk near the table ends where it was meant to", true, {5, 0, -3}, {5, 0, 3}, {5, 0, 3}},
        {"one put where one stands is put beside him", false, {}, {0.3f, 0, 0}, {1, 0, 0}},
        {"one put on the table is put by it", false, {}, {5, 0, 6.2f}, {5, 0, 6.5f}},
    };
    for (const auto& [what, walks, from, to, end] : cases) {
        walker.warp(from);
        walks ? walker.walkTo(to) : walker.warp(to);
        game.frames(60);
        EXPECT_NEAR((walker.object().position - end).length(), 0, 0.11) << what;
    }
    EXPECT_EQ(game.get<NavAgent>("sitter").object().position, Vec3{});
}

TEST_F(Crowd, OneWhoIsStoppedOnAnothersSpotStepsOffIt) {
    game.get<NavAgent>("sitter").warp({0, 0, 3});
    walker.warp({0, 0, -3});
    walker.walkTo({0, 0, 8});
    // A figure may pass through another's spot while walking. The assertion below makes sure he is
    // still on it when he is stopped, for otherwise the last check would prove nothing.
    game.waitUntil([&] { return walker.object().position.z > 2.7f; }, "him to reach the sitter");
    ASSERT_LT(walker.object().position.z, 3.3f);
    walker.canMove = false;
    game.frames(2);
    EXPECT_GE((walker.object().position - Vec3{0, 0, 3}).length(), 0.99f);
}

}  // namespace
