/*
 * Reads an import's file whole; a FileError becomes a message and an empty optional, while other
 * exceptions such as std::bad_alloc pass on to the caller.
 */
#include "editing/imports/import_file_bytes.h"

#include "editing/imports/import_result.h"
#include "platform/files.h"
#include "platform/prompt.h"

std::optional<std::string> read_import_file(const std::string& path, platform::Prompt& prompt,
                                          const char* caption) {
  try {
    return platform::read_file_bytes(path);
  } catch (const platform::FileError&) {
    prompt.tell(kFileOpenErrorText, caption);
    return std::nullopt;
  }
}
