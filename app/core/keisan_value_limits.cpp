#include "app/core/keisan_value_limits.h"

#include "app/core/dialog_exchange.h"
#include "app/core/sys_keisan_dialog.h"
#include "computation/evaluation_limit.h"

namespace {

enum class WaveTypes { Both, Regular, Irregular };

struct ValueLimit {
  int id;
  double value;
  ExchangeRange range;
  bool whole;
  WaveTypes applies;
};

// The smallest value each field shows (its decimals) up to a bound far
// beyond any harbour, so that the message names a range.
constexpr double kMaxWaveHeight = 99.99;
constexpr double kMaxPeriod = 999.99;
constexpr double kMaxMeshPitch = 99999.9;
constexpr int kMaxDivisionRatio = 999;

}  // namespace

bool check_usable_keisan_values(CSys_Keisan& dialog, platform::Prompt& prompt) {
  using K = CSys_Keisan;
  const ValueLimit limits[] = {
      {K::kWaveHeight, dialog.m_dWaveHeight, Between(0.01, kMaxWaveHeight), false, WaveTypes::Both},
      {K::kPeriod, dialog.m_dPeriod, Between(0.01, kMaxPeriod), false, WaveTypes::Both},
      {K::kMeshPitch, dialog.m_dMeshPitch, Between(0.1, kMaxMeshPitch), false, WaveTypes::Both},
      {K::kMeshCountX, double(dialog.m_nMeshCountX), Between(1, kMaxEvaluationPoints), true, WaveTypes::Both},
      {K::kMeshCountY, double(dialog.m_nMeshCountY), Between(1, kMaxEvaluationPoints), true, WaveTypes::Both},
      {K::kDivRatioRegular, double(dialog.m_nDivRatioRegular), Between(1, kMaxDivisionRatio), true,
       WaveTypes::Regular},
      {K::kDivRatioIrregular, double(dialog.m_nDivRatioIrregular), Between(1, kMaxDivisionRatio), true,
       WaveTypes::Irregular},
  };
  const WaveTypes inForce = dialog.m_nWaveType == 1 ? WaveTypes::Irregular : WaveTypes::Regular;
  // Counts of -1 in both directions say that no area is set yet; the
  // computation refuses that itself, and the wave conditions may be set first.
  const bool noArea = dialog.m_nMeshCountX == -1 && dialog.m_nMeshCountY == -1;
  for (const ValueLimit& limit : limits) {
    if (noArea && (limit.id == K::kMeshCountX || limit.id == K::kMeshCountY)) continue;
    // A field of the other wave type is disabled: it cannot be mended, so
    // it is not held against the user.
    if (limit.applies != WaveTypes::Both && limit.applies != inForce) continue;
    if (!check_range(dialog, prompt, limit.id, limit.value, limit.range, limit.whole)) return false;
  }
  return true;
}
