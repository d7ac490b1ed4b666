/*
 * Creates the six area managers on its own object and passes each message to the one its area code
 * selects.
 */
#include "core/ground/bus/MsgCenter.h"

#include "platform/base/containers.h"

REGISTER_BEHAVIOUR(MsgCenter);

void MsgCenter::onCreate() {
    Instance = this;
    // The slot is the area code itself, so a new area needs a larger array as well as a line here.
    managers_[AreaCode::Audio] = &object().add<AudioManager>();
    managers_[AreaCode::UI] = &object().add<UIManager>();
    managers_[AreaCode::Event] = &object().add<EventManager>();
    managers_[AreaCode::hero] = &object().add<HeroManager>();
    managers_[AreaCode::story] = &object().add<StoryManager>();
    managers_[AreaCode::Family] = &object().add<FamilyManager>();
}

void MsgCenter::Dispatch(int areacode, int eventcode, const Message& message) {
    if (!Instance) return platform::Log::fault("a message was sent before the hub exists");
    // An area code outside 0 to 5 is dropped without a log line.
    if (areacode >= 0 && areacode < platform::count(Instance->managers_)) {
        Instance->managers_[areacode]->Execute(eventcode, message);
    }
}
