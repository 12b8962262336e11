#pragma once

// The parts of a document that a commit hands out to write (besides the
// settings record, the computation area and the result parts, which go out
// as themselves): the plan's three tables, and the zone lists the zone
// builder refills for every computation. Each holds the document too, to
// read what it does not write.

class CBlock;
class CBlock_Ms;
class CBlock_Mz;
class CBlock_Rk;
class CBlock_Sm;
class CLine;
class CSokuten;
class CVORN_WINDoc;

// The plan's tables: each tells the commit that handed them out the
// before-state of every record it changes.
struct PlanPart {
  CSokuten& points;
  CLine& lines;
  CBlock& blocks;
  const CVORN_WINDoc& document;
};

// The zone lists of one computation: never saved, refilled whole by the
// zone builder.
struct ZoneParts {
  CBlock_Rk& landRuns;
  CBlock_Mz& depthRuns;
  CBlock_Sm& islands;
  CBlock_Ms& meshes;
};
