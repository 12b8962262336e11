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
  // Vertices of the file placed on plan points, new ones or points the plan
  // had already.
  int verticesTaken = 0;
  // The file's computation conditions and area replaced the document's.
  bool conditionsTaken = false;

  bool applied() const { return outcome == ImportOutcome::Applied; }
  // An applied import that found nothing in its file to take: no vertex and
  // no conditions. Figures that all fell on points and lines of the plan were
  // taken all the same.
  bool tookNothing() const { return applied() && verticesTaken == 0 && !conditionsTaken; }
};

// The message of a file that cannot be opened; its caption names the
// import ("DXF", "CSV", "JKN").
inline constexpr char kFileOpenErrorText[] = "FILE OPEN ERROR";
inline constexpr char kDxfCaption[] = "DXF";
inline constexpr char kCsvCaption[] = "CSV";
inline constexpr char kJknCaption[] = "JKN";

// The message of an import whose file held nothing it could take.
inline constexpr char kNothingImportedText[] = "読み込めるデータがありませんでした。";
