#include "computation/plan_checks.h"

#include "computation/pipeline_texts.h"
#include "model/vorn_windoc.h"

namespace {

Refusal cal_refusal(const char* text) { return Refusal{text, pipeline_text::kCalCaption}; }

bool any_block(const CBlock& blocks, bool (*wanted)(const CBlockZokusei&)) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    if (wanted(blocks.GetZokusei(b))) return true;
  }
  return false;
}

}  // namespace

MaybeRefusal check_plan_for_zones(const CVORN_WINDoc& doc) {
  using namespace pipeline_text;
  if (!doc.HasPath()) return Refusal{kSaveFirst, kSaveCaption};
  if (doc.m_CalArea.GetMeshCountX() <= 1 || doc.m_CalArea.GetMeshCountY() <= 1) return cal_refusal(kNoArea);
  const CBlock& blocks = doc.m_Block;
  if (blocks.GetCount() == 0) return cal_refusal(kNoBlocks);
  if (!any_block(blocks, [](const CBlockZokusei& b) { return b.GetFlag() == 1 || b.GetFlag() == 2; })) {
    return cal_refusal(kNoTerrain);
  }
  if (!any_block(blocks, [](const CBlockZokusei& b) { return b.GetFlag() == 3; })) return cal_refusal(kNoWater);
  const double shallowest = doc.m_Inf.m_dGroundHeight;
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() == 3 && block.GetDep() - shallowest > 1e-6) return cal_refusal(kGroundTooHigh);
  }
  if (!(doc.m_CalArea.GetMeshPitch() > 0.0)) return cal_refusal(kBadMeshPitch);
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() == 3 && (block.GetNS_no() < 1 || block.GetNS_no() > 99)) return cal_refusal(kBadOrder);
  }
  return std::nullopt;
}
