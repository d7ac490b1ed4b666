#include "quests/events/themail.h"

#include "core/ground/unbuilt.h"
#include "platform/nav/trigger_area.h"
#include "platform/ui/tweens.h"
#include "tavern/floor/npcmoveControl.h"
#include "tavern/floor/pointvector.h"

using namespace platform;

REGISTER_BEHAVIOUR(themail);

void themail::onCreate() {
    Instance = this;
    Bind({UIEvent::mailadd});
}

void themail::Execute(int eventCode, const Message& message) {
    const auto* mail = message.as<Strings>(eventCode);
    if (!mail) return;
    if (std::exchange(ismessageron, true)) return npcmoveControl::Instance->addmail(*mail);
    Dispatch(AreaCode::hero, HeroEvent::messagernote, *mail);
}

void themail::showtip(const std::vector<Strings>& list) {
    delivered.insert(delivered.end(), list.begin(), list.end());
    unbuilt("the mail tip");
}

void themail::onTriggerEnter(Object& other) {
    auto* postman = other.get<SingleNPC>();
    if (!postman || !postman->isPostman()) return;
    postman->changetypestay();
    postman->animate("sendmail", true);
    other.require<TriggerBody>().setEnabled(false);
    other.rotation.y = -20;
    tween::after(*postman, 2, [this, postman] { mailchuli(*postman); });
}

void themail::mailchuli(SingleNPC& postman) {
    postman.changetypewalk(pointvector::Instance->get1born(1), MoveType::die);
    postman.animate("sendmail", false);
    handOver(std::exchange(postman.mail, {}));
}

// The flag first: mail that this delivery sets off needs a postman of its own.
void themail::handOver(const std::vector<Strings>& bag) {
    ismessageron = false;
    showtip(bag);
}
