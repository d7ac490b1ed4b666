#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Edits a value inside valid JSON, so that inputs get past the parser to the readers behind it: a number
// becomes one at the edge of its type, a value changes type, a member goes away, a list grows or shrinks.
// Input that does not parse is first replaced by `seed`.
size_t mutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned int random, const std::string& seed);
