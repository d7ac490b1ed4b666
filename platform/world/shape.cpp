/*
 * Turns a list of plain parts into draw commands for a view. draw finds the nearest Material at or
 * above the object, places the parts by their bones, scale and mirroring, and takes their colours
 * from litColor. The bones are looked up by name in onCreate, and parts refer to them by index, so
 * boneNames and bones must keep the same order.
 */
#include "platform/world/shape.h"

#include "platform/base/containers.h"
#include "platform/world/material.h"

namespace platform {

REGISTER_BEHAVIOUR(Shape);

namespace {

Color litColor(const Shape::Part& part, const Material* material, Color light) {
    if (!material) return part.color * light;
    // Without a material the part's uv and shaded flag have no effect. With one, _SColor works at
    // half strength: a channel of 0.4 darkens by 0.7.
    Color color = part.color * material->color("_Color", kWhite);
    if (material->mainTexture && part.uv.x >= 0) color = color * material->mainTexture->sample(part.uv);
    if (part.shaded) color = color * lerp(kWhite, material->color("_SColor", kWhite), 0.5f);
    const Color glow = material->color("_EmissionColor", kBlack).faded(0) * 0.3f;
    // The glow joins the light, not the finished colour, so a part that is black stays black.
    return color * (light + glow);
}

}  // namespace

void Shape::Part::fields(Fields& f) {
    f("kind", kind, {"box", "ellipse", "polygon"});
    f("at", at);
    f("size", size);
    f("radius", radius);
    f("points", points);
    f("color", color);
    f("uv", uv);
    f("shaded", shaded);
    f("bone", bone);
}

void Shape::fields(Fields& f) {
    Visible::fields(f);
    f("boneNames", boneNames);
    f("turns", turns);
    f("parts", parts);
}

void Shape::onCreate() {
    // The result is stored without a test, so bones[i] stays in step with boneNames[i].
    for (const std::string& name : boneNames) bones.push_back(object().findDeep(name));
}

void Shape::draw(DrawList& list, const Spot& spot) const {
    const Material* material = object().getInParents<Material>();
    // Facing is the object's forward direction in the world. The small margin keeps an object that
    // looks straight ahead from being mirrored.
    const Vec3 facing = object().toWorld({0, 0, 1}) - object().worldPosition();
    const float side = turns && facing.x < -0.05f ? -1 : 1;
    const Vec2 unit = object().worldScale().xy() * spot.unit;

    for (const Part& part : parts) {
        const Object* bone = part.bone >= 0 && part.bone < count(bones) ? bones[part.bone].get() : nullptr;
        const Vec2 joint = bone ? object().toLocal(bone->worldPosition()).xy() : Vec2{};
        const float angle = bone ? bone->rotation.z : 0;
        const auto place = [&](Vec2 p) {
            // Mirroring comes after the bone's rotation, which is why the command's angle is
            // multiplied by side too.
            return spot.point + (joint + (part.at + p).rotated(angle)) * unit * Vec2{side, 1};
        };

        DrawCommand command{.box = Box::around(place({}), part.size * unit),
                            .color = litColor(part, material, spot.light),
                            .angle = angle * side,
                            .radius = part.radius * unit.y};
        if (part.kind == Part::Kind::Ellipse) command.kind = DrawCommand::Ellipse;
        if (part.kind == Part::Kind::Polygon) command.kind = DrawCommand::Polygon;
        for (Vec2 point : part.points) command.points.push_back(place(point));
        // A command with points skips the view test, since its box comes from the part's size and
        // need not cover them.
        if (!command.points.empty() || !command.box.clippedTo(spot.view).empty())
            list.push_back(std::move(command));
    }
}

}  // namespace platform
