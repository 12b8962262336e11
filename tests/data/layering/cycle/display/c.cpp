#include "display/c.h"
#include "display/a.h"
