// Typesets one manual: an HTML file (UTF-8) with pictures beside it into a
// PDF of A4 pages in the system's Japanese face.
//   manual_pdf SOURCE.html OUTPUT.pdf TITLE
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

// Every picture the page names, loaded from beside the source; false when
// one is missing, so a broken picture fails the build.
bool add_pictures(QTextDocument& document, const QString& html, const QString& folder) {
  static const QRegularExpression picture(QStringLiteral("<img[^>]*\\bsrc=\"([^\"]+)\""));
  for (auto it = picture.globalMatch(html); it.hasNext();) {
    const QString name = it.next().captured(1);
    const QImage image(folder + QLatin1Char('/') + name);
    if (image.isNull()) {
      std::fprintf(stderr, "manual_pdf: no picture %s\n", qUtf8Printable(name));
      return false;
    }
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: manual_pdf SOURCE.html OUTPUT.pdf TITLE\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QString source = QString::fromLocal8Bit(argv[1]);
  QFile file(source);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "manual_pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString html = QString::fromUtf8(file.readAll());

  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  writer.setTitle(QString::fromUtf8(argv[3]));
  writer.setCreator(QStringLiteral("Kestrow"));
  writer.setResolution(300);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 16),
                                   QPageLayout::Millimeter));

  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("IPAGothic"), 10));
  if (!add_pictures(document, html, QFileInfo(source).absolutePath())) return 1;
  document.setHtml(html);
  document.print(&writer);
  return 0;
}
