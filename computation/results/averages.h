#pragma once

// The values of the averaging areas.

class CVORN_WINDoc;

// Recomputes the mean or root-mean-square value of every averaging area of
// at least 4 points for the result kind and method of the settings; areas
// of fewer points keep their value. Nothing happens without mesh values,
// without areas or with the method 0.
void cal_ave(CVORN_WINDoc& doc);
