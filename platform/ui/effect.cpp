#include "platform/ui/effect.h"

#include <algorithm>

#include "platform/base/math.h"
#include "platform/data/archive.h"
#include "platform/time/time.h"
#include "platform/ui/widget.h"

namespace platform {

REGISTER_BEHAVIOUR(Effect);

void Effect::fields(Fields& f) {
    f("state", stateName);
    f("seconds", seconds);
    f("unscaled", unscaled);
    if (seconds <= 0) throw DataError("an effect must take some time");
}

void Effect::onUpdate() {
    time_ += Time::get().delta(unscaled ? Clock::Real : Clock::Engine);
    auto* graphic = object().get<Graphic>();
    if (!graphic) return;
    if (alpha_ < 0) alpha_ = graphic->color.a;
    // Bright at once, then fading out, so that what it covers shows again by the end.
    const float left = 1 - std::clamp(normalizedTime(), 0.f, 1.f);
    graphic->color.a = alpha_ * (0.3f + 0.7f * left);
}

}  // namespace platform
