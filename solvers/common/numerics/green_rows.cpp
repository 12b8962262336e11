/*
 * Computes the boundary-integral entries between straight elements, each source integral taken
 * from one Hankel value at its mid-point. H0 gives the single layer and H1 the normal derivative;
 * closer than three source lengths, the logarithmic part of that value is replaced by its exact
 * integral, and practically coincident mid-points take a closed self term. Entries come as one-way
 * rows or, for element pairs, in both directions from one shared distance and Hankel evaluation.
 * The normal-derivative code reads ElementWork, so copy_element_work must have filled it from the
 * same zone first.
 */
#include "solvers/common/numerics/green_rows.h"

#include <algorithm>
#include <cmath>

#include "solvers/common/numerics/numeric_functions.h"

namespace solver {

namespace {

// An absolute distance, not scaled by element length; it also keeps r = 0 out of the logarithms
// and divisions by r.
constexpr float kSelfDistance = 0.001f;
// In lengths of the source element: with ds = 2 the correction applies for r < 6.
constexpr float kNearField = 3.0f;
constexpr float kSelfConstant = 0.11594719f;

// Elements taken at once: their distances and Hankel functions first, for
// the vector forms of the special functions, then their integrals.
constexpr std::size_t kPiece = 64;
// The argument given for an element whose integral takes the self term:
// its value is not used.
constexpr float kAnyArgument = 8.0f;

// End 2 lies ahead of the mid-point along the tangent and end 1 behind it; the integrals are taken
// as end 2 less end 1, so swapping them flips the sign.
struct Ends {
  float x2, y2, x1, y1;
};

Ends element_ends(float xm, float ym, float tx, float ty, float ds) {
  const float h = ds / 2.0f;
  return {xm + h * tx, ym + h * ty, xm - h * tx, ym - h * ty};
}

// The near-field correction of the real part of the single layer.
float single_layer_near_field(float px, float py, const Element& e, float k, float r) {
  // The first term cancels the -log(k r) ds / (2 pi) contained in the mid-point value; the others
  // are the exact integral of -log(k R) / (2 pi) along the element. Needs k > 0 and r > 0.
  const float two_pi = 2.0f * kPi;
  const Ends n = element_ends(e.xm, e.ym, e.tx, e.ty, e.ds);
  const float a2 = ELEMENTANGLETERM(px, py, e.xm, e.ym, e.tx, e.ty, n.x2, n.y2);
  const float a1 = ELEMENTANGLETERM(px, py, e.xm, e.ym, e.tx, e.ty, n.x1, n.y1);
  const float l2 = ELEMENTLOGTERM(px, py, e.tx, e.ty, n.x2, n.y2);
  const float l1 = ELEMENTLOGTERM(px, py, e.tx, e.ty, n.x1, n.y1);
  return std::log(k * r) * e.ds / two_pi + (1.0f - std::log(k)) * e.ds / two_pi -
         ((a2 - a1) + (l2 - l1)) / (4.0f * kPi);
}

// The single-layer integral over element e from p at distance r >= the self
// distance, from H0(k r). Inlined where it is used: a complex value handed
// back through memory costs more than the rest of it.
[[gnu::always_inline]] inline cfloat single_layer_far(float px, float py, const Element& e, float k,
                                                      float r, cfloat h) {
  // This is (i/4) H0 ds, so the imaginary part of h lands in the real part with its sign changed.
  // Only the real part is singular at small r, so only it is corrected.
  float re = -h.imag() * e.ds / 4.0f;
  const float im = h.real() * e.ds / 4.0f;
  if (r < kNearField * e.ds) re += single_layer_near_field(px, py, e, k, r);
  return {re, im};
}

// Needs k and ds above zero for the logarithm. With k ds = 2 the logarithm vanishes and the real
// part is ds / (2 pi) times 1.11594719.
cfloat single_layer_self(const Element& e, float k) {
  const float two_pi = 2.0f * kPi;
  const float re = (e.ds / two_pi) * (1.0f - std::log(k * e.ds / 2.0f) + kSelfConstant);
  return {re, e.ds / 4.0f};
}

float distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

// Multiplied by -2i in normal_entry, this is stored as -1.
constexpr cfloat kNormalSelf{0.0f, -0.5f};

// The near-field terms of the normal derivative, added to (re, im).
void add_normal_near_field(const ElementWork& w, std::size_t i, std::size_t j, float r, float c,
                           float& re, float& im) {
  // Cancels the small-argument part of the mid-point value: -2i / (pi k r) from H1 times the
  // weight k ds c / (4 r) is -i c ds / (2 pi r^2). The exact integral over the element then takes
  // its place.
  im = im + c * w.ds[j] / (2.0f * kPi * r * r);
  const Ends n = element_ends(w.xm[j], w.ym[j], w.tx[j], w.ty[j], w.ds[j]);
  const cfloat near = ELEMENTLOGINTEGRAL(n.x2, n.y2, n.x1, n.y1, w, i, j, kPi);
  re = re + near.real();
  im = im + near.imag();
}

// The normal-derivative integral over work element j from the mid-point of
// work element i at distance r >= the self distance, from H1(k r); inlined
// as single_layer_far.
[[gnu::always_inline]] inline cfloat normal_derivative_far(const ElementWork& w, std::size_t i,
                                                           std::size_t j, float k, float r, cfloat h) {
  const float dx = w.xm[i] - w.xm[j];
  const float dy = w.ym[i] - w.ym[j];
  // The normal (ty, -tx) is that of the receiving element i, while the length in the weight is
  // that of the source j; exchanging i and j therefore gives a different value.
  const float c = dx * w.ty[i] - dy * w.tx[i];
  const float wt = k * w.ds[j] * c / (4.0f * r);
  float re = h.real() * wt;
  float im = h.imag() * wt;
  if (r < kNearField * w.ds[j]) add_normal_near_field(w, i, j, r, c, re, im);
  return {re, im};
}

cfloat normal_derivative(const ElementWork& w, std::size_t i, std::size_t j, float k) {
  if (i == j) return kNormalSelf;
  const float r = distance(w.xm[i] - w.xm[j], w.ym[i] - w.ym[j]);
  // Distinct elements with nearly the same mid-point are treated as one, before anything divides
  // by r.
  if (r < kSelfDistance) return kNormalSelf;
  return normal_derivative_far(w, i, j, k, r, HANKELH1(k * r, 1));
}

// The stored forms: twice the single layer, and -2i times the normal derivative.
cfloat green_entry(cfloat v) { return {2.0f * v.real(), 2.0f * v.imag()}; }
// The factor -2i makes this twice the normal derivative of the same (i/4) H0 whose double
// green_entry stores, so both kinds of entry share one scale.
cfloat normal_entry(cfloat v) { return {2.0f * v.imag(), -2.0f * v.real()}; }

}  // namespace

// d is the signed offset of p from the element's line, the same from any point on it, so the
// mid-point serves for both ends; u is the end's position along the tangent.
float ELEMENTANGLETERM(float px, float py, float xm, float ym, float tx, float ty, float xe,
                       float ye) {
  const float d = (xm - px) * ty - (ym - py) * tx;
  const float u = (xe - px) * tx + (ye - py) * ty;
  return 2.0f * d * SAFEATAN(u, d);
}

float ELEMENTLOGTERM(float px, float py, float tx, float ty, float xe, float ye) {
  const float ex = xe - px;
  const float ey = ye - py;
  const float u = ex * tx + ey * ty;
  // At p itself u is zero and the logarithm infinite; their product tends to zero, which is
  // returned instead of a NaN.
  if (std::fabs(u) < 1e-6f) return 0.0f;
  return u * std::log(ex * ex + ey * ey);
}

// Splits the normal of element i into its parts along the normal (dot) and the tangent (cross) of
// element j: the first integrates to an angle, the second to a logarithm. The half in cross is
// there because r1 and r2 are squared distances. The result is purely imaginary, ready for the
// factor -2i.
cfloat ELEMENTLOGINTEGRAL(float x2, float y2, float x1, float y1, const ElementWork& w,
                          std::size_t i, std::size_t j, float pi) {
  const float dot = w.tx[i] * w.tx[j] + w.ty[i] * w.ty[j];
  const float cross = 0.5f * (w.ty[i] * w.tx[j] - w.tx[i] * w.ty[j]);
  const float d = (w.xm[j] - w.xm[i]) * w.ty[j] - (w.ym[j] - w.ym[i]) * w.tx[j];
  const float s2 = (x2 - w.xm[i]) * w.tx[j] + (y2 - w.ym[i]) * w.ty[j];
  const float s1 = (x1 - w.xm[i]) * w.tx[j] + (y1 - w.ym[i]) * w.ty[j];
  const float r2 = (x2 - w.xm[i]) * (x2 - w.xm[i]) + (y2 - w.ym[i]) * (y2 - w.ym[i]);
  const float r1 = (x1 - w.xm[i]) * (x1 - w.xm[i]) + (y1 - w.ym[i]) * (y1 - w.ym[i]);
  const float v = dot * (SAFEATAN(s2, d) - SAFEATAN(s1, d)) + cross * (std::log(r2) - std::log(r1));
  return {0.0f, v / (2.0f * pi)};
}

// `self` counts from one; zero matches no element, leaving the distance test alone to choose the
// self term. `row` needs room for an entry per element.
void GREENROW(float px, float py, const Zone& zone, std::size_t self, std::span<cfloat> row) {
  const float k = zone.wave_number;
  const std::size_t na = zone.elements.size();
  float r[kPiece], x[kPiece];
  bool own[kPiece];
  cfloat h[kPiece];
  for (std::size_t first = 0; first < na; first += kPiece) {
    // The last piece may be short: 100 elements go as 64 and then 36.
    const std::size_t count = std::min(kPiece, na - first);
    for (std::size_t j = 0; j < count; ++j) {
      const Element& e = zone.elements[first + j];
      r[j] = distance(px - e.xm, py - e.ym);
      own[j] = first + j + 1 == self || r[j] < kSelfDistance;
      x[j] = own[j] ? kAnyArgument : k * r[j];
    }
    hankel_order_0_many(x, count, h);
    for (std::size_t j = 0; j < count; ++j) {
      const Element& e = zone.elements[first + j];
      row[first + j] = green_entry(own[j] ? single_layer_self(e, k)
                                          : single_layer_far(px, py, e, k, r[j], h[j]));
    }
  }
}

// Resizes every array, so one work object can serve zones of different sizes in turn.
void copy_element_work(const Zone& zone, ElementWork& work) {
  const std::size_t na = zone.elements.size();
  work.xm.resize(na);
  work.ym.resize(na);
  work.tx.resize(na);
  work.ty.resize(na);
  work.ds.resize(na);
  for (std::size_t j = 0; j < na; ++j) {
    const Element& e = zone.elements[j];
    work.xm[j] = e.xm;
    work.ym[j] = e.ym;
    work.tx[j] = e.tx;
    work.ty[j] = e.ty;
    work.ds[j] = e.ds;
  }
}

// Here i counts from zero, unlike `self` in GREENROW.
void green_normal_row(const ElementWork& work, float k, std::size_t i, std::span<cfloat> row) {
  for (std::size_t j = 0; j < work.xm.size(); ++j) {
    row[j] = normal_entry(normal_derivative(work, i, j, k));
  }
}

PairEntries element_self_entries(const Zone& zone, std::size_t i) {
  return {green_entry(single_layer_self(zone.elements[i], zone.wave_number)),
          normal_entry(kNormalSelf)};
}

void element_pair_entries(const Zone& zone, const ElementWork& w, std::size_t i, std::size_t j,
                          PairEntries& ij, PairEntries& ji) {
  element_pair_row(zone, w, i, j, 1, &ij, &ji);
}

// Entry n of ij and ji belongs to element first + n: ij has i receiving, ji has i as the source.
// An i inside the range has r = 0 and gets self terms in both.
void element_pair_row(const Zone& zone, const ElementWork& w, std::size_t i, std::size_t first,
                      std::size_t count, PairEntries* ij, PairEntries* ji) {
  const float k = zone.wave_number;
  const Element& ei = zone.elements[i];
  float r[kPiece], x[kPiece];
  HankelOrders01 h[kPiece];
  for (std::size_t done = 0; done < count; done += kPiece) {
    const std::size_t piece = std::min(kPiece, count - done);
    for (std::size_t b = 0; b < piece; ++b) {
      const Element& ej = zone.elements[first + done + b];
      // Both directions see the same distance bit for bit: (-d)^2 = d^2.
      r[b] = distance(ei.xm - ej.xm, ei.ym - ej.ym);
      x[b] = r[b] < kSelfDistance ? kAnyArgument : k * r[b];
    }
    hankel_orders_0_1_many(x, piece, h);
    for (std::size_t b = 0; b < piece; ++b) {
      const std::size_t j = first + done + b;
      const Element& ej = zone.elements[j];
      PairEntries& to = ij[done + b];
      PairEntries& from = ji[done + b];
      if (r[b] < kSelfDistance) {
        // The self term takes the source's length: ej in one direction, ei in the other.
        to = {green_entry(single_layer_self(ej, k)), normal_entry(kNormalSelf)};
        from = {green_entry(single_layer_self(ei, k)), normal_entry(kNormalSelf)};
        continue;
      }
      // The Hankel values are shared, but the near-field test uses each source's own length: at r
      // = 4 with lengths 1 and 2, only the integral over the longer element is corrected.
      to = {green_entry(single_layer_far(ei.xm, ei.ym, ej, k, r[b], h[b].h0)),
            normal_entry(normal_derivative_far(w, i, j, k, r[b], h[b].h1))};
      from = {green_entry(single_layer_far(ej.xm, ej.ym, ei, k, r[b], h[b].h0)),
              normal_entry(normal_derivative_far(w, j, i, k, r[b], h[b].h1))};
    }
  }
}

// Overwrites `work` and fills na * na entries row by row: with three elements, row 2 starts at
// entry 6.
void GREENNORMALROW(const Zone& zone, ElementWork& work, std::span<cfloat> block) {
  copy_element_work(zone, work);
  const std::size_t na = zone.elements.size();
  for (std::size_t i = 0; i < na; ++i)
    green_normal_row(work, zone.wave_number, i, block.subspan(i * na, na));
}

// A plane wave of modulus one, exp(i k (x c + y sn)), with phase zero at the origin.
cfloat INCIDENTWAVE(float x, float y, float c, float sn, float k) {
  const float phi = k * (x * c + y * sn);
  return {std::cos(phi), std::sin(phi)};
}

}  // namespace solver
