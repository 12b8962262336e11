#pragma once

// The most evaluation points (mesh nodes and element centres) that the
// solvers' tables hold for one zone; a mesh of more nodes in one direction
// can never be computed.
inline constexpr int kMaxEvaluationPoints = 99999;
