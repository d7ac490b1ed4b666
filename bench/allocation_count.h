#pragma once

#include <cstdint>

// Every operator new of the benchmark binary so far.
uint64_t allocationCount();
