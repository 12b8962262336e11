#pragma once

// Where a text of n characters of width w starts when it is centred along the
// screen segment (x1, y1)-(x2, y2) (y down) and moved `offset` across it;
// also the segment's direction in degrees (counter-clockwise on screen).
void p_contdrw(double x1, double y1, double x2, double y2, int n, double w, double offset,
               double* x, double* y, double* angle);
