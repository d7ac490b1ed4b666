/*
 * Creates story characters and lists which of their fields a save holds.
 */
#include "story/runtime/npc.h"

#include "core/ground/savebounds.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"

using namespace platform;
using namespace savebounds;

// Favor starts in the middle at 50 and the character is drawn from 1 to 3, so two characters built
// from the same row can differ.
npc::npc(std::string name, std::string location, std::string post, const std::string& modeldes)
    : name(std::move(name)),
      favor(50),
      character(Random::inclusive(1, 3)),
      location(std::move(location)),
      modledes(split(modeldes, "&")),
      post(std::move(post)) {}

// What brings him to the counter, his event, his chat and his sprites do not pass through here.
void npc::fields(Fields& f) {
    f("name", name);
    f("favor", favor, kPlain);
    f("character", character, kPlain);
    f("location", location);
    f("modledes", modledes);
    f("specialnum1", specialnum1, kPlain);
    f("post", post);
    f("heromiaoshu", heromiaoshu);
    f("type", type, kPlain);
}
