/*
 * Loops a typed text on the real clock, whatever the time scale, while scene 1 loads.
 */
#include "core/startup/loadingscene.h"

#include "platform/scene/scene.h"
#include "platform/ui/tweens.h"

using namespace platform;

REGISTER_BEHAVIOUR(loadingscene);

void loadingscene::onStart() {
    if (llllt) tween::type(*llllt, "LOADING.....", 3).loops(kForever).clock(Clock::Real);
    Scene::get().loadAsync(1);
}
