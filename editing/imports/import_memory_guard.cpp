/*
 * Turns an import's memory shortage into a message and a refused result with zero counts.
 */
#include "editing/imports/import_memory_guard.h"

#include "model/plan/model_messages.h"
#include "platform/prompt.h"

ImportResult refuse_for_memory(platform::Prompt& prompt, const char* caption) {
  prompt.tell(kOutOfMemoryText, caption, platform::Icon::Exclamation);
  return {ImportOutcome::Refused, 0, 0};
}
