#include "display/a.h"
#include "display/b.h"
