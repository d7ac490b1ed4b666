#pragma once

#include <map>
#include <optional>

#include "platform/automation/player.h"
#include "platform/base/log.h"
#include "platform/draw/texture.h"
#include "platform/scene/scene.h"
#include "tests/support/temp_folder.h"

struct DriverOptions {
    // Files that make up the data folder; without any, the game's own data is used.
    std::map<std::string, std::string> data;
    std::optional<int> scene;
    uint64_t seed = 1;
    std::filesystem::path userFolder;  // A new temporary one unless given.
    int language = 1;                  // 1 Chinese, 2 English; for the game's own scenes.
};

// What must stand before the Player does.
class HeadlessEngine {
protected:
    explicit HeadlessEngine(const DriverOptions& options);

    TempFolder folder_;
    platform::Engine headless_;
};

// Boots a headless engine and plays it. Everything a script can do, a test can do here.
class Driver : private HeadlessEngine, public platform::Player {
public:
    explicit Driver(const DriverOptions& options = {});
    // A scene of just these top-level objects, given as JSON.
    static DriverOptions sceneOf(const std::string& objects,
                                 std::map<std::string, std::string> moreData = {});

    platform::Engine& engine() { return headless_; }
    platform::Object& root() { return platform::Scene::get().root(); }
    template <class T>
    T& get(const std::string& path) {
        T* component = find(path).get<T>();
        if (!component) throw platform::AutomationError(path + " lacks the component");
        return *component;
    }

    // Returns what the script printed.
    std::string script(const std::string& text);
    // How many log lines contain this text.
    static int logged(const std::string& text);
};
