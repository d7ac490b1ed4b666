/*
 * Keeps the listeners of each event code in the order they registered and delivers a message to
 * them from last to first.
 */
#include "core/ground/bus/ManagerBase.h"

#include "platform/base/containers.h"

void ManagerBase::Execute(int eventCode, const Message& message) {
    const auto entry = dict.find(eventCode);
    if (entry == dict.end()) return;
    // The listeners are copied first, so one that registers during the call waits for the next
    // message. A listener may send again from its Execute: that delivery stacks its own copies
    // above this mark and drains back to it before the outer one goes on.
    const size_t outer = toCall_.size();
    toCall_.insert(toCall_.end(), entry->second.begin(), entry->second.end());
    while (toCall_.size() > outer) {
        MonoBase* listener = toCall_.back();
        toCall_.pop_back();
        listener->Execute(eventCode, message);
    }
}

void ManagerBase::Add(const std::vector<int>& codes, MonoBase* listener) {
    for (int code : codes) Add(code, listener);
}

void ManagerBase::Remove(int code, MonoBase* listener) {
    const auto entry = dict.find(code);
    if (entry == dict.end()) return platform::Log::line("没有该事件");
    platform::removeFirst(entry->second, listener);
    if (entry->second.empty()) dict.erase(entry);
}

void ManagerBase::Remove(const std::vector<int>& codes, MonoBase* listener) {
    for (int code : codes) Remove(code, listener);
}
