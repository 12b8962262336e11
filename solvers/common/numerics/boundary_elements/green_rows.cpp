#include "solvers/common/numerics/boundary_elements/green_rows.h"

#include <algorithm>
#include <cmath>

#include "solvers/common/numerics/boundary_elements/numeric_functions.h"
#include "solvers/common/numerics/vector_instructions.h"

// The vectors below stay inside the functions that use them (their helpers
// are inlined): the note on the ABI of vector arguments does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace solver {

namespace {

constexpr float kSelfDistance = 0.001f;
constexpr float kNearField = 3.0f;
constexpr float kSelfConstant = 0.11594719f;

// Elements taken at once: their distances and Hankel functions first, for
// the vector forms of the special functions, then their integrals.
constexpr std::size_t kPiece = 64;
// The argument given for an element whose integral takes the self term:
// its value is not used.
constexpr float kAnyArgument = 8.0f;

struct Ends {
  float x2, y2, x1, y1;
};

Ends element_ends(float xm, float ym, float tx, float ty, float ds) {
  const float h = ds / 2.0f;
  return {xm + h * tx, ym + h * ty, xm - h * tx, ym - h * ty};
}

// The near-field correction of the real part of the single layer.
float single_layer_near_field(float px, float py, const Element& e, float k, float r) {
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
  float re = -h.imag() * e.ds / 4.0f;
  const float im = h.real() * e.ds / 4.0f;
  if (r < kNearField * e.ds) re += single_layer_near_field(px, py, e, k, r);
  return {re, im};
}

cfloat single_layer_self(const Element& e, float k) {
  const float two_pi = 2.0f * kPi;
  const float re = (e.ds / two_pi) * (1.0f - std::log(k * e.ds / 2.0f) + kSelfConstant);
  return {re, e.ds / 4.0f};
}

float distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

constexpr cfloat kNormalSelf{0.0f, -0.5f};

// The near-field terms of the normal derivative, added to (re, im).
void add_normal_near_field(const ElementWork& w, std::size_t i, std::size_t j, float r, float c,
                           float& re, float& im) {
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
  if (r < kSelfDistance) return kNormalSelf;
  return normal_derivative_far(w, i, j, k, r, HANKELH1(k * r, 1));
}

// The stored forms: twice the single layer, and -2i times the normal derivative.
cfloat green_entry(cfloat v) { return {2.0f * v.real(), 2.0f * v.imag()}; }
cfloat normal_entry(cfloat v) { return {2.0f * v.imag(), -2.0f * v.real()}; }

// The entries of the pair (i, j) at distance r, h the Hankel functions
// of k r: i's row at column j (`to`) and j's row at column i (`from`).
void pair_entries(const Zone& zone, const ElementWork& w, std::size_t i, std::size_t j, float k, float r,
                  const HankelOrders01& h, PairEntries& to, PairEntries& from) {
  const Element& ei = zone.elements[i];
  const Element& ej = zone.elements[j];
  if (r < kSelfDistance) {
    to = {green_entry(single_layer_self(ej, k)), normal_entry(kNormalSelf)};
    from = {green_entry(single_layer_self(ei, k)), normal_entry(kNormalSelf)};
    return;
  }
  to = {green_entry(single_layer_far(ei.xm, ei.ym, ej, k, r, h.h0)),
        normal_entry(normal_derivative_far(w, i, j, k, r, h.h1))};
  from = {green_entry(single_layer_far(ej.xm, ej.ym, ei, k, r, h.h0)),
          normal_entry(normal_derivative_far(w, j, i, k, r, h.h1))};
}

// Eight floats at once: the far-field entries of eight pairs by the
// operations of pair_entries, so with the same values.
constexpr std::size_t kPairLanes = 8;
using PairFloats = float __attribute__((vector_size(4 * kPairLanes)));

// The lanes I... of a and b taken as one vector of sixteen (a's lanes are
// 0-7, b's 8-15): a lane shuffle both GCC and clang take.
template <int... I>
[[gnu::always_inline]] inline PairFloats shuffle(const PairFloats& a, const PairFloats& b) {
  static_assert(sizeof...(I) == kPairLanes);
  return __builtin_shufflevector(a, b, I...);
}

// v[0 .. count) in lanes, ones after them.
[[gnu::always_inline]] inline PairFloats lanes_of(const float* v, std::size_t count) {
  PairFloats out;
  if (count == kPairLanes) {
    __builtin_memcpy(&out, v, sizeof out);
    return out;
  }
  for (std::size_t l = 0; l < kPairLanes; ++l) out[l] = l < count ? v[l] : 1.0f;
  return out;
}

// Eight records of four floats (a, b, c, d) as one vector of each field.
struct FourFields {
  PairFloats a, b, c, d;
};

[[gnu::always_inline]] inline FourFields fields_of(const float* records, std::size_t count) {
  FourFields f{};
  if (count < kPairLanes) {
    for (std::size_t l = 0; l < count; ++l) {
      f.a[l] = records[4 * l];
      f.b[l] = records[4 * l + 1];
      f.c[l] = records[4 * l + 2];
      f.d[l] = records[4 * l + 3];
    }
    return f;
  }
  PairFloats v[4];
  __builtin_memcpy(v, records, sizeof v);
  // Records 0-3 and 4-7: their a's then b's, their c's then d's.
  const PairFloats ab0 = shuffle<0, 4, 8, 12, 1, 5, 9, 13>(v[0], v[1]);
  const PairFloats cd0 = shuffle<2, 6, 10, 14, 3, 7, 11, 15>(v[0], v[1]);
  const PairFloats ab1 = shuffle<0, 4, 8, 12, 1, 5, 9, 13>(v[2], v[3]);
  const PairFloats cd1 = shuffle<2, 6, 10, 14, 3, 7, 11, 15>(v[2], v[3]);
  return {shuffle<0, 1, 2, 3, 8, 9, 10, 11>(ab0, ab1), shuffle<4, 5, 6, 7, 12, 13, 14, 15>(ab0, ab1),
          shuffle<0, 1, 2, 3, 8, 9, 10, 11>(cd0, cd1), shuffle<4, 5, 6, 7, 12, 13, 14, 15>(cd0, cd1)};
}

// The first `count` records back from the fields.
[[gnu::always_inline]] inline void store_records(const FourFields& f, float* records, std::size_t count) {
  if (count < kPairLanes) {
    for (std::size_t l = 0; l < count; ++l) {
      records[4 * l] = f.a[l];
      records[4 * l + 1] = f.b[l];
      records[4 * l + 2] = f.c[l];
      records[4 * l + 3] = f.d[l];
    }
    return;
  }
  // a b of records 0-3 and of 4-7, c d likewise, then the records two by two.
  const PairFloats ab_low = shuffle<0, 8, 1, 9, 2, 10, 3, 11>(f.a, f.b);
  const PairFloats ab_high = shuffle<4, 12, 5, 13, 6, 14, 7, 15>(f.a, f.b);
  const PairFloats cd_low = shuffle<0, 8, 1, 9, 2, 10, 3, 11>(f.c, f.d);
  const PairFloats cd_high = shuffle<4, 12, 5, 13, 6, 14, 7, 15>(f.c, f.d);
  const PairFloats v[4] = {shuffle<0, 1, 8, 9, 2, 3, 10, 11>(ab_low, cd_low),
                           shuffle<4, 5, 12, 13, 6, 7, 14, 15>(ab_low, cd_low),
                           shuffle<0, 1, 8, 9, 2, 3, 10, 11>(ab_high, cd_high),
                           shuffle<4, 5, 12, 13, 6, 7, 14, 15>(ab_high, cd_high)};
  __builtin_memcpy(records, v, sizeof v);
}

// r[b] = the distance from (px, py) to the mid-point of work element
// j0 + b, and x[b] = k r[b] (the argument of the Hankel functions), or any
// argument within the self distance, for b < count: as GREENROW and
// element_pair_row form them one at a time.
[[gnu::always_inline]] inline void distances_and_arguments_lanes(
    const ElementWork& w, std::size_t j0, std::size_t count, float px, float py, float k, float* r, float* x) {
  for (std::size_t b = 0; b < count; b += kPairLanes) {
    const std::size_t lanes = std::min(kPairLanes, count - b);
    const PairFloats dx = px - lanes_of(&w.xm[j0 + b], lanes), dy = py - lanes_of(&w.ym[j0 + b], lanes);
    const PairFloats squares = dx * dx + dy * dy;
    PairFloats rb;
    for (std::size_t l = 0; l < kPairLanes; ++l) rb[l] = std::sqrt(squares[l]);
    const PairFloats xb = rb < kSelfDistance ? PairFloats{} + kAnyArgument : k * rb;
    if (lanes == kPairLanes) {
      __builtin_memcpy(r + b, &rb, sizeof rb);
      __builtin_memcpy(x + b, &xb, sizeof xb);
      continue;
    }
    for (std::size_t l = 0; l < lanes; ++l) {
      r[b + l] = rb[l];
      x[b + l] = xb[l];
    }
  }
}

// row[b] = the stored far-field single layer over work element j0 + b
// (no self term, no near-field correction), h[b] its H0, for b < count;
// four elements to a vector of their interleaved real and imaginary parts.
[[gnu::always_inline]] inline void far_green_entries_lanes(const ElementWork& w, std::size_t j0,
                                                           std::size_t count, const cfloat* h, cfloat* row) {
  constexpr std::size_t kElements = kPairLanes / 2;
  const PairFloats negate_real = {-1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f};
  std::size_t b = 0;
  for (; b + kElements <= count; b += kElements) {
    PairFloats hv;
    __builtin_memcpy(&hv, reinterpret_cast<const float*>(h + b), sizeof hv);
    float ds4[kElements];
    __builtin_memcpy(ds4, &w.ds[j0 + b], sizeof ds4);
    const PairFloats ds = {ds4[0], ds4[0], ds4[1], ds4[1], ds4[2], ds4[2], ds4[3], ds4[3]};
    // (-Im h, Re h) ds / 4, twice.
    const PairFloats swapped = shuffle<1, 0, 3, 2, 5, 4, 7, 6>(hv, hv) * negate_real;
    const PairFloats entries = 2.0f * (swapped * ds / 4.0f);
    __builtin_memcpy(reinterpret_cast<float*>(row + b), &entries, sizeof entries);
  }
  for (; b < count; ++b) {
    const float ds = w.ds[j0 + b];
    row[b] = {2.0f * (-h[b].imag() * ds / 4.0f), 2.0f * (h[b].real() * ds / 4.0f)};
  }
}

// The far-field entries (no self term, no near-field correction) of the
// pairs (i, j0 + b), b < count, at distances r[b], h[b] their Hankel
// functions: pair_entries for every pair far enough apart.
[[gnu::always_inline]] inline void far_pair_entries_lanes(
    const ElementWork& w, std::size_t i, std::size_t j0, std::size_t count, float k, const float* r,
    const HankelOrders01* h, PairEntries* to, PairEntries* from) {
  static_assert(sizeof(HankelOrders01) == 4 * sizeof(float) && sizeof(PairEntries) == 4 * sizeof(float));
  const float xi = w.xm[i], yi = w.ym[i], txi = w.tx[i], tyi = w.ty[i], dsi = w.ds[i];
  for (std::size_t b = 0; b < count; b += kPairLanes) {
    const std::size_t lanes = std::min(kPairLanes, count - b);
    const std::size_t j = j0 + b;
    const FourFields hankel = fields_of(reinterpret_cast<const float*>(h + b), lanes);
    const PairFloats h0r = hankel.a, h0i = hankel.b, h1r = hankel.c, h1i = hankel.d;
    const PairFloats four_r = 4.0f * lanes_of(r + b, lanes);
    const PairFloats xj = lanes_of(&w.xm[j], lanes), yj = lanes_of(&w.ym[j], lanes);
    const PairFloats txj = lanes_of(&w.tx[j], lanes), tyj = lanes_of(&w.ty[j], lanes);
    const PairFloats dsj = lanes_of(&w.ds[j], lanes);
    // i's row, column j: the single layer over j, the normal derivative
    // at i's mid-point; twice the one, -2i times the other.
    const PairFloats dx = xi - xj, dy = yi - yj;
    const PairFloats wt_to = k * dsj * (dx * tyi - dy * txi) / four_r;
    const FourFields to_entries{2.0f * (-h0i * dsj / 4.0f), 2.0f * (h0r * dsj / 4.0f), 2.0f * (h1i * wt_to),
                                -2.0f * (h1r * wt_to)};
    // j's row, column i.
    const PairFloats dx_back = xj - xi, dy_back = yj - yi;
    const PairFloats wt_from = k * dsi * (dx_back * tyj - dy_back * txj) / four_r;
    const FourFields from_entries{2.0f * (-h0i * dsi / 4.0f), 2.0f * (h0r * dsi / 4.0f),
                                  2.0f * (h1i * wt_from), -2.0f * (h1r * wt_from)};
    store_records(to_entries, reinterpret_cast<float*>(to + b), lanes);
    store_records(from_entries, reinterpret_cast<float*>(from + b), lanes);
  }
}

// Each in the form for AVX2 or for any processor of the family.
constexpr auto distances_and_arguments = TwoForms<distances_and_arguments_lanes>::run;
constexpr auto far_green_entries = TwoForms<far_green_entries_lanes>::run;
constexpr auto far_pair_entries = TwoForms<far_pair_entries_lanes>::run;

}  // namespace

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
  if (std::fabs(u) < 1e-6f) return 0.0f;
  return u * std::log(ex * ex + ey * ey);
}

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

