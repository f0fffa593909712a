#pragma once
#include "project/State.h"

#include <QWidget>
