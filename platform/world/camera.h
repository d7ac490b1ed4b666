#pragma once

#include "platform/draw/draw_list.h"
#include "platform/scene/behaviour.h"

namespace platform {

class Camera;
class RenderTarget;

// Where a camera puts something within its view.
struct Spot {
    Box view;
    Vec2 point;
    float depth = 0;
    float unit = 0;  // The length of one world unit there.
    Color light;
};

// Something in the world that cameras see. The world is drawn as flat cut-outs that face the camera: by
// layer, and within a layer from the top of the view down, so that what stands in front covers the rest.
class Visible : public Behaviour {
public:
    int layer = 0;

    void fields(Fields& f) override { f("layer", layer); }
    // Fills the view, so it is drawn wherever its object stands.
    virtual bool everywhere() const { return false; }
    virtual void draw(DrawList& list, const Spot& spot) const = 0;
};

// Looks along its object's z axis.
class Camera : public Behaviour {
public:
    float halfHeight = 0;  // Of an orthographic view, in world units; 0 for perspective.
    float fieldOfView = 60;
    Color background = kBlack;
    Color light;
    Ref<Object> subject;  // The branch it sees; everything when not set.

    // The running camera whose object is tagged "MainCamera".
    static Camera* main();

    Spot project(Vec3 world, const Box& view) const;
    // On the logical screen, with the distance in front of the camera as z.
    Vec3 worldToScreen(Vec3 world) const;
    bool sees(const Object& other) const { return !subject || other.isWithin(*subject); }

    void draw(DrawList& list, const Box& view) const;
    void render(RenderTarget& target) const;

    void fields(Fields& f) override;
};

}  // namespace platform
