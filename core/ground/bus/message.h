#pragma once

#include <any>
#include <concepts>

#include "core/ground/records.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

// The payload of a bus message; codes.h says which type each code carries.
class Message {
public:
    Message() = default;
    Message(const char* text) : value_(std::string(text)) {}
    Message(platform::Object* object) : value_(platform::Ref(object)) {}
    template <class T>
    Message(T value) : value_(std::move(value)) {}

    bool empty() const { return !value_.has_value(); }
    template <class T>
    bool holds() const {
        return value_.type() == typeid(T);
    }

    // Null, and one line in the log, when the sender passed something else, or no record, or an object that
    // is gone. The listener then ignores the message.
    template <class T>
    const T* as(int code) const {
        const T* payload = std::any_cast<T>(&value_);
        if constexpr (requires { payload->get(); }) {
            if (payload && !payload->get()) payload = nullptr;
        }
        if (!payload) platform::Log::line("wrong payload for code " + std::to_string(code));
        return payload;
    }

private:
    std::any value_;
};
