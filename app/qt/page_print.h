#pragma once

#include <functional>

class QPrinter;

namespace platform {
class DrawContext;
class Prompt;
}  // namespace platform

// The texts of a print that could not be printed (caption "印刷"): a
// printer that failed, and a PDF file, named, that could not be written.
inline constexpr char kPrintCaption[] = "印刷";
inline constexpr char kPrintFailedText[] = "印刷に失敗しました。";
inline constexpr char kPdfFailedText[] = "作成に失敗しました。";

// Paints the one page of a print on `printer` through `paint` and says
// whether it was printed. A printer that cannot begin, or that fails (the
// painter's end, the printer's state), says kPrintFailedText. A page that
// goes to a PDF file is written to a file of its own beside the one chosen
// and takes the chosen name only when it was written whole
// (platform/pdf_file.h); otherwise (a full disk, a device error) it is
// removed and "<file name>作成に失敗しました。" is said, so that no part
// of a file is left behind as if it were the print, and an earlier file of
// that name stays as it was. The page of a preview is painted as it is.
bool print_page(QPrinter& printer, const std::function<void(platform::DrawContext&)>& paint,
                platform::Prompt& prompt);
