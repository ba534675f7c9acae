#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"

/// Time, chance and dialogs: the real ones in the program, simulated ones in the tests.
struct Services {
    Clock& clock;
    Random& random;
    Dialogs& dialogs;
};
