#include "heroes/Hero_topcontrol.h"

#include "heroes/Hero.h"
#include "heroes/Hero_topview.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tavern/floor/Heroinstl.h"
#include "tavern/floor/singlehero.h"

using namespace platform;

REGISTER_BEHAVIOUR(Hero_topcontrol);

namespace {

constexpr float kOutOfSight = -10000;

Box onScreen(Object& control, const Box& part) { return frameOf(control).toScreen(part); }

// What a plate shows, on the screen: what the hero says, or else his bulb, or else his name.
Box shownPart(Object& plate) {
    Object& talks = plate.at("talks");
    Text& line = talks.require<Text>();
    if (!line.text.empty()) {
        // The words sit at the foot of their rect, on a backing a little larger.
        const Vec2 words = line.preferredSize(talks.rect.size.x).value_or(talks.rect.size);
        const Box block{{-words.x / 2, 0}, {words.x / 2, words.y}};
        return onScreen(talks, Box::around(block.centre(), block.size() + Vec2{line.size, line.size / 2}));
    }
    Object& bulb = plate.at("ok");
    if (bulb.rect.position.y > kOutOfSight / 2) {
        Object &glass = bulb.at("glass"), &base = bulb.at("base");
        const Box top = onScreen(glass, frameOf(glass).local), foot = onScreen(base, frameOf(base).local);
        return {{std::min(top.min.x, foot.min.x), std::min(top.min.y, foot.min.y)},
                {std::max(top.max.x, foot.max.x), std::max(top.max.y, foot.max.y)}};
    }
    Object& name = plate.at("Image");
    return onScreen(name, frameOf(name).local);
}

}  // namespace

Object* Hero_topcontrol::plateOf(Object& herogo) const {
    const auto found = HerotopviewList.find(&herogo);
    return found == HerotopviewList.end() ? nullptr : found->second.get();
}

void Hero_topcontrol::SC_herotopview(Object& herogo) {
    Object* plate = plateOf(herogo);
    if (!plate) {
        plate = instantiate("model/Hero_topview", object());
        if (!plate) return;
        Hero_topview& view = plate->require<Hero_topview>();
        view.thisHero = &herogo;
        view.canvasRT = &object();
        HerotopviewList[&herogo] = plate;
    }
    const Hero& hero = *herogo.require<singlehero>().thishero;
    plate->at<Text>("Image/lv").text = "lv:" + std::to_string(hero.herolv);
    plate->at<Text>("Image/charac").text = Heroinstl::chastring(hero.charactor);
    plate->at<Text>("Image/name").text = hero.name;
}

void Hero_topcontrol::show(Object& herogo, bool name, bool bulb, const std::string& talk) const {
    Object* plate = plateOf(herogo);
    if (!plate) return;
    plate->at("Image").rect.position = {0, name ? 560 : kOutOfSight};
    plate->at("ok").rect.position = {-2, bulb ? 628 : kOutOfSight};
    plate->at<Text>("talks").text = talk;
}

void Hero_topcontrol::gatherSpots() {
    spots_.clear();
    for (const auto& entry : HerotopviewList) {
        Object* plate = entry.second.get();
        const Hero_topview* view = plate ? plate->get<Hero_topview>() : nullptr;
        if (const std::optional<Vec2> spot = view ? view->spot() : std::nullopt) spots_.emplace_back(plate, *spot);
    }
}

// Plates that stand where they stood, showing what they showed, would be placed as they are.
bool Hero_topcontrol::nothingMoved(float toCanvas) const {
    if (toCanvas != seenScale_ || spots_.size() != seen_.size()) return false;
    for (size_t i = 0; i < spots_.size(); ++i) {
        const auto& [plate, spot] = spots_[i];
        const Seen& seen = seen_[i];
        if (seen.plate != plate || seen.spot != spot || seen.placedAt != plate->rect.position ||
            seen.name != plate->at("Image").rect || seen.bulb != plate->at("ok").rect ||
            seen.talk != plate->at<Text>("talks").text)
            return false;
    }
    return true;
}

void Hero_topcontrol::onLateUpdate() {
    const float toCanvas = frameOf(object()).scale.y;
    gatherSpots();
    if (nothingMoved(toCanvas)) return;
    placeAll(toCanvas);
    seenScale_ = toCanvas;
    seen_.clear();
    for (const auto& [plate, spot] : spots_) {
        seen_.push_back({plate, spot, plate->rect.position, plate->at("Image").rect, plate->at("ok").rect,
                         plate->at<Text>("talks").text});
    }
}

// Every plate hangs above its figure; where what they show would cover one another, the plate of the figure
// further back goes up above the other, so that every name and every word can be read.
void Hero_topcontrol::placeAll(float toCanvas) {
    constexpr float kGap = 2;
    placed_.clear();
    for (const auto& [plate, spot] : spots_) {
        plate->rect.position = spot;
        placed_.push_back({plate, shownPart(*plate)});
    }
    // Those in front first; a tie goes by x, so that a run repeats whatever the plates' addresses.
    std::ranges::sort(placed_, [](const Placed& a, const Placed& b) {
        return std::pair(a.shown.min.y, a.shown.min.x) < std::pair(b.shown.min.y, b.shown.min.x);
    });
    for (auto moving = placed_.begin(); moving != placed_.end(); ++moving) {
        float lift = 0;
        for (bool moved = true; std::exchange(moved, false);) {
            for (auto settled = placed_.begin(); settled != moving; ++settled) {
                const Box overlap = settled->shown.clippedTo(moving->shown);
                if (overlap.empty()) continue;
                const float up = settled->shown.max.y + kGap - moving->shown.min.y;
                moving->shown.min.y += up;
                moving->shown.max.y += up;
                lift += up;
                moved = true;
            }
        }
        moving->plate->rect.position.y += lift / toCanvas;
    }
}

void Hero_topcontrol::Xiaohui(Object& herogo) {
    if (Object* plate = plateOf(herogo)) plate->destroy();
    HerotopviewList.erase(&herogo);
}
