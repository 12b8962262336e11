#pragma once

// The before-state of one part of a document that a commit writes, kept on
// the part's first hand-out so that a refusal puts back exactly what the
// commit wrote.

#include <optional>

template <class Part>
class KeptBefore {
 public:
  // Keeps `now` unless a before-state is kept already.
  void keep(const Part& now) {
    if (!before_) before_ = now;
  }
  // Writes the kept before-state back into `now`.
  void put_back(Part& now) const {
    if (before_) now = *before_;
  }
  void forget() { before_.reset(); }
  // Forgets it when `later` kept one too (a later commit wrote the part).
  void forget_kept_by(const KeptBefore& later) {
    if (later.before_) before_.reset();
  }

 private:
  std::optional<Part> before_;
};
