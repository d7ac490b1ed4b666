/*
 * A click starts editing and opens the window's text input; after that onUpdate() hands each
 * keystroke to insert() as text or to press() as a named key, and both keep caret_ in step with
 * text_. endEdit() closes the input and reports the text, while disabling closes it without a
 * report. The composition, text still being put together, is shown at the caret but never stored
 * in text_.
 */
#include "platform/ui/input_field.h"

#include "platform/base/strings.h"
#include "platform/device/input.h"
#include "platform/device/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace platform {

REGISTER_BEHAVIOUR(InputField);

void InputField::fields(Fields& f) {
    Control::fields(f);
    f("maxLength", maxLength);
    f("text", text_);
}

void InputField::setText(const std::string& text) {
    // The argument may be a reference to text_ itself, as text() returns, so it is copied before
    // the clear.
    const std::string wanted = text;
    text_.clear();
    caret_ = 0;
    insert(wanted);
}

void InputField::clicked() {
    editing_ = true;
    caret_ = text_.size();
    const Frame frame = frameOf(object());
    Window::get().beginTextInput(frame.toScreen(frame.local));
}

void InputField::onUpdate() {
    for (const Keystroke& stroke : Input::get().keystrokes()) {
        // editing_ is asked again for each stroke: an Enter ends the edit, and what follows it in
        // the same frame is dropped.
        if (editing_ && !stroke.up) stroke.key.empty() ? insert(stroke.text) : press(stroke.key);
    }
}

void InputField::insert(std::string_view typed) {
    for (size_t offset = 0; offset < typed.size() && (maxLength <= 0 || characterCount(text_) < maxLength);) {
        const size_t start = offset;
        // nextCharacter() moves offset on, so a control character such as a newline is skipped
        // without stalling the loop.
        if (nextCharacter(typed, offset) < ' ') continue;
        text_.insert(caret_, typed.substr(start, offset - start));
        caret_ += offset - start;
    }
}

void InputField::press(const std::string& key) {
    const size_t before = previousCharacter(text_, caret_);
    size_t after = caret_;
    if (after < text_.size()) nextCharacter(text_, after);

    // Moves the caret back and erases what it passed: behind a two-byte character at the start,
    // caret_ goes from 2 to 0 and two bytes go.
    if (key == "Backspace") text_.erase(before, std::exchange(caret_, before) - before);
    if (key == "Delete") text_.erase(caret_, after - caret_);
    if (key == "Left") caret_ = before;
    if (key == "Right") caret_ = after;
    if (key == "Home") caret_ = 0;
    if (key == "End") caret_ = text_.size();
    if (key == "Return" || key == "Keypad Enter" || key == "Escape") endEdit();
}

void InputField::endEdit() {
    // Pointer::press() calls this on every field the press missed, so one that is not being edited
    // must stay silent.
    if (!std::exchange(editing_, false)) return;
    Window::get().endTextInput();
    onEndEdit(text_);
}

void InputField::onDisable() {
    Control::onDisable();
    if (std::exchange(editing_, false)) Window::get().endTextInput();
}

void InputField::arrange() {
    Text& label = object().at<Text>("Text");
    label.rich = label.wrap = false;
    label.align = Text::Align::Left;
    label.overflow = Text::Overflow::Clip;
    label.text = text_;
    if (editing_) label.text.insert(caret_, Input::get().composition);
}

void InputField::draw(DrawList& list, const Frame&) {
    // The caret shows for the first 0.6 of every second.
    if (!editing_ || std::fmod(Time::get().now(Clock::Real), 1.0) > 0.6) return;
    Text& label = object().at<Text>("Text");
    const Frame frame = frameOf(label.object());
    const float x =
        layOutText(parsePlainText(text_.substr(0, caret_) + Input::get().composition), {label.size}).size.x;
    frame.fill(list,
               Box::around({std::min(frame.local.min.x + x, frame.local.max.x), frame.local.centre().y},
                           {3, label.size}),
               kAccent);
}

}  // namespace platform
