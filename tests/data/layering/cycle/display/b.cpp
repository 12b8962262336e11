#include "display/b.h"
#include "display/c.h"
