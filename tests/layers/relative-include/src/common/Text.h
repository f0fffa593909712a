#pragma once
// The lowest layer reaches up into the project's state, by a path beside its own folder.
#include "../project/State.h"
