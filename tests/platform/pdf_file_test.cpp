/*
 * Builds a tiny PDF in memory, damages it in various ways and checks which versions
 * pdf_written_whole accepts once they are on disk. The function has to follow the number after
 * "startxref" to the cross-reference table, because an end marker alone does not show that the
 * bytes before it are complete.
 */
#include "platform/pdf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A small PDF as a PDF writer leaves it: body, cross-reference table at
// offset `xref`, trailer.
std::string small_pdf() {
  std::string pdf = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog >>\nendobj\n";
  // The body is 45 bytes long, so the table starts at offset 45. Its entry 0000000009 is the start
  // of object 1, right after the 9 bytes of the header line.
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Size 2 /Root 1 0 R >>\n";
  pdf += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

TEST(PdfFile, OnlyAFileWrittenWholeCounts) {
  const std::string whole = small_pdf();
  // Finds the table itself, since "startxref" comes later in the file.
  const std::size_t xref = whole.find("xref");
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
  };
  // Dropping 7 bytes removes the end marker and the line end before it. The missing stretch takes
  // 5 bytes out of the body, so the table moves up to 40 while the trailer still says 45.
  const Case cases[] = {
      {"whole", whole, true},
      {"whole, CR LF ends", whole.substr(0, whole.size() - 1) + "\r\n", true},
      {"without its last line end", whole.substr(0, whole.size() - 1), true},
      {"cut short", whole.substr(0, whole.size() - 7), false},
      {"cut in the body", whole.substr(0, 30), false},
      {"a stretch missing", whole.substr(0, 20) + whole.substr(25), false},
      {"offset past the end", whole.substr(0, whole.rfind("startxref")) + "startxref\n99999\n%%EOF\n", false},
      {"offset beside the table", whole.substr(0, whole.rfind("startxref")) + "startxref\n" +
                                      std::to_string(xref + 1) + "\n%%EOF\n", false},
      {"no offset", whole.substr(0, whole.rfind("startxref")) + "startxref\n\n%%EOF\n", false},
      {"no PDF", "hello world, this is not a PDF file at all\n%%EOF\n", false},
      {"empty", "", false},
  };
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "pdf_file";
  fs::create_directories(folder);
  for (const Case& c : cases) {
    const fs::path path = folder / "page.pdf";
    // The temporary stream is closed at the end of the statement, so the check reads a complete
    // file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(platform::pdf_written_whole(path), c.whole) << c.name;
  }
  EXPECT_FALSE(platform::pdf_written_whole(folder / "missing.pdf"));
}

}  // namespace
