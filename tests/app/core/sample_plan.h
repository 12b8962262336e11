#pragma once

class CVORN_WINDoc;

// The bundled sample harbour (samples/harbour.kvx): land along the top,
// an island, a breakwater, a shallow and a deep water area split by a
// depth line, and a computation area over the basin.
void build_sample_harbour(CVORN_WINDoc& doc);
