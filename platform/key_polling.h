#pragma once
// Between the keyboard and the rest of the platform layer: how the hosts see
// the buffer, and how a polling loop is told apart from a single test.
#include <cstddef>

std::size_t keyboardCount();  // codes waiting, a pushed-back one included
enum { keyboardCapacity = 32 };

// Any platform call other than an empty key test ends a polling streak, so
// the next key test answers at once instead of sleeping first.
void endKeyPolling();
