#pragma once

// The point tools and the screen rotation on a view: their commands, and
// their modes' mouse events in front of the view's own handlers (which
// keep the zoom modes and the right button's default).

#include "editing/point_tools.h"

class CVORN_WINView;
namespace platform {
class Prompt;
}

inline constexpr int kIdTenTuika = 32789;
inline constexpr int kIdTenSettei = 32824;
inline constexpr int kIdTenSakujyo = 32823;
inline constexpr int kIdTenIdou = 32840;
inline constexpr int kIdTenSinsyuku = 32876;
inline constexpr int kIdTenSuiasi = 32878;
inline constexpr int kIdTenKakuhana = 32877;
inline constexpr int kIdTenZahyou = 32849;
inline constexpr int kIdHjKaiten = 32783;

// Binds the commands and the mouse of both families; the families live as
// long as the view's handlers.
void equip_view_tools(CVORN_WINView& view, platform::Prompt& prompt, PointToolDialogs dialogs);
