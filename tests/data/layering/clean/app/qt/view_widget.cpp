#include <QWidget>
#include "model/plan.h"
