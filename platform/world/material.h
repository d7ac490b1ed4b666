#pragma once

#include "platform/draw/texture.h"
#include "platform/scene/behaviour.h"

namespace platform {

// Colours the shapes on its object and below it.
class Material : public Behaviour {
public:
    Sprite mainTexture;
    // "_Color" multiplies, "_EmissionColor" glows whatever the light, "_SColor" tints the shaded parts.
    std::map<std::string, Color> colors;

    Color color(const std::string& name, Color otherwise) const;
    void fields(Fields& f) override;
};

}  // namespace platform
