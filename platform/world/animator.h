#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

// Plays the first state of its controller whose parameter holds. A state swings bones back and forth.
class Animator : public Behaviour {
public:
    bool unscaled = false;  // Goes on while the engine clock stands still.

    void setController(const std::string& path);
    const std::string& controller() const { return controllerPath_; }

    void setBool(const std::string& name, bool value) { parameters_[name] = value; }
    void setInt(const std::string& name, int value) { parameters_[name] = static_cast<float>(value); }
    void setFloat(const std::string& name, float value) { parameters_[name] = value; }
    // Holds until its state has played through once.
    void setTrigger(const std::string& name);
    float parameter(const std::string& name) const;

    std::string state() const { return current_ ? current_->name : ""; }
    // In rounds of the current state: 2.5 is halfway through the third.
    float normalizedTime() const { return normalizedTime_; }

    void fields(Fields& f) override;

private:
    struct Swing {
        std::string bone;
        float lean = 0, angle = 0;  // The middle of the swing and how far it goes either way.
        Vec2 shift;
        void fields(Fields& f);
    };
    struct State {
        std::string name, when;
        int equals = 0;  // 0: any value but 0 will do.
        float seconds = 1;
        std::vector<Swing> swings;
        void fields(Fields& f);
    };
    struct Joint {
        const Swing* swing;
        Ref<Object> bone;
        Vec3 rest;
    };

    void onCreate() override { setController(controllerPath_); }
    void onUpdate() override;
    void enter(const State* state);

    std::string controllerPath_;
    std::vector<State> states_;
    std::map<std::string, float> parameters_;
    std::vector<std::string> triggers_;
    const State* current_ = nullptr;
    std::vector<Joint> joints_;
    float normalizedTime_ = 0;
};

}  // namespace platform
