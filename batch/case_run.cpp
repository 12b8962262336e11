#include "batch/case_run.h"

#include "platform/text.h"

std::string file_name_to_cp932(const std::string& utf8, bool* ok) {
  try {
    std::string bytes = platform::utf8_to_cp932(utf8);
    if (ok) *ok = true;
    return bytes;
  } catch (const platform::TextConversionError&) {
    if (ok) *ok = false;
    return utf8;
  }
}

CaseRun::CaseRun(int index, const CCal_FileList& record, const std::string& start_folder)
    : index_(index),
      wave_type_(record.m_nWaveType),
      data_(split_data_path(record.m_strPath)),
      folder_(file_name_to_cp932(data_.folder)),
      name_(file_name_to_cp932(data_.name)),
      sys_path_(file_name_to_cp932(start_folder)) {
  block_.pFolder = folder_.c_str();
  block_.nFolderLen = static_cast<int32_t>(folder_.size());
  block_.pName = name_.c_str();
  block_.nNameLen = static_cast<int32_t>(name_.size());
  block_.pSysPath = sys_path_.c_str();
  block_.nSysPathLen = static_cast<int32_t>(sys_path_.size());
  block_.nZones = record.m_nZones;
  block_.nBoundPoints = record.m_nBoundPoints;
  block_.nMaxZoneBound = record.m_nMaxZoneBound;
  block_.nMaxZoneEval = record.m_nMaxZoneEval;
  block_.nMaxZoneIsland = record.m_nMaxZoneIsland;
  block_.nBatch = 1;
}
