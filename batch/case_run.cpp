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
      data_(platform::split_data_path(record.m_strPath)),
      cal_data_(file_name_to_cp932(data_.folder), file_name_to_cp932(data_.name),
                file_name_to_cp932(start_folder),
                CalDataCounts{record.m_nZones, record.m_nBoundPoints, record.m_nMaxZoneBound,
                              record.m_nMaxZoneEval, record.m_nMaxZoneIsland},
                1) {}
