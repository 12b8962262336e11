#pragma once

// What a document saves, checked in the test and fuzz builds: the bytes of
// its ".kvx" file and of the companion file, as a save would write them,
// change only inside a commit. The document keeps their fingerprint
// (CVORN_WINDoc::SavedFingerprint) at each commit's end, when it is made or
// read, and when its first view comes; a commit's opening and each event of
// a tool machine compare it, and a difference stops the process
// (model/plan/commit_check.h). While the check is off (the programs'
// builds), nothing is hashed.
//
// The record keeps the fingerprint with the switch of the check it was
// taken under: one taken before the check was last switched is not
// compared.

#include <cstdint>
#include <optional>

#include "model/plan/commit_check.h"

class SavedStateRecord {
 public:
  void keep(std::uint64_t fingerprint) { kept_ = Kept{fingerprint, commit_check_switches()}; }
  void forget() { kept_.reset(); }
  // A fingerprint kept under the present switch of the check.
  bool comparable() const { return kept_ && kept_->switches == commit_check_switches(); }
  std::uint64_t fingerprint() const { return kept_ ? kept_->fingerprint : 0; }

 private:
  struct Kept {
    std::uint64_t fingerprint = 0;
    unsigned switches = 0;
  };
  std::optional<Kept> kept_;
};
