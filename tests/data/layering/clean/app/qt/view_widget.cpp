#include <QWidget>
#include "model/plan/plan.h"
