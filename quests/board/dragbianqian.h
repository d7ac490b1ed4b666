#pragma once

#include "core/ground/bus/listeners.h"

class map;
class mapdel;

// A card on the notice board, which the player drags onto the imp or the delete area.
class dragbianqian : public UIBase {
public:
    enum class Kind { note, notice, chatletter };

    EventPtr thisbQ;  // Null but on an event's note.
    Strings chatLetternameid{"", ""};
    platform::Vec3 pianyi;
    platform::Ref<map> themap;
    platform::Ref<mapdel> thedel;
    bool inimp = false, indel = false;

    Kind kind() const;
    // What takes the pointer and casts the shadow: the "Image" of an event's note, else the card itself.
    platform::Object& face();
    // Its shadow and pointer hits.
    void lift(bool lifted);

    void Execute(int eventCode, const Message& message) override;
    bool onPointerClick(const platform::PointerEvent&) override;
    bool onBeginDrag(const platform::PointerEvent& event) override;
    void onDrag(const platform::PointerEvent& event) override;
    void onEndDrag(const platform::PointerEvent& event) override;

private:
    void onCreate() override;
    platform::Sequence settleLater();
    void drop();
};
