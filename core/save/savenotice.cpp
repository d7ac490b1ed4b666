/*
 * Queues messages about damaged or unwritable save files and shows them one at a time. onUpdate
 * polls the store and adds new texts at the back, the ok button drops the front one, and the panel
 * stays up until the queue is empty.
 */
#include "core/save/savenotice.h"

#include "core/ground/gamedata.h"
#include "platform/base/containers.h"
#include "platform/base/strings.h"
#include "platform/data/save_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

using namespace platform;

REGISTER_BEHAVIOUR(savenotice);

void savenotice::onCreate() {
    Instance = this;
    object().at<Button>("panel/ok").onClick.add([this] {
        if (!waiting_.empty()) waiting_.pop_front();
    });
}

void savenotice::unreadable(std::pair<int, int> textIds, const SaveStore::SetAside& file) {
    const int textId = file.restored ? textIds.second : textIds.first;
    waiting_.push_back(replaced(gamedata::getuitext(textId), "%path", file.kept.lexically_normal().string()));
}

void savenotice::onUpdate() {
    // Anyone may be the first to find the global file broken, even the consent page a scene earlier.
    if (const auto kept = SaveStore::get().takeUnreadable(SaveStore::kDefaultFile))
        unreadable({9027, 9031}, *kept);
    // Queued only while no equal text waits, so a run of failed writes costs the player one click.
    if (SaveStore::get().takeWriteFailure() && !contains(waiting_, gamedata::getuitext(9028)))
        waiting_.push_back(gamedata::getuitext(9028));
    object().at("panel").setActive(!waiting_.empty());
    if (!waiting_.empty()) object().at<Text>("panel/des").text = waiting_.front();
}
