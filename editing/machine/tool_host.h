#pragma once

// What a family of mouse tools needs of the view it works in: the
// document, the view's tool state and screen transform, the prompt, drawing
// at once on the client, and the repaints. The view (or the tool machine
// that dispatches to the families) implements it.

#include <cstdint>
#include <functional>

#include "model/change/document_door.h"
#include "model/change/document_view.h"
#include "platform/draw_context.h"

class CGamen;
class CVORN_WINDoc;
struct ToolState;
namespace platform {
class Prompt;
}

// How a mode is entered: by its command (the mode table's clearing for the
// mode, then its family's entered()), or as the next step of the tool in
// use, which keeps what the tool holds.
enum class ModeEntry { Command, Step };

// The host is a view of the document: the commits of its tools name it as
// their origin.
class ToolHost : public DocumentView {
 public:
  virtual ~ToolHost() = default;
  // The document as the tools see it; they change it only through a
  // commit opened on the door.
  virtual const CVORN_WINDoc& document() = 0;
  virtual DocumentDoor door() = 0;
  virtual ToolState& tools() = 0;
  virtual CGamen& screen() = 0;
  virtual platform::Prompt& prompt() = 0;
  // Draws at once on the client; the context draws in scroll-space units.
  virtual void draw_now(const std::function<void(platform::DrawContext&)>& draw) = 0;
  // Repaints the view from the model and the tool state.
  virtual void redraw() = 0;
  // A fingerprint of what a repaint of the view would draw now: the same
  // fingerprint, the same picture.
  virtual std::uint64_t repaint_fingerprint() = 0;
  // True while a computation started for the document still runs (its
  // results belong to the present area and conditions).
  virtual bool computation_running() const = 0;
  // Fits the whole plan into the window and repaints.
  virtual void fit_whole_plan() = 0;
  // Puts the view into `mode` through its tool machine, the one door of
  // the modes.
  virtual void enter_mode(int mode, ModeEntry entry = ModeEntry::Command) = 0;
};

// A family's answer to an event: it handled it, or the machine's default
// (the right button's default) is to run.
enum class ToolAnswer { Handled, Default };
