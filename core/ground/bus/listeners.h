#pragma once

#include "core/ground/bus/MsgCenter.h"
#include "platform/base/containers.h"

// A listener hears one area and may send to any. One that overrides onDestroy must call this one too.
template <class Manager>
class ListenerBase : public MonoBase {
public:
    std::vector<int> list;

    // Call it once: a second call registers the earlier codes again.
    void Bind(const std::vector<int>& eventCodes) {
        list.insert(list.end(), eventCodes.begin(), eventCodes.end());
        enrol(list);
    }

    void UnBind() {
        if (Manager::Instance) Manager::Instance->Remove(enrolled_, this);
        enrolled_.clear();
        list.clear();
    }

    static void Dispatch(int areaCode, int eventCode, const Message& message = 0) {
        MsgCenter::Dispatch(areaCode, eventCode, message);
    }

protected:
    void onDestroy() override { UnBind(); }

    void enrol(const std::vector<int>& codes) {
        if (!Manager::Instance) return platform::Log::fault(object().path() + " binds before the hub exists");
        Manager::Instance->Add(codes, this);
        enrolled_.insert(enrolled_.end(), codes.begin(), codes.end());
    }

    // Longer than `list` after a second Bind; no registration may outlive the listener.
    std::vector<int> enrolled_;
};

using UIBase = ListenerBase<UIManager>;
using AudioBase = ListenerBase<AudioManager>;
using EventBase = ListenerBase<EventManager>;
using HeroBase = ListenerBase<HeroManager>;
using FamilyBase = ListenerBase<FamilyManager>;

// Story objects bind and drop single codes as their stories move on.
class StoryBase : public ListenerBase<StoryManager> {
public:
    void Bind(const std::vector<int>& eventCodes) {
        list.insert(list.end(), eventCodes.begin(), eventCodes.end());
        enrol(eventCodes);
    }

    using ListenerBase::UnBind;
    void UnBind(int eventcode) {
        if (!platform::removeFirst(list, eventcode)) return platform::Log::line("没有绑定过这个事件");
        if (platform::removeFirst(enrolled_, eventcode)) StoryManager::Instance->Remove(eventcode, this);
    }
};
