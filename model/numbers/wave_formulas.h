#pragma once

// Linear-wave formulas (g = 9.8 m/s^2).

// Wavelength (m) for the period T (s) and the water depth h (m) by the
// linear dispersion relation, solved by Newton's method (at most 200 steps).
// 0 for a period or depth of 0 or below, and when the iteration does not
// reach a finite positive length.
double cal_hlen(double T, double h);

// The shortest representative period (s) of an irregular-wave spectrum of
// significant period T divided into N frequency bands; 99999.9 for N of 0.
// Returns 0.
int cal_wt(int N, double T, double* shortest);

// erf(x) for x >= 0 by the rational approximation 7.1.26 of Abramowitz and
// Stegun (absolute error below 1.5e-7; erf(0) comes out as about 1e-9).
double cal_erf(double x);
