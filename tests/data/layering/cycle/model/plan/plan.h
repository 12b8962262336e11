#pragma once
#include "model/plan/point.h"