void GREENROW(float px, float py, const Zone& zone, std::size_t self, std::span<cfloat> row) {
  const float k = zone.wave_number;
  const std::size_t na = zone.elements.size();
  float r[kPiece], x[kPiece];
  bool own[kPiece];
  cfloat h[kPiece];
  for (std::size_t first = 0; first < na; first += kPiece) {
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

void point_green_row(const Zone& zone, const ElementWork& w, float px, float py, std::span<cfloat> row) {
  const float k = zone.wave_number;
  const std::size_t na = zone.elements.size();
  float r[kPiece], x[kPiece];
  cfloat h[kPiece];
  for (std::size_t first = 0; first < na; first += kPiece) {
    const std::size_t count = std::min(kPiece, na - first);
    distances_and_arguments(w, first, count, px, py, k, r, x);
    hankel_order_0_many(x, count, h);
    far_green_entries(w, first, count, h, row.data() + first);
    // The elements within the self distance or the near field, again.
    for (std::size_t j = 0; j < count; ++j) {
      const Element& e = zone.elements[first + j];
      if (r[j] < kSelfDistance) {
        row[first + j] = green_entry(single_layer_self(e, k));
      } else if (r[j] < kNearField * e.ds) {
        row[first + j] = green_entry(single_layer_far(px, py, e, k, r[j], h[j]));
      }
    }
  }
}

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

void element_pair_row(const Zone& zone, const ElementWork& w, std::size_t i, std::size_t first,
                      std::size_t count, PairEntries* ij, PairEntries* ji) {
  const float k = zone.wave_number;
  float r[kPiece], x[kPiece];
  HankelOrders01 h[kPiece];
  for (std::size_t done = 0; done < count; done += kPiece) {
    const std::size_t piece = std::min(kPiece, count - done);
    const std::size_t j0 = first + done;
    // Both directions see the same distance bit for bit: (-d)^2 = d^2.
    distances_and_arguments(w, j0, piece, w.xm[i], w.ym[i], k, r, x);
    hankel_orders_0_1_many(x, piece, h);
    far_pair_entries(w, i, j0, piece, k, r, h, ij + done, ji + done);
    // The pairs that take the self term or a near-field correction, again.
    const float ds_i = w.ds[i];
    for (std::size_t b = 0; b < piece; ++b) {
      const float near = kNearField * std::max(ds_i, w.ds[j0 + b]);
      if (r[b] < kSelfDistance || r[b] < near)
        pair_entries(zone, w, i, j0 + b, k, r[b], h[b], ij[done + b], ji[done + b]);
    }
  }
}

void GREENNORMALROW(const Zone& zone, ElementWork& work, std::span<cfloat> block) {
  copy_element_work(zone, work);
  const std::size_t na = zone.elements.size();
  for (std::size_t i = 0; i < na; ++i)
    green_normal_row(work, zone.wave_number, i, block.subspan(i * na, na));
}

cfloat INCIDENTWAVE(float x, float y, float c, float sn, float k) {
  const float phi = k * (x * c + y * sn);
  return {std::cos(phi), std::sin(phi)};
}

}  // namespace solver
