#include "solvers/common/numerics/green_rows.h"

#include <cmath>

#include "solvers/common/numerics/numeric_functions.h"

namespace solver {

namespace {

constexpr float kSelfDistance = 0.001f;
constexpr float kNearField = 3.0f;
constexpr float kSelfConstant = 0.11594719f;

struct Ends {
  float x2, y2, x1, y1;
};

Ends element_ends(float xm, float ym, float tx, float ty, float ds) {
  const float h = ds / 2.0f;
  return {xm + h * tx, ym + h * ty, xm - h * tx, ym - h * ty};
}

// The single-layer integral over element e from p at distance r >= the self
// distance, from H0(k r).
cfloat single_layer_far(float px, float py, const Element& e, float k, float r, cfloat h) {
  const float two_pi = 2.0f * kPi;
  float re = -h.imag() * e.ds / 4.0f;
  const float im = h.real() * e.ds / 4.0f;
  if (r < kNearField * e.ds) {
    const Ends n = element_ends(e.xm, e.ym, e.tx, e.ty, e.ds);
    const float a2 = ELEMENTANGLETERM(px, py, e.xm, e.ym, e.tx, e.ty, n.x2, n.y2);
    const float a1 = ELEMENTANGLETERM(px, py, e.xm, e.ym, e.tx, e.ty, n.x1, n.y1);
    const float l2 = ELEMENTLOGTERM(px, py, e.tx, e.ty, n.x2, n.y2);
    const float l1 = ELEMENTLOGTERM(px, py, e.tx, e.ty, n.x1, n.y1);
    re += std::log(k * r) * e.ds / two_pi + (1.0f - std::log(k)) * e.ds / two_pi -
          ((a2 - a1) + (l2 - l1)) / (4.0f * kPi);
  }
  return {re, im};
}

cfloat single_layer_self(const Element& e, float k) {
  const float two_pi = 2.0f * kPi;
  const float re = (e.ds / two_pi) * (1.0f - std::log(k * e.ds / 2.0f) + kSelfConstant);
  return {re, e.ds / 4.0f};
}

float distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

cfloat single_layer(float px, float py, const Element& e, bool self, float k) {
  const float r = distance(px - e.xm, py - e.ym);
  if (self || r < kSelfDistance) return single_layer_self(e, k);
  return single_layer_far(px, py, e, k, r, hankel_order_0(k * r));
}

constexpr cfloat kNormalSelf{0.0f, -0.5f};

// The normal-derivative integral over work element j from the mid-point of
// work element i at distance r >= the self distance, from H1(k r).
cfloat normal_derivative_far(const ElementWork& w, std::size_t i, std::size_t j, float k, float r,
                             cfloat h) {
  const float dx = w.xm[i] - w.xm[j];
  const float dy = w.ym[i] - w.ym[j];
  const float c = dx * w.ty[i] - dy * w.tx[i];
  const float wt = k * w.ds[j] * c / (4.0f * r);
  cfloat v{h.real() * wt, h.imag() * wt};
  if (r < kNearField * w.ds[j]) {
    v.imag(v.imag() + c * w.ds[j] / (2.0f * kPi * r * r));
    const Ends n = element_ends(w.xm[j], w.ym[j], w.tx[j], w.ty[j], w.ds[j]);
    const cfloat near = ELEMENTLOGINTEGRAL(n.x2, n.y2, n.x1, n.y1, w, i, j, kPi);
    v = {v.real() + near.real(), v.imag() + near.imag()};
  }
  return v;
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
  for (std::size_t j = 0; j < zone.elements.size(); ++j) {
    row[j] = green_entry(single_layer(px, py, zone.elements[j], j + 1 == self, k));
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
  const float k = zone.wave_number;
  const Element& ei = zone.elements[i];
  const Element& ej = zone.elements[j];
  // Both directions see the same distance bit for bit: (-d)^2 = d^2.
  const float r = distance(ei.xm - ej.xm, ei.ym - ej.ym);
  if (r < kSelfDistance) {
    ij = {green_entry(single_layer_self(ej, k)), normal_entry(kNormalSelf)};
    ji = {green_entry(single_layer_self(ei, k)), normal_entry(kNormalSelf)};
    return;
  }
  const HankelOrders01 h = hankel_orders_0_1(k * r);
  ij = {green_entry(single_layer_far(ei.xm, ei.ym, ej, k, r, h.h0)),
        normal_entry(normal_derivative_far(w, i, j, k, r, h.h1))};
  ji = {green_entry(single_layer_far(ej.xm, ej.ym, ei, k, r, h.h0)),
        normal_entry(normal_derivative_far(w, j, i, k, r, h.h1))};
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
