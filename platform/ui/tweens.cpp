/*
 * Builds tweens out of two nested functions: the outer one reads the starting value when it is
 * called and returns the inner one, which writes the target for a progress t. Most builders pass a
 * reference to one of the target's own fields, so the tween is tied to that target's lifetime.
 * Those that need more than a plain lerp of one field go through a setter or supply their own pair
 * of functions.
 */
#include "platform/ui/tweens.h"

#include "platform/text/rich_text.h"
#include "platform/ui/text.h"

namespace platform::tween {
namespace {

// `field` belongs to `target`, and the tween stops when the target goes.
template <class T>
Tween toward(const Tracked& target, T& field, T to, float seconds) {
    // The start is copied when the outer function runs, not when the tween is built, so a tween
    // that begins late picks up the value of that moment. The field is held by reference and must
    // not be a local of the caller.
    return {target, seconds,
            [&field, to] { return [&field, from = field, to](float t) { field = lerp(from, to, t); }; }};
}

Tween punch(Object& object, Vec3& field, Vec3 strength, float seconds) {
    const auto begin = [&field, strength] {
        return [&field, rest = field, strength](float t) {
            // One and a half sine waves under a falling line: about 0.83 of the strength at t =
            // 1/6, -0.5 at 1/2 and 0.17 at 5/6. The factor is 0 at t = 1, so the field ends
            // exactly at rest.
            field = rest + strength * (std::sin(t * 540 * kDegree) * (1 - t));
        };
    };
    return Tween(object, seconds, begin).ease(Ease::Linear);
}

}  // namespace

Tween move(Object& object, Vec3 to, float seconds) { return toward(object, object.position, to, seconds); }

Tween move(Object& object, Axis axis, float to, float seconds) {
    Vec3& p = object.position;
    return toward(object, axis == Axis::X ? p.x : axis == Axis::Y ? p.y : p.z, to, seconds);
}

Tween moveAnchored(Object& object, Vec2 to, float seconds) {
    return toward(object, object.rect.position, to, seconds);
}

Tween moveAnchored(Object& object, Axis axis, float to, float seconds) {
    Vec2& p = object.rect.position;
    // A rect position has no z, so every axis but X means y here.
    return toward(object, axis == Axis::X ? p.x : p.y, to, seconds);
}

Tween rotate(Object& object, Vec3 to, float seconds) {
    return {object, seconds, [&object, to] {
                const Vec3 now = object.rotation;
                // Shifts the start by whole turns rather than the end, so the rotation finishes on
                // exactly the angles asked for. From 350 to 10 degrees the turn is 20, so the lerp
                // runs from -10 to 10.
                const Vec3 from = to - Vec3{shortestTurn(now.x, to.x), shortestTurn(now.y, to.y),
                                            shortestTurn(now.z, to.z)};
                return [&object, from, to](float t) { object.rotation = lerp(from, to, t); };
            }};
}

Tween scale(Object& object, Vec3 to, float seconds) { return toward(object, object.scale, to, seconds); }

Tween scale(Object& object, Vec3 from, Vec3 to, float seconds) {
    object.scale = from;
    // The setter takes a single float, so a fraction from 0 to 1 is animated and the three axes
    // are mixed inside.
    return value(object, 0, 1, seconds, [&object, from, to](float t) { object.scale = lerp(from, to, t); });
}

Tween punchScale(Object& object, Vec3 strength, float seconds) {
    return punch(object, object.scale, strength, seconds);
}

Tween punchPosition(Object& object, Vec3 strength, float seconds) {
    return punch(object, object.position, strength, seconds);
}

Tween color(Graphic& graphic, Color to, float seconds) { return toward(graphic, graphic.color, to, seconds); }
Tween fade(Graphic& graphic, float alpha, float seconds) {
    // Only alpha is written, which leaves red, green and blue free for other changes meanwhile.
    return toward(graphic, graphic.color.a, alpha, seconds);
}

Tween type(Text& label, std::string text, float seconds) {
    // Counts parsed characters, not bytes of the source string. The lambda keeps its own copy of
    // the full text because label.text is overwritten at every step, beginning with zero
    // characters as soon as this is called.
    const auto characters = static_cast<float>(parseRichText(text).size());
    return value(label, 0, characters, seconds,
                 [&label, text](float shown) {
                     label.text = firstCharacters(text, static_cast<int>(std::round(shown)));
                 })
        .ease(Ease::Linear);
}

Tween value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    set(from);
    // Everything is captured by copy, since the functions outlive this call; whatever the setter
    // refers to must last as long as the target.
    return {target, seconds, [=] { return [=](float t) { set(lerp(from, to, t)); }; }};
}

Tween after(const Tracked& target, float seconds, std::function<void()> callback) {
    // Has nothing to animate: the tween only waits and then completes.
    return Tween(target, seconds, nullptr).onComplete(std::move(callback));
}

}  // namespace platform::tween
