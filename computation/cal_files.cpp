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
    failed = pipeline_text::kCannotWriteCtd;
    ctd.commit();
    return std::nullopt;
  } catch (const platform::FileError&) {
    std::error_code ec;
    std::filesystem::remove(calPath, ec);
    std::filesystem::remove(casePath, ec);
    return Refusal{failed, pipeline_text::kCalCaption};
  }
}
