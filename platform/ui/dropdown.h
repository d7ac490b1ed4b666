#pragma once

#include "platform/ui/control.h"

namespace platform {

// Shows the chosen option in its child "Text". While open, its list is the last child of the canvas,
// named "options", with the children "0", "1"...
class Dropdown : public Control {
public:
    std::vector<std::string> options;
    Signal<int> onChange;

    int value() const { return value_; }
    void set(int index);
    void setSilently(int index) { value_ = index; }

    void fields(Fields& f) override;
    bool laysOut() const override { return true; }
    void arrange() override;
    void draw(DrawList& list, const Frame& frame) override;

private:
    void clicked() override;
    void onDisable() override;
    void addRow(int index, const Box& place);
    void close();

    int value_ = 0;
    Ref<Object> list_;
};

}  // namespace platform
