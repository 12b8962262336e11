/*
 * Selects drawing state on a context and puts it back at the end of the scope. Both the
 * constructor and later calls go through select(), which hands each wanted part to the context and
 * records the value the context returns. The destructor restores just the recorded parts, so the
 * context must outlive the scope.
 */
#include "platform/draw_scope.h"

namespace platform {
namespace {

// Sets one part through `set` and keeps the value it replaced, the first
// time only.
template <class T, class Set>
void select_part(const std::optional<T>& wanted, std::optional<T>& saved, Set set) {
  if (!wanted) return;
  const T replaced = set(*wanted);
  // Only the first replaced value is kept: with pen A on the context, selecting B and then C still
  // saves A, and A is what comes back.
  if (!saved) saved = replaced;
}

}  // namespace

DrawScope::DrawScope(DrawContext& dc, const State& state) : dc_(dc) { select(state); }

DrawScope::~DrawScope() {
  if (saved_.pen) dc_.select_pen(*saved_.pen);
  if (saved_.brush) dc_.select_brush(*saved_.brush);
  if (saved_.mix) dc_.set_mix(*saved_.mix);
  if (saved_.background_mode) dc_.set_background_mode(*saved_.background_mode);
  if (saved_.background_colour) dc_.set_background_colour(*saved_.background_colour);
  if (saved_.font) dc_.select_font(*saved_.font);
  if (saved_.text_colour) dc_.set_text_colour(*saved_.text_colour);
}

DrawScope::State DrawScope::current(const DrawContext& dc) {
  // The values are matched to State by position, so their order must follow the order of its
  // members.
  return {dc.pen(),   dc.brush(), dc.mix(), dc.background_mode(), dc.background_colour(),
          dc.font(), dc.text_colour()};
}

void DrawScope::select(const State& state) {
  select_part(state.pen, saved_.pen, [&](const Pen& v) { return dc_.select_pen(v); });
  select_part(state.brush, saved_.brush, [&](const Brush& v) { return dc_.select_brush(v); });
  select_part(state.mix, saved_.mix, [&](Mix v) { return dc_.set_mix(v); });
  select_part(state.background_mode, saved_.background_mode,
              [&](BackgroundMode v) { return dc_.set_background_mode(v); });
  select_part(state.background_colour, saved_.background_colour,
              [&](Rgb v) { return dc_.set_background_colour(v); });
  select_part(state.font, saved_.font, [&](const Font& v) { return dc_.select_font(v); });
  select_part(state.text_colour, saved_.text_colour,
              [&](Rgb v) { return dc_.set_text_colour(v); });
}

}  // namespace platform
