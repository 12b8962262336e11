#pragma once
#include "model/plan/plan.h"
