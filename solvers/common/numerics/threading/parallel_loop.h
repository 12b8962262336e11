#pragma once

// A loop over independent items split into chunks that several threads take
// in turn. The calling thread works too and is the only one that reports
// progress, so progress hosts are called on the thread that called the
// library, as they expect.

#include <cstddef>
#include <functional>

namespace solver {

// Runs body(begin, end) for consecutive chunks of at most `chunk` items of
// [0, count) on `threads` threads (the calling one included). After each
// chunk the calling thread finishes, and at the end if the last call did not
// see every item done, it calls between(done) with the number of items
// finished so far; when that returns
// false no thread starts another chunk and the call returns false as soon as
// the chunks already started have ended. An exception of a body is thrown
// again on the calling thread after all threads have stopped.
bool parallel_chunks(std::size_t count, std::size_t chunk, unsigned threads,
                     const std::function<void(std::size_t, std::size_t)>& body,
                     const std::function<bool(std::size_t)>& between);

}  // namespace solver
