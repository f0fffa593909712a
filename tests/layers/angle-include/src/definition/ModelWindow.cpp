#include "definition/ModelView.h"

#include <QWidget>

#include <results/ResultWindow.h>
