/*
 * Takes behaviours through creation, enabling and disabling as their objects change, and archives
 * references between objects. followObject is the centre of the first part: it compares the wanted
 * state with the stored flags and calls the hooks only where they differ.
 */
#include "platform/scene/behaviour.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Climbs from `from` until `to` lies below, then descends by name. Between siblings, from A/B to
// A/C, this gives ".././C". Both need a common ancestor.
std::string pathBetween(const Object& from, const Object& to) {
    if (&from == &to) return ".";
    if (to.isWithin(from)) return pathBetween(from, *to.parent()) + "/" + to.name;
    return "../" + pathBetween(*from.parent(), to);
}

}  // namespace

void Behaviour::onFixedUpdate() { idlePasses_ |= 1 << kFixedPass; }
void Behaviour::onUpdate() { idlePasses_ |= 1 << kUpdatePass; }
void Behaviour::onLateUpdate() { idlePasses_ |= 1 << kLatePass; }

void Behaviour::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation just the flag is kept, for followObject to read later.
    if (created_) followObject();
}

SequenceHandle Behaviour::run(Sequence sequence) {
    if (object_->activeInHierarchy()) return SequenceRunner::get().start(std::move(sequence), sequences_);
    Log::fault("cannot run a sequence on the inactive " + object_->path());
    return {};
}

void Behaviour::stopSequences() {
    for (const SequenceHandle& sequence : sequences_) sequence.cancel();
    sequences_.clear();
}

void Behaviour::followObject() {
    if (!object_->activeInHierarchy()) {
        stopSequences();
    } else if (!std::exchange(created_, true)) {
        Scene::get().enlist(*this);
        onCreate();
    }
    // Worked out after onCreate, which may itself have disabled this or deactivated the object.
    const bool shouldRun = enabled_ && object_->activeInHierarchy();
    if (shouldRun && !started_) Scene::get().newcomers_ = true;
    // The flag changes before the hook runs, so a nested call from the hook sees the new state and
    // does not repeat it.
    if (std::exchange(running_, shouldRun) != shouldRun) shouldRun ? onEnable() : onDisable();
}

void transfer(Archive archive, Ref<Object>& reference) {
    const ArchiveContext& context = archive.context();
    // A reference that leads out of the tree under `top` is archived as null.
    if (archive.null(!reference || (context.top && !reference->isWithin(*context.top)))) {
        if (archive.reading()) reference = nullptr;
    } else if (CloneLuggage* luggage = context.luggage) {
        int index = static_cast<int>(luggage->objects.size());
        if (!archive.reading()) luggage->objects.push_back(reference);
        transfer(archive, index);
        reference = luggage->objects[index];
    } else {
        std::string path = archive.reading() ? "" : pathBetween(*context.self, *reference);
        transfer(archive, path);
        // The path is followed from the object that holds the reference, so both must already
        // stand in their places.
        if (archive.reading()) reference = context.self->find(path);
        if (!reference) throw DataError("no object at " + path);
    }
}

}  // namespace platform
