/*
 * Binds eight commands through one helper, which works because they share a signature. Each
 * handler passes the view's door and the view itself as the tool requests, then repaints the view
 * if the outcome calls for it.
 */
#include "app/core/view_result_pick_commands.h"

#include "app/core/view.h"
#include "computation/results/contour_edit.h"
#include "computation/results/digital_map_commands.h"
#include "editing/modes/command_ids.h"

void bind_result_pick_commands(CVORN_WINView& view) {
  auto bind = [&view](int id, CommandOutcome (*command)(const DocumentDoor&, ResultToolRequests&)) {
    view.commands().bind(id, [&view, command] {
      const CommandOutcome outcome = command(view.door(), view);
      // A wish for mesh points is also met by the full repaint.
      if (outcome.redraw || outcome.drawMeshPoints) view.OnHjSaihyouji();
    });
  };
  bind(ID_DGMAP_KINYU, OnDgmapKinyu);
  bind(ID_KONTA_MAUSU, OnKontaMausu);
  bind(ID_KONTA_KINYU, OnKontaKinyu);
  bind(ID_KONTA_SAKUJYO, OnKontaSakujyo);
  bind(ID_KONTA_SAKUJYO2, OnKontaSakujyo2);
  bind(ID_DGMAP_SAKUJYO2, OnDgmapSakujyo2);
  bind(ID_HEIKIN_SETTEI, OnHeikinSettei);
  bind(ID_HEIKIN_KAIJYO, OnHeikinKaijyo);
}
