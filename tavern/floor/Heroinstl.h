#pragma once

#include "core/ground/bus/listeners.h"

// The hero placer: it gives every hero a figure, and is the parent of them all.
class Heroinstl : public HeroBase {
public:
    static inline platform::Ref<Heroinstl> Instance;

    int paizhaonum = 0;  // Portraits taken so far.

    void chuangjian(const HeroPtr& a);
    platform::Object* scmodel(platform::Vec3 pos, const NpcPtr& nnpc, Hero& hhero);
    // Whatever walk they were on yesterday is over, unless it leads out or to the counter.
    void stopAll();

    static platform::Vec3 heroplace();
    static platform::Vec3 boardplace();
    // The word for a hero's character.
    static std::string chastring(int a);

    void Execute(int eventCode, const Message& message) override;

private:
    void onCreate() override;
};
