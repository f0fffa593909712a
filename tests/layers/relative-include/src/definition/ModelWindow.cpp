#include "../definition/./ModelView.h"
#include "../results/ResultWindow.h"

#include <QWidget>
