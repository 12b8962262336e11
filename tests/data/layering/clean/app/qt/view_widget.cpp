#include <QWidget>
#include "display/painter.h"
#include "model/plan.h"
