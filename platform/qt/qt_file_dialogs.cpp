/*
 * Turns a file request into one run of a QFileDialog and returns the first chosen path, or nothing
 * when the user cancels.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {

std::string qt_name_filter(const FileFilter& filter) {
  // "Text" with "*.txt" becomes "Text (*.txt)", while a description that already holds "(*.txt)"
  // is returned as it is.
  if (filter.description.find("(" + filter.pattern + ")") != std::string::npos) return filter.description;
  return filter.description + " (" + filter.pattern + ")";
}

std::optional<std::string> QtFileDialogs::choose(const FileDialogRequest& request) {
  const bool save = request.mode == FileDialogRequest::Mode::Save;
  QFileDialog box(parent_ ? parent_ : QApplication::activeWindow(), QString::fromStdString(request.title));
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets the user type the name of a file that does not exist yet; opening needs one that
  // does.
  box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const FileFilter& f : request.filters) filters << QString::fromStdString(qt_name_filter(f));
  if (!filters.isEmpty()) box.setNameFilters(filters);
  box.setDefaultSuffix(QString::fromStdString(request.default_extension));
  // The Qt dialog has no read-only box; an open dialog changes no file.
  box.setOption(QFileDialog::ReadOnly, !save && request.hide_read_only);
  // The option is a negative one, so the request's flag is inverted.
  box.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
  if (!request.initial_folder.empty()) box.setDirectory(QString::fromStdString(request.initial_folder));
  if (!request.suggested_name.empty()) box.selectFile(QString::fromStdString(request.suggested_name));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  return box.selectedFiles().front().toStdString();
}

}  // namespace platform
