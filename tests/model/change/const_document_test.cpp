// A const document hands out nothing to write: its averaging polygons come
// const, and no table gives out the journal of the open commit, which only
// the table itself tells. Each probe below is a write that must not
// compile.

#include <type_traits>

#include "model/results/ave_area.h"
#include "model/plan/block.h"
#include "model/plan/line.h"
#include "model/plan/sokuten.h"
#include "model/change/vorn_windoc.h"

namespace {

template <class Pointer>
constexpr bool points_to_const = std::is_const_v<std::remove_pointer_t<Pointer>>;

template <class Areas>
concept hands_out_writable_polygons = requires(Areas& areas, ListPosition& at, int& index) {
  requires !points_to_const<decltype(areas.GetNextPoly(at))> || !points_to_const<decltype(areas.PolygonAt(0))> ||
               !points_to_const<decltype(areas.SelAveArea(0.0, 0.0, 1.0, index))>;
};
static_assert(!hands_out_writable_polygons<const CAveArea>);
static_assert(!hands_out_writable_polygons<std::remove_reference_t<decltype((std::declval<const CVORN_WINDoc&>().m_AveArea))>>);

// What the probes see in the faults they guard against.
struct WritablePolygons {
  CPolyLine* GetNextPoly(ListPosition&) const;
  const CPolyLine* PolygonAt(int) const;
  const CPolyLine* SelAveArea(double, double, double, int&) const;
};
static_assert(hands_out_writable_polygons<const WritablePolygons>);
struct OpenJournal {
  SlotJournal<CSokutenZokusei>* GetJournal() const;
  void before_slot_change(int, const CSokutenZokusei&);
};

template <class Table>
concept hands_out_its_journal = requires(Table& table) { table.GetJournal(); };
static_assert(!hands_out_its_journal<const CSokuten>);
static_assert(!hands_out_its_journal<const CLine>);
static_assert(!hands_out_its_journal<const CBlock>);
static_assert(hands_out_its_journal<const OpenJournal>);

// Only the table tells its journal of a change: no one else can forge a
// before-state that a refusal would then write.
template <class Journal, class Record>
concept before_state_can_be_forged = requires(Journal& journal, const Record& record) {
  journal.before_slot_change(0, record);
};
static_assert(!before_state_can_be_forged<SlotJournal<CSokutenZokusei>, CSokutenZokusei>);
static_assert(!before_state_can_be_forged<SlotJournal<CLineZokusei>, CLineZokusei>);
static_assert(before_state_can_be_forged<OpenJournal, CSokutenZokusei>);

template <class Journal>
concept block_before_state_can_be_forged = requires(Journal& journal, const CBlockZokusei& record) {
  journal.before_block_change(0L, 0, &record);
};
static_assert(!block_before_state_can_be_forged<BlockJournal>);

}  // namespace
