#pragma once

// The identities of the incidence marks: each mark added by the mark edits
// or read with its file has one, which stays with it while the marks
// before it are deleted, so that a tool holds a mark and not a place. No
// file holds them.

class CVorn_Inf;

// An identity never given before while the program runs.
long new_incident_mark_id();

// Gives every mark in use a new identity (the marks of a record just read).
void identify_incident_marks(CVorn_Inf& inf);

// The identity of mark `mark`; 0 for a place outside the marks in use or
// a mark written there by other means.
long incident_mark_id(const CVorn_Inf& inf, int mark);

// The place of the mark in use of identity `id` (not 0); -1 when none.
int find_incident_mark(const CVorn_Inf& inf, long id);
