#pragma once

// Which blocks hold a line: the questions the block and line-flag tools ask
// before they change a line's flag.

class CBlock;
class CVORN_WINDoc;

// True when block `block` of `blocks` lists `line`.
bool block_holds_line(const CBlock& blocks, int block, int line);
// True when a block of the plan's block list whose flag is `flag` lists
// `line`; block `skip` is left out.
bool line_in_block_of_flag(const CVORN_WINDoc& doc, int line, int flag, int skip = -1);
// True when a terrain or island block (flag 1 or 2) other than `skip`
// lists `line`.
bool line_in_land_block(const CVORN_WINDoc& doc, int line, int skip = -1);
// The first entry of the working list that lists `line`; -1 when none.
int candidate_holding(const CBlock& candidates, int line);
