#pragma once

#include <functional>

#include "platform/scene/behaviour.h"

namespace platform {

// Where agents may walk: a level floor at its object's height, kept as a fine grid over world x and z.
class NavArea : public Behaviour {
public:
    struct Patch {
        Vec2 at, size;  // Centre and extent, in x and z.
        void fields(Fields& f);
    };

    // The blocked patches are the furniture; `clearance` more is carved around them, so that a body
    // standing at the edge does not reach into them.
    std::vector<Patch> walkable, blocked;
    float clearance = 0;

    // The first running one.
    static NavArea* current();

    std::optional<Vec3> nearest(Vec3 position, float radius) const;
    // The open point nearest to `position` that `isFree` accepts, within `reach` of the nearest open point,
    // and of those as near as any the one nearest to `side`; that open point itself when there is none.
    Vec3 nearestFree(Vec3 position, const std::function<bool(Vec2)>& isFree, Vec2 side,
                     float reach = 6) const;
    // The corners to walk through after `from`. It ends as near to `to` as one can get.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;
    bool isOpen(Vec2 point) const;

    void fields(Fields& f) override;

private:
    static constexpr float kCell = 0.5f;

    void onCreate() override;
    int cellAt(Vec2 point) const;  // -1 outside the grid.
    Vec2 centreOf(int cell) const;
    bool isOpen(int column, int row) const;
    bool isClear(Vec2 from, Vec2 to) const;
    std::vector<Vec2> search(Vec2 from, Vec2 to) const;

    Vec2 origin_;
    float height_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<char> open_;
};

}  // namespace platform
