#pragma once

// The check that a document's plan tables change only inside an open
// commit (model/change/document_commit.h). A table whose document has views needs
// a commit for every write; the tables of a document without views (one
// being read, a fixture being built, a working copy) need none. While the
// check is on (from the start in builds with KESTROW_CHECK_COMMITS), a
// write without a commit stops the process at once with a message naming
// the table; while it is off, such a write goes through. The same check
// stops at a change of what such a document saves with no commit open, and
// at a working commit that changes it (model/change/saved_state_record.h).

// A table's hook to the open commit: the commit told of every change, and
// whether a write needs one. Stays with its table: neither copied nor
// moved, so a copy of a table is a working copy of its own.
template <class Journal>
struct CommitHook {
  Journal* journal = nullptr;
  bool commit_needed = false;
  CommitHook() = default;
  CommitHook(const CommitHook&) {}
  CommitHook& operator=(const CommitHook&) { return *this; }
};

// Called for a write of `table` with no commit open while one is needed.
void write_without_commit(const char* table);

// Called when a commit that is no longer open is asked for `part` to write:
// a part is handed out only while its commit is open.
void part_of_closed_commit(const char* part);

// Called when what a document with views saves (its ".kvx" and companion
// bytes, model/change/saved_state_record.h) changed with no commit open, found at
// `where` (a commit's opening, a tool event).
void saved_state_without_commit(const char* where);

// Called when a working commit, which must leave what the document saves as
// it was, changed it.
void saved_state_in_working_commit();

// Switches the check on or off.
void stop_on_write_without_commit(bool stop);
// Whether the check is on.
bool stops_on_write_without_commit();
// How many times the check was switched: a fingerprint of the saved state
// kept before the last switch is not compared (writes went through
// unchecked meanwhile).
unsigned commit_check_switches();
