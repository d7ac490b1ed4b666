#pragma once

#include "platform/ui/text.h"

namespace platform {

// We ship no films, so a film plays as a title card with its id, which stays up as its last frame.
class VideoPlayer : public Text {
public:
    static constexpr float kFilmSeconds = 6;

    // `film` is a resource path such as "movie/31".
    void play(const std::string& film);
    void clear();
    bool playing() const { return Time::get().now(Clock::Real) < endsAt_; }

    void draw(DrawList& list, const Frame& frame) override;

private:
    double endsAt_ = 0;
};

}  // namespace platform
