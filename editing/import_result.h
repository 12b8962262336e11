#pragma once

// What an import did to the document.
enum class ImportOutcome {
  // The import was applied whole and the document marked modified.
  Applied,
  // The user cancelled a dialog; nothing changed.
  Cancelled,
  // The file could not be read or was refused (with a message); nothing
  // changed.
  Refused,
};

struct ImportResult {
  ImportOutcome outcome = ImportOutcome::Refused;
  int pointsAdded = 0;
  int linesAdded = 0;

  bool applied() const { return outcome == ImportOutcome::Applied; }
};

// The message of a file that cannot be opened; its caption names the
// import ("DXF", "CSV", "JKN").
inline constexpr char kFileOpenErrorText[] = "FILE OPEN ERROR";
inline constexpr char kDxfCaption[] = "DXF";
inline constexpr char kCsvCaption[] = "CSV";
inline constexpr char kJknCaption[] = "JKN";

// The message of an import whose file held nothing it could take.
inline constexpr char kNothingImportedText[] = "読み込めるデータがありませんでした。";
