#pragma once

#include "platform/ui/control.h"

namespace platform {

// One line of text, shown in its child "Text". A click starts editing; Enter, Esc or a click elsewhere ends
// it.
class InputField : public Control {
public:
    int maxLength = 0;  // In characters; 0 for no limit.
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    bool editing() const { return editing_; }
    void endEdit();

    void fields(Fields& f) override;
    bool laysOut() const override { return true; }
    void arrange() override;
    void draw(DrawList& list, const Frame& frame) override;

private:
    void clicked() override;
    void onUpdate() override;
    void onDisable() override;
    void insert(std::string_view typed);
    void press(const std::string& key);

    std::string text_;
    size_t caret_ = 0;  // A byte offset, always between characters.
    bool editing_ = false;
};

}  // namespace platform
