#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/data/archive.h"

namespace platform {

// Pixels in memory, transparent at first. Rows count from the bottom, and coordinates wrap around.
class Texture {
public:
    Texture(int width, int height);
    // A PNG resource; null, with a report, when it is missing or broken.
    static std::shared_ptr<Texture> load(const std::string& path);
    bool writePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Color pixel(int x, int y) const;
    Color sample(Vec2 uv) const {
        return pixel(static_cast<int>(uv.x * width_), static_cast<int>(uv.y * height_));
    }
    void setPixel(int x, int y, Color color) { argb_[indexOf(x, y)] = pack(color); }
    // Changes show once they are applied.
    void apply() { ++revision_; }
    int revision() const { return revision_; }

    // Top row first.
    std::vector<uint32_t>& argb() { return argb_; }
    const std::vector<uint32_t>& argb() const { return argb_; }
    static uint32_t pack(Color color);

private:
    size_t indexOf(int x, int y) const;

    int width_, height_, revision_ = 0;
    std::vector<uint32_t> argb_;
    std::string path_;
    friend void transfer(Archive archive, std::shared_ptr<Texture>& texture);
};

using Sprite = std::shared_ptr<Texture>;

// Stored as its resource path. One made at run time survives a clone but not a save.
void transfer(Archive archive, Sprite& texture);

}  // namespace platform
