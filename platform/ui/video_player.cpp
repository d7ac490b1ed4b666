/*
 * Shows a title over black and counts as playing until a time on the real clock, which clearing
 * resets.
 */
#include "platform/ui/video_player.h"

namespace platform {

REGISTER_BEHAVIOUR(VideoPlayer);

void VideoPlayer::play(const std::string& film) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is shown.
    text = "— " + film.substr(film.rfind('/') + 1) + " —";
    endsAt_ = Time::get().now(Clock::Real) + kFilmSeconds;
}

void VideoPlayer::clear() {
    text.clear();
    endsAt_ = 0;
}

void VideoPlayer::draw(DrawList& list, const Frame& frame) {
    frame.fill(list, frame.local, kBlack);
    Text::draw(list, frame);
}

}  // namespace platform
