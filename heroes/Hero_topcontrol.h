#pragma once

#include "core/ground/bus/listeners.h"

// Owns the nameplates, one for each hero figure.
class Hero_topcontrol : public UIBase {
public:
    static inline platform::Ref<Hero_topcontrol> Instance;

    std::map<platform::Ref<platform::Object>, platform::Ref<platform::Object>> HerotopviewList;

    // Makes or refreshes the figure's plate. The others do nothing for a figure without one.
    void SC_herotopview(platform::Object& herogo);
    // The bulb, or a spoken line, in place of the name.
    void Hero_changeok(platform::Object& herogo, bool ison) { show(herogo, !ison, ison, ""); }
    void Hero_gettalks(platform::Object& herogo, bool ison, const std::string& talk) {
        show(herogo, !ison, false, ison ? talk : "");
    }
    void Xiaohui(platform::Object& herogo);

    platform::Object* plateOf(platform::Object& herogo) const;

private:
    struct Placed {
        platform::Object* plate;
        platform::Box shown;  // What it shows, on the screen.
    };
    // What a plate's place followed from last time it was worked out.
    struct Seen {
        platform::Object* plate;
        platform::Vec2 spot, placedAt;
        platform::Rect name, bulb;
        std::string talk;
        bool operator==(const Seen&) const = default;
    };

    void onCreate() override { Instance = this; }
    // After the figures have moved, or the plates would trail a frame behind.
    void onLateUpdate() override;
    void show(platform::Object& herogo, bool name, bool bulb, const std::string& talk) const;
    // Each plate that can be seen, with its place straight above its figure.
    void gatherSpots();
    bool nothingMoved(float toCanvas) const;
    void placeAll(float toCanvas);

    // Kept, so that a frame needs no new room.
    std::vector<std::pair<platform::Object*, platform::Vec2>> spots_;
    std::vector<Placed> placed_;
    std::vector<Seen> seen_;
    float seenScale_ = 0;
};
