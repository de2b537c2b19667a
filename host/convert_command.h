#pragma once
// --convert FILE --to MODEL OUT: a file of any model of the LA family
// written as another model's data sets, without the editor; what changed
// goes to standard output.
#include "host/command_line.h"

// 0 when OUT is written, 1 when FILE cannot be read, holds nothing to carry
// or OUT cannot be written, 2 when OUT names FILE itself.
int runConvertCommand(const HostSettings& settings);
