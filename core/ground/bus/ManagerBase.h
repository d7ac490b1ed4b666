#pragma once

#include <unordered_map>

#include "core/ground/bus/MonoBase.h"

// Who listens to which code in one area.
class ManagerBase : public MonoBase {
public:
    std::unordered_map<int, std::vector<MonoBase*>> dict;

    // Calls the code's listeners, the last registered first.
    void Execute(int eventCode, const Message& message) override;

    void Add(int code, MonoBase* listener) { dict[code].push_back(listener); }
    void Add(const std::vector<int>& codes, MonoBase* listener);
    void Remove(int code, MonoBase* listener);
    void Remove(const std::vector<int>& codes, MonoBase* listener);

private:
    // Those still to be called by the deliveries under way, the innermost on top.
    std::vector<MonoBase*> toCall_;
};

template <int Area>
class AreaManager : public ManagerBase {
public:
    static inline platform::Ref<AreaManager> Instance;

private:
    void onCreate() override { Instance = this; }
};

using UIManager = AreaManager<AreaCode::UI>;
using AudioManager = AreaManager<AreaCode::Audio>;
using EventManager = AreaManager<AreaCode::Event>;
using HeroManager = AreaManager<AreaCode::hero>;
using StoryManager = AreaManager<AreaCode::story>;
using FamilyManager = AreaManager<AreaCode::Family>;
