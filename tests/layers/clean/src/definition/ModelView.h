#pragma once
#include "project/State.h"
