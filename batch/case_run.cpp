/*
 * Builds a run's argument block from a case record, which is read only during construction and not
 * kept.
 */
#include "batch/case_run.h"

CaseRun::CaseRun(int index, const CCal_FileList& record, const std::string& start_folder)
    : index_(index),
      wave_type_(record.m_nWaveType),
      cal_data_(platform::split_data_path(record.m_strPath), start_folder,
                CalDataCounts{record.m_nZones, record.m_nBoundPoints, record.m_nMaxZoneBound,
                              record.m_nMaxZoneEval, record.m_nMaxZoneIsland},
                1) {}
