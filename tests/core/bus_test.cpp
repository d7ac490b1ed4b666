/*
 * Checks how MsgCenter carries a code to the listeners of one area, and what binding, unbinding
 * and destruction change about that. Ear is a listener that writes its object's name and the code
 * into the fixture's string, and send() dispatches and hands that string back. An expectation such
 * as "c1 b1 a1 " therefore states both who heard and in what order.
 */
#include <gtest/gtest.h>

#include "core/ground/bus/listeners.h"
#include "tests/support/driver.h"

namespace {

template <class Base>
struct Ear : Base {
    std::string* heard = nullptr;
    std::function<void()> once;

    void Execute(int code, const Message&) override {
        *heard += this->object().name + std::to_string(code) + " ";
        // The action is taken out before it runs, so neither a delivery it starts itself nor the
        // next send runs it again.
        if (const auto action = std::exchange(once, nullptr)) action();
    }
};

struct Bus : testing::Test {
    Driver game{Driver::sceneOf(R"({"name": "hub", "components": {"MsgCenter": {}}})")};
    std::string heard;

    template <class Base = StoryBase>
    Ear<Base>& listen(const std::string& name, const std::vector<int>& codes) {
        auto& ear = game.root().createChild(name).add<Ear<Base>>();
        // Set before Bind, because Execute writes through this pointer as soon as a code arrives.
        ear.heard = &heard;
        ear.Bind(codes);
        return ear;
    }
    std::string send(int area, int code) {
        MsgCenter::Dispatch(area, code, 0);
        return std::exchange(heard, "");
    }
};

// A delivery goes, latest bound first, to those bound when it began: one added meanwhile waits for
// the next, and one unbound meanwhile is still called. When b unbinds and resends 1, the inner
// delivery gives c1 a1, and the outer one then finishes with its own a1.
TEST_F(Bus, WhatAListenerDoesDuringADelivery) {
    using Act = std::function<void(StoryBase & a, StoryBase & b)>;
    const auto resend = [](int code) { MsgCenter::Dispatch(AreaCode::story, code, 0); };
    const std::tuple<Act, std::string, std::string> cases[] = {
        // What b does when called; this delivery; the next one.
        {[](auto&, auto&) {}, "c1 b1 a1 ", "c1 b1 a1 "},
        {[&](auto&, auto&) { listen("d", {1}); }, "c1 b1 a1 ", "d1 c1 b1 a1 "},
        {[](auto&, auto& b) { b.UnBind(1); }, "c1 b1 a1 ", "c1 a1 "},
        {[](auto& a, auto&) { a.UnBind(); }, "c1 b1 a1 ", "c1 b1 "},
        {[&](auto&, auto&) { resend(2); }, "c1 b1 c2 a2 a1 ", "c1 b1 a1 "},
        {[&](auto&, auto& b) { b.UnBind(1), resend(1); }, "c1 b1 c1 a1 a1 ", "c1 a1 "},
    };
    for (const auto& [act, first, second] : cases) {
        platform::Scene::get().open(0);
        auto &a = listen("a", {1, 2}), &b = listen("b", {1});
        listen("c", {1, 2});
        b.once = [&] { act(a, b); };
        EXPECT_EQ(send(AreaCode::story, 1), first);
        EXPECT_EQ(send(AreaCode::story, 1), second);
    }
}

TEST_F(Bus, EachAreaHearsOnlyItsOwnAndUnknownAreasAreDropped) {
    listen<UIBase>("ui", {9});
    listen<AudioBase>("audio", {9});
    listen<EventBase>("event", {9});
    listen<HeroBase>("hero", {9});
    listen<StoryBase>("story", {9});
    listen<FamilyBase>("family", {9});
    int area = -1;
    // The area runs from -1 to 6 while listeners exist for 0 to 5, so the first and last sends
    // reach nobody.
    for (const char* expected : {"", "ui9 ", "audio9 ", "event9 ", "hero9 ", "story9 ", "family9 ", ""}) {
        EXPECT_EQ(send(area++, 9), expected);
    }
    EXPECT_TRUE(platform::Log::lines().empty());
}

TEST_F(Bus, ASecondBindRepeatsEarlierCodesExceptForStoriesAndDestructionDropsThemAll) {
    // The second Bind registers 8 again beside 9, hence "u8 u8 " for one send.
    listen<UIBase>("u", {8}).Bind({9});
    listen("s", {8}).Bind({9});
    EXPECT_EQ(send(AreaCode::UI, 8), "u8 u8 ");
    EXPECT_EQ(send(AreaCode::UI, 9), "u9 ");
    EXPECT_EQ(send(AreaCode::story, 8), "s8 ");

    game.find("u").destroy();
    game.frames();
    EXPECT_TRUE(UIManager::Instance->dict.empty());
}

TEST_F(Bus, UnbindingWhatWasNeverBoundIsLoggedAndChangesNothing) {
    auto& ear = listen("s", {1});
    ear.UnBind(2);
    StoryManager::Instance->Remove(2, &ear);
    // This listener binds no code, so code 1 is known but not for it.
    StoryManager::Instance->Remove(1, &listen("other", {}));
    EXPECT_EQ(platform::Log::lines(), (std::deque<std::string>{"没有绑定过这个事件", "没有该事件"}));
    EXPECT_EQ(send(AreaCode::story, 1), "s1 ");
}

TEST_F(Bus, APayloadOfTheWrongKindIsLoggedAndYieldsNothing) {
    EXPECT_EQ(*Message("text").as<std::string>(21), "text");
    EXPECT_FALSE(Message(5).as<std::string>(21));
    EXPECT_FALSE(Message().as<int>(21));
    // A null hero pointer counts as no payload, just like an empty message.
    EXPECT_FALSE(Message(HeroPtr()).as<HeroPtr>(21));
    EXPECT_EQ(game.logged("wrong payload for code 21"), 3);
}

}  // namespace
