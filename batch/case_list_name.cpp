/*
 * Searches the other rows for an equal data name in a different folder.
 */
#include "batch/case_list_name.h"

#include <filesystem>

#include "batch/case_table.h"

namespace {

std::filesystem::path case_folder(const CaseEntry& entry) {
  return std::filesystem::path(entry.record.m_strPath).parent_path();
}

}  // namespace

std::string case_list_name(const CaseTable& cases, int row) {
  const CaseEntry& entry = cases.at(row);
  for (int other = 0; other < cases.count(); ++other) {
    const CaseEntry& o = cases.at(other);
    // The same file listed twice keeps the short name, since the folder would not tell those rows
    // apart.
    if (other == row || o.name != entry.name || case_folder(o) == case_folder(entry)) continue;
    return (case_folder(entry).filename() / entry.name).string();
  }
  return entry.name;
}
