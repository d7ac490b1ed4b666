/*
 * Answers where one may stand and how to walk there, on a floor made of walkable patches less the
 * blocked ones. Creation samples the patches into a grid of cells, each open or closed by its
 * centre. The grid serves the route search and the hunt for the nearest open point, while exact
 * points are tested against the patches themselves. findPath joins these: it moves both ends onto
 * open floor, tries the straight line, and otherwise searches the grid and straightens the result.
 */
#include "platform/nav/nav_area.h"

#include <limits>
#include <queue>

#include "platform/base/containers.h"
#include "platform/scene/scene.h"

namespace platform {

REGISTER_BEHAVIOUR(NavArea);

namespace {
// Serves both as a cost not yet reached and as a radius without limit.
constexpr float kFar = std::numeric_limits<float>::max();
}

void NavArea::Patch::fields(Fields& f) {
    f("at", at);
    f("size", size);
    if (at.length() + size.length() > 1000) throw DataError("too far out for a walkable area");
}

void NavArea::fields(Fields& f) {
    f("walkable", walkable);
    f("blocked", blocked);
    f("clearance", clearance);
    if (!(clearance >= 0 && clearance < 10)) throw DataError("a clearance of walkable areas from 0 to 10");
}

NavArea* NavArea::current() {
    const auto areas = Scene::get().all<NavArea>();
    return areas.empty() ? nullptr : areas.front();
}

// Height and grid are taken once, here, while isOpen(Vec2) reads the patches at each call. The two
// agree only as long as the patches stay unchanged.
void NavArea::onCreate() {
    height_ = object().worldPosition().y;
    if (walkable.empty()) return;
    // Starts from a patch's own centre, since an empty box at zero would stretch the grid to the
    // world's origin.
    Box bounds{walkable[0].at, walkable[0].at};
    for (const Patch& patch : walkable) {
        const Box box = Box::around(patch.at, patch.size);
        bounds = {{std::min(bounds.min.x, box.min.x), std::min(bounds.min.y, box.min.y)},
                  {std::max(bounds.max.x, box.max.x), std::max(bounds.max.y, box.max.y)}};
    }
    origin_ = bounds.min;
    // Rounded up to cover the far edge: a width of 3.2 takes 7 cells.
    columns_ = static_cast<int>(std::ceil(bounds.size().x / kCell));
    rows_ = static_cast<int>(std::ceil(bounds.size().y / kCell));
    for (int cell = 0; cell < columns_ * rows_; ++cell) open_.push_back(isOpen(centreOf(cell)));
}

int NavArea::cellAt(Vec2 point) const {
    const Vec2 place = (point - origin_) * (1 / kCell);
    // Tested before the casts, which round toward zero and would put -0.5 into column 0.
    const bool inside = place.x >= 0 && place.y >= 0 && place.x < columns_ && place.y < rows_;
    return inside ? static_cast<int>(place.y) * columns_ + static_cast<int>(place.x) : -1;
}

Vec2 NavArea::centreOf(int cell) const {
    // With 10 columns, cell 23 is column 3 of row 2, and its centre lies (1.75, 1.25) from the
    // origin.
    return origin_ + Vec2{cell % columns_ + 0.5f, cell / columns_ + 0.5f} * kCell;
}

bool NavArea::isOpen(Vec2 point) const {
    const auto covers = [point](const Patch& patch, float margin) {
        // The margin goes on both sides, hence twice on the size.
        return Box::around(patch.at, patch.size + Vec2{margin, margin} * 2).contains(point);
    };
    return std::ranges::any_of(walkable, [&](const Patch& patch) { return covers(patch, 0); }) &&
           std::ranges::none_of(blocked, [&](const Patch& patch) { return covers(patch, clearance); });
}

bool NavArea::isOpen(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns_ && row < rows_ && open_[row * columns_ + column];
}

// Goes through every open cell and keeps the closest point found, unless the position is open
// already. The result lies at floor height, and the radius counts the difference in height too.
std::optional<Vec3> NavArea::nearest(Vec3 position, float radius) const {
    const Vec2 wanted = position.xz();
    Vec2 best = wanted;
    float distance = isOpen(wanted) ? 0 : kFar;
    for (int cell = 0; distance > 0 && cell < count(open_); ++cell) {
        if (!open_[cell]) continue;
        // Shrunk by a tenth, so that the point found lies 0.025 inside the cell rather than on its
        // border.
        const Box inner = Box::around(centreOf(cell), Vec2{kCell, kCell} * 0.9f);
        Vec2 point{std::clamp(wanted.x, inner.min.x, inner.max.x),
                   std::clamp(wanted.y, inner.min.y, inner.max.y)};
        if ((point - wanted).length() >= distance) continue;
        // The cell is open at its centre, but not everywhere near a patch's edge.
        if (!isOpen(point)) point = centreOf(cell);
        // Asked again because the centre may be farther off than the point it replaced.
        if ((point - wanted).length() >= distance) continue;
        distance = (point - wanted).length();
        best = point;
    }
    // When nothing is open and the radius is kFar, the first test does not catch it, so the second
    // must.
    if (std::hypot(distance, position.y - height_) > radius || distance == kFar) return std::nullopt;
    return Vec3{best.x, height_, best.y};
}

Vec3 NavArea::nearestFree(Vec3 position, const std::function<bool(Vec2)>& isFree, Vec2 side,
                          float reach) const {
    const Vec3 open = nearest(position, kFar).value_or(position);
    if (isFree(open.xz())) return open;
    // Rings ever wider, each with its points a step apart: the first with a free point holds the nearest,
    // to a step. Of those, the one on the side asked for.
    constexpr float kStep = 0.1f;
    for (int ring = 1; ring * kStep <= reach; ++ring) {
        // As many points as the circle is steps long: ring 3 has a length of 18.85 steps and gets
        // 19 points, just under 0.1 apart.
        const int points = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * ring));
        std::optional<Vec2> best;
        for (int i = 0; i < points; ++i) {
            const Vec2 spot = open.xz() + Vec2{ring * kStep, 0}.rotated(360.f * i / points);
            // The cheap comparison goes first and spares the patch and agent tests for spots that
            // could not win.
            if (best && (spot - side).length() >= (*best - side).length()) continue;
            if (isOpen(spot) && isFree(spot)) best = spot;
        }
        if (best) return {best->x, height_, best->y};
    }
    return open;
}

