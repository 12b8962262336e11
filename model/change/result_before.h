#pragma once

// The before-state of the result parts that one commit writes, kept part
// by part on the first write of each, so that a refused commit puts back
// exactly the parts it wrote.

#include <bitset>

#include "model/results/result_set.h"

enum class ResultPart {
  Averages,
  DigitalMap,
  ContourParameters,
  TriangleLines,
  ContoursKd,
  ContoursHeight,
  Triangles,
};

class ResultBefore {
 public:
  static constexpr int kPartCount = 7;

  // Keeps `part` of `parts` unless it is kept already.
  void keep(const ResultParts& parts, ResultPart part);
  void keep_all(const ResultParts& parts);
  bool kept(ResultPart part) const { return kept_[index(part)]; }
  bool any_kept() const { return kept_.any(); }
  // Writes the kept parts back into `parts`.
  void put_back(const ResultParts& parts);
  // Forgets the parts that `later` kept (a later commit wrote them).
  void forget_parts_of(const ResultBefore& later) { kept_ &= ~later.kept_; }
  void forget_all() { kept_.reset(); }

 private:
  static std::size_t index(ResultPart part) { return static_cast<std::size_t>(part); }

  ResultSet before_;
  std::bitset<kPartCount> kept_;
};
