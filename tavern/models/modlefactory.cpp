/*
 * Builds a figure out of a model key: scTexmodle turns the key into resource names, and scthis
 * hangs a skeleton on the object, a body on the skeleton and a texture on each. The body follows
 * the skeleton because its bones are looked up there by name. The object must already carry its
 * SingleNPC, which receives the animator and whose record, for a visitor, keeps the textures.
 */
#include "tavern/models/modlefactory.h"

#include "platform/base/random.h"
#include "platform/scene/scene.h"
#include "platform/world/material.h"
#include "story/runtime/npc.h"
#include "tavern/floor/SingleNPC.h"

using namespace platform;

namespace {

struct Model {
    std::string Cguge, Cbodycloth;  // Skeleton and body.
    Textype Ctex;
};

const Model& modelOf(const std::string& key) {
    static const std::map<std::string, Model> models{
        {"C_M", {"guge_male_hh", "body_citizen_m", Textype::smm}},
        {"C_F", {"guge_female_hh", "body_citizen_f", Textype::smf}},
        {"F_M", {"guge_male_hh", "body_farmer_m", Textype::fam}},
        {"F_F", {"guge_female_hh", "body_farmer_f", Textype::faf}},
        {"G_M", {"guge_male_hh", "body_guizu_m", Textype::gzm}},
        {"G_F", {"guge_female_hh", "body_guizu_f", Textype::gzf}},
        {"monk", {"guge_male_h", "body_monk", Textype::monk}},
        {"postman", {"guge_female_hh", "body_postman", Textype::postman}},
        {"guard", {"guge_male_hh", "body_guard", Textype::guard}},
        {"H_WS_M", {"guge_wizard_m", "body_wizard_m", Textype::wizard}},
        {"H_WS_F", {"guge_wizard_f", "body_wizard_f", Textype::wizard}},
        {"H_ZS_M", {"guge_warrior_m", "body_warrior_m", Textype::warrior}},
        {"H_ZS_F", {"guge_warrior_f", "body_warrior_f", Textype::warrior}},
        {"H_GS_F", {"guge_archer_f", "body_archer_f", Textype::archer}},
        {"H_GS_M", {"guge_archer_m", "body_archer_m", Textype::archer}},
    };
    if (!models.contains(key)) Log::fault("there is no model \"" + key + "\"; a citizen stands in");
    return models.at(models.contains(key) ? key : "C_M");
}

std::string variant() { return std::to_string(Random::range(1, 3)); }

}  // namespace

void modlefactory::scTexmodle(const std::string& bod, const std::string& age, const Sprite& htx,
                              const Sprite& btx, const std::string& type) {
    // Set first: scthis reads it to choose the head texture and to decide whether the record keeps
    // the colours.
    ishero = type == "hero";
    // A copy, because the suffixes must not be added to the shared table.
    Model model = modelOf(bod);
    // C_M with age 2 gives model/guge_male_hh2; female skeletons do not match the prefix and keep
    // their name.
    if (model.Cguge.starts_with("guge_male_h")) model.Cguge += age.empty() ? variant() : age;
    if (model.Cbodycloth.starts_with("body_farmer_")) model.Cbodycloth += variant();
    // A body texture counts just together with a head texture; without one, both are painted.
    scthis(lujing + model.Cguge, lujing + model.Cbodycloth, model.Ctex, htx, htx ? btx : nullptr);
    // Nothing of a monk shows but his habit.
    if (bod == "monk" && mSkeleton) mSkeleton->require<Shape>().parts.clear();
}

void modlefactory::scthis(const std::string& skel, const std::string& bod, Textype textureype,
                          const Sprite& heead, const Sprite& bbody) {
    mSkeleton = instantiate(skel, object());
    // Without a skeleton there is nothing to hang the body on, and ChangeEquipUnCombine relies on
    // it.
    if (!mSkeleton) return;
    SingleNPC& figure = object().require<SingleNPC>();
    figure.annnimator = mSkeleton->get<Animator>();
    gugetext = heead ? heead : sctexture(ishero ? Textype::Hhead : Textype::Nhead);
    mSkeleton->require<Material>().mainTexture = gugetext;
    Reset(*mSkeleton, object());

    ChangeEquipUnCombine(mBody, bod);
    if (!mBody) return;
    Material& cloth = mBody->require<Material>();
    cloth.colors["_SColor"] = Color::hsv(Random::range(0, 100) / 100.f, 0.1f, 0.45f);
    cloth.mainTexture = bodytext = bbody ? bbody : sctexture(textureype);

    // A visitor comes back in the same colours; a hero's are drawn anew with each figure.
    if (ishero || !figure.thisnpc) return;
    figure.thisnpc->heatex = gugetext;
    figure.thisnpc->bodtex = bodytext;
}

void modlefactory::ChangeEquipUnCombine(Ref<Object>& go, const std::string& resgo) {
    // Made before the old part is removed, so a failed load leaves the old one in place.
    Object* part = instantiate(resgo, *mSkeleton);
    if (!part) return;
    if (go) {
        go->setActive(false);
        go->destroy();
    }
    go = part;
    Reset(*part, *mSkeleton);
    ShareSkeletonInstanceWith(part->require<Shape>(), *mSkeleton);
}

void modlefactory::Reset(Object& go, Object& parent) {
    // The parent is set first, as the values below are relative to it.
    go.setParent(parent);
    go.position = go.rotation = {};
    go.scale = Vec3::all(1);
}

void modlefactory::ShareSkeletonInstanceWith(Shape& selfSkin, Object& target) {
    selfSkin.bones.clear();
    // Filled in the order of boneNames, with one entry for each name, since a skin refers to its
    // bones by index.
    for (const std::string& name : selfSkin.boneNames) selfSkin.bones.push_back(target.findDeep(name));
}

Vec3 modlefactory::randomBuild() {
    // Each axis is drawn on its own; 95 gives 2.5 * 95 / 100 = 2.375.
    const auto axis = [] { return kFigureScale * Random::range(95, 106) / 100; };
    return {axis(), axis(), axis()};
}