bool NavArea::isClear(Vec2 from, Vec2 to) const {
    // Samples lie less than an eighth of a unit apart: a line of length 1 gets 9. There is at
    // least one, so the far end is always tested, but `from` itself is not.
    const int steps = 1 + static_cast<int>((to - from).length() / (kCell / 4));
    for (int step = 1; step <= steps; ++step) {
        if (!isOpen(lerp(from, to, static_cast<float>(step) / steps))) return false;
    }
    return true;
}

// A*, giving the route backwards.
std::vector<Vec2> NavArea::search(Vec2 from, Vec2 to) const {
    // Both points must lie on the grid, as the start is used as an index right away.
    const int start = cellAt(from), goal = cellAt(to);
    // The straight distance in cells never exceeds the cost of a real route, which A* needs to
    // find the cheapest.
    const auto remaining = [&](int cell) { return (centreOf(cell) - centreOf(goal)).length() / kCell; };
    std::vector<float> cost(open_.size(), kFar);
    std::vector<int> cameFrom(open_.size(), -1);
    std::vector<char> settled(open_.size());
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> frontier;
    cost[start] = 0;
    frontier.emplace(0, start);

    // The goal may lie in a cell that is closed at its centre.
    const auto passable = [&](int column, int row) {
        const bool inside = column >= 0 && row >= 0 && column < columns_ && row < rows_;
        return inside && (open_[row * columns_ + column] || row * columns_ + column == goal);
    };
    int closest = start;
    while (!frontier.empty() && closest != goal) {
        const int cell = frontier.top().second, column = cell % columns_, row = cell / columns_;
        frontier.pop();
        // A cell is queued again whenever a cheaper way to it turns up; its first entry out is the
        // cheapest, and later ones are skipped.
        if (std::exchange(settled[cell], true)) continue;
        // If the goal is cut off, the frontier runs dry and the route leads to the reached cell
        // nearest to it.
        if (remaining(cell) < remaining(closest)) closest = cell;
        for (const auto& [dx, dy] :
             {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            // No cutting of corners.
            if (!passable(column + dx, row + dy) || !passable(column + dx, row) ||
                !passable(column, row + dy))
                continue;
            const int next = cell + dy * columns_ + dx;
            const float reached = cost[cell] + (dx && dy ? std::numbers::sqrt2_v<float> : 1);
            if (reached >= cost[next]) continue;
            cost[next] = reached;
            cameFrom[next] = cell;
            frontier.emplace(reached + remaining(next), next);
        }
    }

    std::vector<Vec2> route;
    if (closest == goal) route.push_back(to);
    // Ends at the start, the one cell on the chain without a predecessor.
    for (int cell = closest; cell >= 0; cell = cameFrom[cell]) {
        // A goal cell closed at its centre is left out, since the exact end point already stands
        // for it.
        if (open_[cell] || cell != goal) route.push_back(centreOf(cell));
    }
    return route;
}

std::vector<Vec3> NavArea::findPath(Vec3 from, Vec3 to) const {
    const auto start = nearest(from, kFar), end = nearest(to, kFar);
    if (!start || !end) return {};
    // The path opens with the start moved onto open floor, so a walker standing outside is first
    // led back in.
    std::vector<Vec3> corners{*start};
    std::vector<Vec2> route =
        isClear(start->xz(), end->xz()) ? std::vector{end->xz()} : search(start->xz(), end->xz());
    // Pull the route straight: go on as far as there is a clear line.
    while (!route.empty()) {
        while (route.size() > 1 && isClear(corners.back().xz(), route[route.size() - 2])) route.pop_back();
        // The back now holds the last point of the run in clear view, or simply the next one if
        // the point after it is hidden. Each turn thus uses up at least one point, and the loop
        // ends.
        corners.push_back({route.back().x, height_, route.back().y});
        route.pop_back();
    }
    return corners;
}

}  // namespace platform
