/*
 * Saves and restores result parts one at a time, with a bit per part telling which saved copies
 * are valid.
 */
#include "model/change/result_before.h"

namespace {

// Copies one part from `from` to `to`.
void copy_part(const ResultParts& from, const ResultParts& to, ResultPart part) {
  // `to` is const yet written: its members refer to storage held elsewhere.
  switch (part) {
    case ResultPart::Averages: to.aveArea = from.aveArea; break;
    case ResultPart::DigitalMap: to.digitalMap = from.digitalMap; break;
    case ResultPart::ContourParameters: to.contPara = from.contPara; break;
    case ResultPart::TriangleLines: to.triLine = from.triLine; break;
    case ResultPart::ContoursKd: to.contGroup[0] = from.contGroup[0]; break;
    case ResultPart::ContoursHeight: to.contGroup[1] = from.contGroup[1]; break;
    case ResultPart::Triangles: to.triangles = from.triangles; break;
  }
}

}  // namespace

void ResultBefore::keep(const ResultParts& parts, ResultPart part) {
  if (kept(part)) return;
  copy_part(parts, before_.Parts(), part);
  // Marked only after the copy, so a copy that throws leaves the part unkept.
  kept_.set(index(part));
}

void ResultBefore::keep_all(const ResultParts& parts) {
  for (int p = 0; p < kPartCount; ++p) keep(parts, static_cast<ResultPart>(p));
}

// Clearing the bits makes a second call do nothing; the old copies stay in before_ but are no
// longer used.
void ResultBefore::put_back(const ResultParts& parts) {
  for (int p = 0; p < kPartCount; ++p)
    if (kept_[static_cast<std::size_t>(p)]) copy_part(before_.Parts(), parts, static_cast<ResultPart>(p));
  kept_.reset();
}
