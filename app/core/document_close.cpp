#include "app/core/document_close.h"

#include <memory>

#include "model/change/running_computation.h"
#include "model/change/vorn_windoc.h"

void ask_before_interrupting(DocumentClose& close, const CVORN_WINDoc& doc, platform::Prompt& prompt,
                             const std::string& caption) {
  const std::shared_ptr<RunningComputation> computation = doc.Computation();
  if (!computation || !computation->interruptible() || !computation->running()) return;
  close.ask_interrupt = [&prompt, caption] {
    return prompt.ask(kInterruptQuestion, caption, platform::Buttons::YesNo, platform::Icon::Warning);
  };
  close.interrupt = [computation] { computation->interrupt(); };
}

bool changes_settled(bool modified, const DocumentClose& close) {
  if (close.ask_interrupt && close.ask_interrupt() != platform::Answer::Yes) return false;
  if (!modified) return true;
  switch (close.ask()) {
    case platform::Answer::Yes:
      return close.save();
    case platform::Answer::No:
      return true;
    default:
      return false;
  }
}

bool close_document(bool modified, const DocumentClose& close) {
  if (!changes_settled(modified, close)) return false;
  if (close.interrupt) close.interrupt();
  close.close_windows();
  return true;
}
