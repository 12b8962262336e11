#include "platform/qt/lock_keys.h"

#include <QGuiApplication>

// After Qt: the X11 headers define names (None, Bool, Status) Qt uses too.
#include <X11/XKBlib.h>

namespace platform {
namespace {

// The state of a named keyboard indicator; nothing when there is no such
// indicator.
std::optional<bool> indicator(Display* display, const char* name) {
  const Atom atom = XInternAtom(display, name, True);
  if (atom == None) return std::nullopt;
  int index = 0;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, &index, &on, nullptr, nullptr)) return std::nullopt;
  return on != False;
}

}  // namespace

std::optional<LockKeys> read_lock_keys() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!application) return std::nullopt;
  auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  const std::optional<bool> caps = indicator(display, "Caps Lock");
  const std::optional<bool> num = indicator(display, "Num Lock");
  const std::optional<bool> scroll = indicator(display, "Scroll Lock");
  if (!caps || !num || !scroll) return std::nullopt;
  return LockKeys{*caps, *num, *scroll};
}

}  // namespace platform
