// The board's float-to-int conversion lives with the platform's number helpers,
// shared with the interface code that reads layout files.
#pragma once

#include "platform/Numbers.h"
