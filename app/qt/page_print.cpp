#include "app/qt/page_print.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/pdf_file.h"
#include "platform/prompt.h"
#include "platform/qt/painter_context.h"

namespace {

namespace fs = std::filesystem;

// The page painted on the printer as it is set up; whether the printer
// took it.
bool paint_on(QPrinter& printer, const std::function<void(platform::DrawContext&)>& paint) {
  platform::PainterContext dc(printer);
  if (!dc.active()) return false;
  paint(dc);
  return dc.end() && printer.printerState() != QPrinter::Error;
}

// A printer that writes a PDF file (not a preview, whose engine keeps the
// pages as pictures).
bool writes_pdf_file(QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
         printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Pdf;
}

// The file of its own that the page is written to first: hidden beside the
// chosen one, ending in ".pdf" so that the printer keeps writing PDF.
fs::path staging_path(const fs::path& chosen) {
  return chosen.parent_path() / ("." + chosen.filename().string() + "." + std::to_string(getpid()) + ".pdf");
}

bool print_pdf_file(QPrinter& printer, const std::function<void(platform::DrawContext&)>& paint,
                    platform::Prompt& prompt) {
  const QString chosenName = printer.outputFileName();
  const fs::path chosen = fs::path(QFileInfo(chosenName).absoluteFilePath().toStdString());
  const fs::path staging = staging_path(chosen);
  printer.setOutputFileName(QString::fromStdString(staging.string()));
  bool written = false;
  try {
    written = paint_on(printer, paint) && platform::pdf_written_whole(staging);
  } catch (...) {
    printer.setOutputFileName(chosenName);
    std::error_code ec;
    fs::remove(staging, ec);
    throw;
  }
  printer.setOutputFileName(chosenName);
  std::error_code ec;
  if (written) fs::rename(staging, chosen, ec);
  if (!written || ec) {
    fs::remove(staging, ec);
    prompt.tell(chosen.filename().string() + kPdfFailedText, kPrintCaption, platform::Icon::Exclamation);
    return false;
  }
  return true;
}

}  // namespace

bool print_page(QPrinter& printer, const std::function<void(platform::DrawContext&)>& paint,
                platform::Prompt& prompt) {
  if (writes_pdf_file(printer)) return print_pdf_file(printer, paint, prompt);
  if (paint_on(printer, paint)) return true;
  prompt.tell(kPrintFailedText, kPrintCaption, platform::Icon::Exclamation);
  return false;
}
