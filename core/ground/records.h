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

using Heroes = std::vector<HeroPtr>;
using Strings = std::vector<std::string>;
