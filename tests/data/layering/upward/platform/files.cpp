#include "platform/files.h"
#include "model/plan.h"
