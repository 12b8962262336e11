#pragma once

#include <filesystem>

namespace platform {

// Whether a PDF file was written whole: it begins "%PDF-", ends with its
// trailer ("startxref", the offset of the cross-reference table, "%%EOF")
// and that offset falls on "xref" inside the file. A file cut short (a full
// disk) or missing a stretch (a write that failed on the way) is not.
bool pdf_written_whole(const std::filesystem::path& path);

}  // namespace platform
