/*
 * Turns PNG resources into arrays of packed ARGB pixels and back, and carries references to them
 * through archives. A loaded picture is shared: while someone still holds it, asking for its file
 * again gives the same object. The array starts with the top row, whereas pixel coordinates count
 * from the bottom, and indexOf is where the two meet. Archives store the path that load noted, or
 * during a clone a place in the luggage.
 */
#include "platform/draw/texture.h"

#include <SDL_image.h>

#include "platform/base/log.h"
#include "platform/base/sdl_handles.h"
#include "platform/data/resources.h"

namespace platform {

// A size below 1 becomes 1, so that indexOf never divides by zero.
Texture::Texture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      argb_(static_cast<size_t>(width_) * height_) {}

Sprite Texture::load(const std::string& path) {
    const auto file = Resources::get().locate(path, {".png"});
    if (!file) return nullptr;
    // Weak, so that this table keeps no picture alive: once the last holder lets go, the lock
    // gives null and the file is read again.
    static std::map<std::filesystem::path, std::weak_ptr<Texture>> inUse;
    if (Sprite known = inUse[*file].lock()) return known;

    const SdlSurface loaded(IMG_Load(file->c_str()));
    const SdlSurface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                    : nullptr);
    if (!surface) {
        Log::fault("cannot read the picture " + file->string() + ": " + SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(surface->w, surface->h);
    // Row by row, since the rows of an SDL surface may be padded beyond their width.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(pixelRow(*surface, y), surface->w, &texture->argb_[y * surface->w]);
    texture->path_ = path;
    inUse[*file] = texture;
    return texture;
}

bool Texture::writePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, so it must not outlive this texture.
    const SdlSurface view(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(argb_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_ARGB8888));
    if (view && IMG_SavePNG(view.get(), file.c_str()) == 0) return true;
    Log::fault("cannot write " + file.string() + ": " + SDL_GetError());
    return false;
}

Color Texture::pixel(int x, int y) const {
    const uint32_t packed = argb_[indexOf(x, y)];
    return Color::bytes(packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF, packed >> 24);
}

uint32_t Texture::pack(Color color) {
    const auto byte = [](float channel) {
        // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
        return static_cast<uint32_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
    };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// The second remainder brings negatives into range. With a height of 4, y = -1 wraps to 3, the
// topmost row, which is row 0 of the array.
size_t Texture::indexOf(int x, int y) const {
    const auto wrap = [](int value, int size) { return (value % size + size) % size; };
    return static_cast<size_t>(height_ - 1 - wrap(y, height_)) * width_ + wrap(x, width_);
}

void transfer(Archive archive, Sprite& texture) {
    if (CloneLuggage* luggage = archive.context().luggage) {
        int index = static_cast<int>(luggage->assets.size());
        // The index was taken before this push, so it names the place just filled. The clone gets
        // the same pointer and shares the pixels.
        if (!archive.reading()) luggage->assets.push_back(texture);
        transfer(archive, index);
        texture = std::static_pointer_cast<Texture>(luggage->assets[index]);
        return;
    }
    std::string path = texture ? texture->path_ : "";
    transfer(archive, path);
    if (archive.reading()) texture = path.empty() ? nullptr : Texture::load(path);
}

}  // namespace platform
