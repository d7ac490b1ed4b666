#pragma once

#include <memory>
#include <string>
#include <vector>

// The records that subsystems hand each other. They are shared, never copied, and compared by identity.
class Hero;
struct equipment;
struct GuardEvent;
struct biandui;
struct npc;
struct story;
struct FamilyMB;

using HeroPtr = std::shared_ptr<Hero>;
using ItemPtr = std::shared_ptr<equipment>;
using EventPtr = std::shared_ptr<GuardEvent>;
using PartyPtr = std::shared_ptr<biandui>;
using NpcPtr = std::shared_ptr<npc>;
using StoryPtr = std::shared_ptr<story>;
using MemberPtr = std::shared_ptr<FamilyMB>;

// A record as one who does not own it remembers it: it keeps nothing alive, so two records that remember
// each other make no cycle. Compared by identity, as the shared pointers are, even once the record is gone.
template <class T>
class WeakRecord {
public:
    WeakRecord() = default;
    WeakRecord(const std::shared_ptr<T>& record) : record_(record) {}  // As a shared pointer converts.

    std::shared_ptr<T> lock() const { return record_.lock(); }
    friend bool operator==(const WeakRecord& a, const WeakRecord& b) {
        return !a.record_.owner_before(b.record_) && !b.record_.owner_before(a.record_);
    }

private:
    std::weak_ptr<T> record_;
};

// A hero remembers bounties this way: the bounty holds him, not the other way round.
using EventRef = WeakRecord<GuardEvent>;

using Heroes = std::vector<HeroPtr>;
using Strings = std::vector<std::string>;
