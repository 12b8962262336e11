#pragma once

// Element integrals of the free-space Green's function G = (i/4) H0(k r) of a
// zone and of its normal derivative, with the analytic near-field and self
// terms, and the incident plane wave.

#include <complex>
#include <cstddef>
#include <span>
#include <vector>

#include "solvers/common/numerics/boundary_elements/zone_model.h"

namespace solver {

using cfloat = std::complex<float>;

// An element number that matches no element.
inline constexpr std::size_t kNoElement = 0;

// Mid-points, tangents and lengths of the elements of one zone, as
// GREENNORMALROW copies them for ELEMENTLOGINTEGRAL (index = element - 1).
struct ElementWork {
  std::vector<float> xm, ym, tx, ty, ds;
};

// row[j - 1] = twice the single-layer integral of G over element j of `zone`,
// seen from (px, py), for j = 1 .. NA. `self` is the number of the element the
// point lies on, or kNoElement. row must hold NA entries.
void GREENROW(float px, float py, const Zone& zone, std::size_t self, std::span<cfloat> row);

// GREENROW from a point on no element, bit for bit, by vectors: `work`
// holds the zone's elements (copy_element_work).
void point_green_row(const Zone& zone, const ElementWork& work, float px, float py, std::span<cfloat> row);

// block[(i - 1) * NA + (j - 1)] = twice the integral over element j of the
// derivative of G along the normal of element i, seen from the mid-point of
// element i; the diagonal holds -1. Fills `work` with the zone's elements.
// block must hold NA * NA entries.
void GREENNORMALROW(const Zone& zone, ElementWork& work, std::span<cfloat> block);

// The two halves of GREENNORMALROW, so that rows can be formed apart: the
// copy of the zone's elements into `work`, and row i (0-based) of the block
// for wave number k into `row` (NA entries).
void copy_element_work(const Zone& zone, ElementWork& work);
void green_normal_row(const ElementWork& work, float k, std::size_t i, std::span<cfloat> row);

// The two entries of element i's rows in the column of element j (0-based):
// GREENROW from i's mid-point with i as its own element, and GREENNORMALROW,
// each at j.
struct PairEntries {
  cfloat green;
  cfloat normal;
};

// Element i over itself.
PairEntries element_self_entries(const Zone& zone, std::size_t i);

// i over j and j over i (i != j) at once, equal bit for bit to the rows:
// one distance and one evaluation of the Hankel functions serve both.
// `work` holds the zone's elements (copy_element_work).
void element_pair_entries(const Zone& zone, const ElementWork& work, std::size_t i, std::size_t j,
                          PairEntries& ij, PairEntries& ji);

// The same for i with each of `count` elements j from `first` on (none of
// them i): ij[b] and ji[b] for j = first + b.
void element_pair_row(const Zone& zone, const ElementWork& work, std::size_t i, std::size_t first,
                      std::size_t count, PairEntries* ij, PairEntries* ji);

// Near-field term of GREENNORMALROW: (i / 2 pi) times the exact integral of
// the singular part over work element j (ends (x1, y1), (x2, y2)) seen from
// the mid-point of work element i (both 0-based here).
cfloat ELEMENTLOGINTEGRAL(float x2, float y2, float x1, float y1, const ElementWork& work,
                          std::size_t i, std::size_t j, float pi);

// Near-field terms of GREENROW for one element end (xe, ye):
// 2 d atan*(u, d) and u ln(distance^2) (0 when |u| < 1e-6).
float ELEMENTANGLETERM(float px, float py, float xm, float ym, float tx, float ty, float xe,
                       float ye);
float ELEMENTLOGTERM(float px, float py, float tx, float ty, float xe, float ye);

// exp(i k (x c + y sn)): the incident plane wave of unit amplitude.
cfloat INCIDENTWAVE(float x, float y, float c, float sn, float k);

}  // namespace solver
