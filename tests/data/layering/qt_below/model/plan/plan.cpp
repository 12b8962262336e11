#include "platform/files.h"
#include <QString>
