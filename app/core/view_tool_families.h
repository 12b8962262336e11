#pragma once

// The tool families (editing/modes/tool_modes.h) of a view's machine, registered
// in one place: the table in view_tool_families.cpp makes each family, in
// the order the machine holds them, with the commands it binds besides
// those of its modes (座標指定 with the points, 磁北消去 with the marks, the
// result commands with the result picks, the sheet and port set-up with the
// digitiser). A view equips the families its window offers; a test those
// it drives. The view's own families, the zoom and the computation area,
// the view makes itself (app/core/view.cpp).

#include <cstdint>
#include <initializer_list>

#include "editing/digitiser/digitiser_link.h"
#include "editing/modes/tool_modes.h"

class CVORN_WINView;
namespace platform {
class DialogRunner;
class Profile;
}  // namespace platform

class ToolFamilies {
 public:
  constexpr ToolFamilies(std::initializer_list<ToolFamily> families) {
    for (const ToolFamily f : families) bits_ |= bit(f);
  }
  constexpr bool contains(ToolFamily f) const { return (bits_ & bit(f)) != 0; }
  constexpr ToolFamilies operator|(ToolFamilies other) const {
    ToolFamilies both{};
    both.bits_ = bits_ | other.bits_;
    return both;
  }

 private:
  static constexpr std::uint32_t bit(ToolFamily f) { return std::uint32_t{1} << static_cast<unsigned>(f); }
  std::uint32_t bits_ = 0;
};

inline constexpr ToolFamilies kPointAndResultFamilies{
    ToolFamily::Points,      ToolFamily::Rotation,    ToolFamily::AreaDeletion, ToolFamily::ContourEdit,
    ToolFamily::Averaging, ToolFamily::ResultMarks, ToolFamily::ResultPicks};
inline constexpr ToolFamilies kLineFamilies{ToolFamily::Lines};
inline constexpr ToolFamilies kBlockFamilies{ToolFamily::LineFlags, ToolFamily::Blocks};
inline constexpr ToolFamilies kDigitiserFamilies{ToolFamily::Digitiser};
// What the program's window offers besides the view's own.
inline constexpr ToolFamilies kWindowFamilies =
    kPointAndResultFamilies | kLineFamilies | kDigitiserFamilies | kBlockFamilies;

// What a view hands its tools.
struct ToolServices {
  // The dialogs the tools open.
  platform::DialogRunner& dialogs;
  // The digitiser's port, poster and port settings (none given: those the
  // profile keeps).
  DigitiserServices digitiser{};
  // Keeps the digitiser's port settings; null: its port settings command
  // is left unbound.
  platform::Profile* profile = nullptr;
};

// Adds the families to the view's machine, in the table's order, binding
// their commands; they live as long as the view.
void equip_tool_families(CVORN_WINView& view, ToolFamilies families, const ToolServices& services);
