#pragma once

#include "core/ground/bus/listeners.h"
#include "platform/world/shape.h"
#include "tavern/models/palette.h"

// Assembles its figure from a skeleton and a body, and paints them.
class modlefactory : public HeroBase {
public:
    static constexpr const char* lujing = "model/";
    static constexpr float kFigureScale = 2.5f;

    platform::Ref<platform::Object> mSkeleton, mBody;
    bool ishero = false;
    platform::Sprite gugetext, bodytext;  // Skin and clothes.

    // `bod` is a model key such as "H_ZS_F"; `type` is "hero" or "npc".
    void scmodel(const std::string& bod, const std::string& age, const std::string& type) {
        scTexmodle(bod, age, nullptr, nullptr, type);
    }
    // Paints only the textures it is not given.
    void scTexmodle(const std::string& bod, const std::string& age, const platform::Sprite& htx,
                    const platform::Sprite& btx, const std::string& type);
    void scthis(const std::string& skel, const std::string& bod, Textype textureype,
                const platform::Sprite& heead, const platform::Sprite& bbody);
    void ChangeEquipUnCombine(platform::Ref<platform::Object>& go, const std::string& resgo);

    static void Reset(platform::Object& go, platform::Object& parent);
    static void ShareSkeletonInstanceWith(platform::Shape& selfSkin, platform::Object& target);
    // A figure's scale: no two are quite alike.
    static platform::Vec3 randomBuild();
};
