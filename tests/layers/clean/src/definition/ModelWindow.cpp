#include "definition/ModelView.h"

#include <QWidget>
