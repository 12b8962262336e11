#pragma once
#include "model/plan.h"
