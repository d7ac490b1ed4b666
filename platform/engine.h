#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class Texture;

struct EngineOptions {
    std::string title;
    std::filesystem::path dataFolder, userFolder;
    uint64_t seed = 0;
    bool headless = false;
    float frameTime = 1.f / 60;  // Of every headless frame, so that a run repeats exactly.
    bool printLog = true;
};

// Owns the services and runs the frame loop. One exists at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    void frame();
    // The screen as it stands, drawn off-screen at its logical size.
    Texture screenshot();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace platform
