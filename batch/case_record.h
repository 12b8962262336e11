#pragma once

#include <string>

// One case of the batch: the case file as chosen and the sizes the solver
// needs from it. The fields keep the order of the original record.
struct CCal_FileList {
  std::string m_strPath;    // case file path as chosen (file-system bytes)
  int m_nState = 0;         // 0 to be run, 1 run or running
  int m_nZones = 0;         // NG
  int m_nBoundPoints = 0;   // NB
  int m_nMaxZoneBound = 0;  // maxB
  int m_nMaxZoneEval = 0;   // maxF
  int m_nMaxZoneIsland = 0; // maxI
  int m_nWaveType = 0;      // 0 regular waves, any other value irregular waves
  int m_nSpare = 0;
};

// What the list shows in the state column of a case.
enum class CaseState { Waiting, Running, Done, Interrupted, Failed };

// The state column's text (UTF-8).
const char* case_state_text(CaseState state);

// How the last solver call of a case ended.
enum class CaseOutcome { None, Normal, Failed };

// One row of the case list: the record and what its row shows.
struct CaseEntry {
  CCal_FileList record;
  std::string name;   // data name: file name without folder and extension
  std::string title;  // drawing title, CP932 bytes as the case file holds it
  CaseState shown = CaseState::Waiting;
  CaseOutcome outcome = CaseOutcome::None;
};
