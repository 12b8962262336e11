/*
 * Translates a document's paper settings into a Qt page layout.
 */
#include "app/qt/document_paper.h"

#include <QPageLayout>
#include <QPageSize>
#include <array>

#include "model/plan/vorn_inf.h"

void set_document_paper(QPageLayout& layout, const CVorn_Inf& conditions) {
  // In the order of the paper sizes of the drawing conditions.
  static constexpr std::array<QPageSize::PageSizeId, kPaperSizeCount> kPages = {
      QPageSize::A0,    QPageSize::A1,    QPageSize::A2,    QPageSize::A3,    QPageSize::A4,   QPageSize::A5,
      QPageSize::JisB1, QPageSize::JisB2, QPageSize::JisB3, QPageSize::JisB4, QPageSize::JisB5};
  const int size = conditions.m_nPaperSize;
  // The check must precede the cast: -1 would turn into a huge index.
  if (size >= 0 && size < kPaperSizeCount) layout.setPageSize(QPageSize(kPages[static_cast<std::size_t>(size)]));
  // Any direction other than 1 gives landscape, even when the size was out of range.
  layout.setOrientation(conditions.m_nPaperDir == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
}
