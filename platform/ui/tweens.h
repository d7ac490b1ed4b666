#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/time/tween.h"

namespace platform {
class Graphic;
class Object;
class Text;
}  // namespace platform

// The usual tweens. Those with a `from` jump there at once; the others start from wherever they find
// their target.
namespace platform::tween {

Tween move(Object& object, Vec3 to, float seconds);
Tween move(Object& object, Axis axis, float to, float seconds);
Tween moveAnchored(Object& object, Vec2 to, float seconds);
Tween moveAnchored(Object& object, Axis axis, float to, float seconds);
Tween rotate(Object& object, Vec3 to, float seconds);  // The shortest way round.
Tween scale(Object& object, Vec3 to, float seconds);
Tween scale(Object& object, Vec3 from, Vec3 to, float seconds);
// Swing out by `strength` and settle back.
Tween punchScale(Object& object, Vec3 strength, float seconds);
Tween punchPosition(Object& object, Vec3 strength, float seconds);

Tween color(Graphic& graphic, Color to, float seconds);
Tween fade(Graphic& graphic, float alpha, float seconds);
// Types the text out; markup is kept whole and takes no time.
Tween type(Text& label, std::string text, float seconds);

Tween value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
Tween after(const Tracked& target, float seconds, std::function<void()> callback);

}  // namespace platform::tween
