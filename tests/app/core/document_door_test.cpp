// The views, their tools and their commands see the document `const`: a
// change reaches it only through a commit opened on a view's door.

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "app/core/view.h"
#include "editing/machine/tool_host.h"
#include "model/change/document_commit.h"
#include "model/change/document_door.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"

namespace {

template <class T>
constexpr bool is_const_object = std::is_const_v<std::remove_pointer_t<std::remove_reference_t<T>>>;

static_assert(is_const_object<decltype(std::declval<ToolHost&>().document())>);
static_assert(is_const_object<decltype(std::declval<CVORN_WINView&>().GetDocument())>);
static_assert(is_const_object<decltype(std::declval<const DocumentDoor&>().document())>);
// A const document gives no door.
static_assert(!std::is_constructible_v<DocumentDoor, const CVORN_WINDoc&>);
static_assert(!std::is_constructible_v<DocumentCommit, const CVORN_WINDoc&, const DocumentView*>);

class CountingView final : public DocumentView {
 public:
  void document_changed(const DocumentChange& change) override {
    ++told;
    origin = change.origin;
  }
  int told = 0;
  const DocumentView* origin = nullptr;
};

TEST(DocumentDoor, ACommitOnAViewsDoorNamesTheViewAndTellsTheOthers) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  CVORN_WINView view(doc, prompt);
  CountingView other;
  doc.AttachView(&other);
  {
    DocumentCommit edit(view.door());
    edit.plan().points.AddSokuten(1.0, 2.0, 0, 0, "");
    ASSERT_TRUE(edit.apply());
  }
  EXPECT_EQ(other.told, 1);
  EXPECT_EQ(other.origin, &view);
  EXPECT_TRUE(doc.IsModified());
  {
    // A reading's door names no view.
    DocumentCommit edit(view.door().for_origin(kNoView));
    edit.plan().points.AddSokuten(3.0, 4.0, 0, 0, "");
    ASSERT_TRUE(edit.apply());
  }
  EXPECT_EQ(other.origin, kNoView);
  doc.DetachView(&other);
}

}  // namespace
