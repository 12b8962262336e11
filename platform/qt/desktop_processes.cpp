/*
 * Runs a program to its end on the calling thread, and passes files and web addresses to the
 * desktop without waiting for what opens them.
 */
#include "platform/qt/desktop_processes.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

ProcessOutcome DesktopProcesses::run_and_wait(const std::string& program,
                                              const std::vector<std::string>& arguments,
                                              const std::string& folder) {
  QProcess process;
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  process.setProgram(QString::fromStdString(program));
  process.setArguments(args);
  // With no folder given, the program starts in this process's working directory.
  if (!folder.empty()) process.setWorkingDirectory(QString::fromStdString(folder));
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start();
  // -1 means no time limit; a failed start returns the defaults, started false and exit code -1.
  if (!process.waitForStarted(-1)) return {};
  process.waitForFinished(-1);
  // After a crash exitCode() means nothing, so -1 stands in while started stays true.
  if (process.exitStatus() != QProcess::NormalExit) return {true, -1};
  return {true, process.exitCode()};
}

bool DesktopProcesses::open_with_desktop(const std::string& path_or_address) {
  const QString text = QString::fromStdString(path_or_address);
  // Anything without these prefixes is taken as a file path, so "#" or "%" in a name stays part of
  // it.
  const QUrl url = text.startsWith("http://", Qt::CaseInsensitive) ||
                           text.startsWith("https://", Qt::CaseInsensitive)
                       ? QUrl(text)
                       : QUrl::fromLocalFile(text);
  return QDesktopServices::openUrl(url);
}

}  // namespace platform
