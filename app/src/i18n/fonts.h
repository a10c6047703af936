#pragma once
// The interface fonts live in fonts/fonts.h; this name stays for the callers that include it.
#include "fonts/fonts.h"
