#include "computation/cal_files.h"

#include <filesystem>
#include <system_error>

#include "computation/pipeline_texts.h"
#include "platform/files.h"

std::string beside_document(const std::string& documentPath, const std::string& extension) {
  return platform::path_ignoring_case(platform::replace_extension(documentPath, extension)).string();
}

MaybeRefusal write_cal_files(const std::string& documentPath, const std::string& calText,
                           const std::string& caseText) {
  const std::filesystem::path calPath = beside_document(documentPath, ".cal");
  const std::filesystem::path casePath = beside_document(documentPath, ".ctd");
  const char* failed = pipeline_text::kCannotOpenCal;
  bool calReplaced = false;
  try {
    platform::StagedFile cal(calPath);
    cal.write(calText);
    cal.flush();
    failed = pipeline_text::kCannotWriteCtd;
    platform::StagedFile ctd(casePath);
    ctd.write(caseText);
    ctd.flush();
    failed = pipeline_text::kCannotOpenCal;
    cal.commit();
    calReplaced = true;
    failed = pipeline_text::kCannotWriteCtd;
    ctd.commit();
    return std::nullopt;
  } catch (const platform::FileError&) {
    // The staged files are gone with their writers: the earlier files stay
    // as they were, so results still pending can be imported. Only a new
    // data file whose case file could not follow it is taken away again.
    std::error_code ec;
    if (calReplaced) std::filesystem::remove(calPath, ec);
    return Refusal{failed, pipeline_text::kCalCaption};
  }
}
