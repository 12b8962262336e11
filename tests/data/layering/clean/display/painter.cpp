#include "model/plan.h"
#include "platform/files.h"
