#pragma once
// The lowest layer reaches up into the project's state.
#include "project/State.h"
