#!/usr/bin/env python3
"""Derives the coefficients of the exact transverse Mercator's series in the
third flattening n (core/krueger_coefficients.cpp) from their definitions,
with exact rational arithmetic, and prints them as C++ tables.

    python3 scripts/krueger_series.py > core/krueger_coefficients.hpp
    python3 scripts/krueger_series.py 6     (the order-6 tables, to compare
                                             with the published ones)

Every series here is a trigonometric series sum_j c_j(n) sin(2 j t) whose
coefficients are polynomials in n, truncated after n^ORDER. They are kept as
Fourier series in z = exp(i t): {(power of n, power of z): coefficient}.

- chi(phi), the conformal latitude: chi = gd(psi) with the isometric latitude
  psi = asinh(tan phi) - e atanh(e sin phi), expanded in e^2 = 4n/(1+n)^2
  about psi0 = asinh(tan phi) (Taylor series of gd, whose derivatives are
  polynomials in sech psi0 = cos phi and tanh psi0 = sin phi).
- mu(phi), the rectifying latitude: the meridian arc's derivative is
  a (1-n)^2 (1+n) / (1 + 2 n cos 2phi + n^2)^(3/2), and
  1 + 2n cos 2phi + n^2 = (1 + n z^2)(1 + n z^-2).
- phi(chi) and the inverse of every other series by fixed-point iteration:
  t = u - f(t) gains one order of n per round.
- Krueger's alpha: mu as a function of chi (the series that carries
  xi' + i eta' to xi + i eta); beta: its inverse, with the sign of
  xi' = xi - sum beta_j sin 2j xi.
- A / a, the rectifying radius over the semi-major axis, as (1-n)^2 (1+n)
  times the mean of the arc's derivative, and also printed as a polynomial.
"""

import sys
from fractions import Fraction as Q
from math import factorial

ORDER = int(sys.argv[1]) if len(sys.argv) > 1 else 8


class G:
    """A Gaussian rational: re + i im."""

    __slots__ = ("re", "im")

    def __init__(self, re, im=0):
        self.re, self.im = Q(re), Q(im)

    def __add__(self, o):
        return G(self.re + o.re, self.im + o.im)

    def __mul__(self, o):
        return G(self.re * o.re - self.im * o.im, self.re * o.im + self.im * o.re)

    def iszero(self):
        return self.re == 0 and self.im == 0


def add(a, b, scale=G(1)):
    out = dict(a)
    for k, v in b.items():
        out[k] = out.get(k, G(0)) + v * scale
    return {k: v for k, v in out.items() if not v.iszero()}


def mul(a, b):
    out = {}
    for (i1, k1), v1 in a.items():
        for (i2, k2), v2 in b.items():
            if i1 + i2 > ORDER:
                continue
            key = (i1 + i2, k1 + k2)
            out[key] = out.get(key, G(0)) + v1 * v2
    return {k: v for k, v in out.items() if not v.iszero()}


def scale(a, s):
    return {k: v * s for k, v in a.items() if not (v * s).iszero()}


def power(a, m):
    out = {(0, 0): G(1)}
    for _ in range(m):
        out = mul(out, a)
    return out


ONE = {(0, 0): G(1)}
N = {(1, 0): G(1)}
# sin t = (z - 1/z) / (2i), cos t = (z + 1/z) / 2
SIN = {(0, 1): G(0, Q(-1, 2)), (0, -1): G(0, Q(1, 2))}
COS = {(0, 1): G(Q(1, 2)), (0, -1): G(Q(1, 2))}


def compose(f, d):
    """f(t + d(t)) for a series f and a small series d (d = O(n))."""
    out = {}
    # exp(i k d) = sum_m (i k d)^m / m!, truncated because d = O(n).
    d_powers = [ONE]
    for m in range(1, ORDER + 1):
        d_powers.append(mul(d_powers[-1], d))
    for (i, k), v in f.items():
        term = {}
        for m, dp in enumerate(d_powers):
            c = G(0, k) if m else G(1)
            cm = G(1)
            for _ in range(m):
                cm = cm * c
            term = add(term, dp, cm * G(Q(1, factorial(m))))
        shifted = {(i + ii, k + kk): vv * v for (ii, kk), vv in term.items() if i + ii <= ORDER}
        out = add(out, shifted)
    return out


def identity_offset_inverse(f):
    """For u = t + f(t), the series g with t = u + g(u)."""
    g = {}
    for _ in range(ORDER + 1):
        g = scale(compose(f, g), G(-1))
    return g


def series_in_n(coeffs):
    """A polynomial in n (list of Fractions by power) as a series."""
    return {(i, 0): G(c) for i, c in enumerate(coeffs) if c != 0 and i <= ORDER}


def e2_series():
    # e^2 = 4n / (1+n)^2 = 4 sum_{i>=1} (-1)^(i-1) i n^i
    return series_in_n([Q(0)] + [Q(4 * (-1) ** (i - 1) * i) for i in range(1, ORDER + 1)])


def conformal_offset():
    """chi - phi as a series in phi."""
    e2 = e2_series()
    s = SIN
    # delta psi = -e atanh(e s) = -sum_{m>=0} e^(2m+2) s^(2m+1) / (2m+1)
    dpsi = {}
    e2m = e2
    for m in range(ORDER):
        dpsi = add(dpsi, mul(e2m, power(s, 2 * m + 1)), G(Q(-1, 2 * m + 1)))
        e2m = mul(e2m, e2)
    # Derivatives of gd at psi0 as polynomials in S = sech, T = tanh:
    # gd' = S, dS = -S T, dT = S^2. Polynomials as {(pS, pT): Fraction}.
    def deriv(p):
        out = {}
        for (a, b), c in p.items():
            if a:
                out[(a, b + 1)] = out.get((a, b + 1), 0) - a * c
            if b:
                out[(a + 2, b - 1)] = out.get((a + 2, b - 1), 0) + b * c
        return {k: v for k, v in out.items() if v}

    result = {}
    gd_k = {(1, 0): Q(1)}
    dpsi_k = ONE
    for k in range(1, ORDER + 1):
        dpsi_k = mul(dpsi_k, dpsi)
        as_series = {}
        for (a, b), c in gd_k.items():
            as_series = add(as_series, mul(power(COS, a), power(SIN, b)), G(c))
        result = add(result, mul(as_series, dpsi_k), G(Q(1, factorial(k))))
        gd_k = deriv(gd_k)
    return result


def binomial_series(exponent, x_power):
    """(1 + n z^x_power)^exponent."""
    out = {}
    c = Q(1)
    for j in range(ORDER + 1):
        out[(j, j * x_power)] = G(c)
        c = c * (exponent - j) / (j + 1)
    return out


def rectifying():
    """(mu - phi as a series in phi, A/a as a polynomial in n)."""
    # z here is exp(i phi): cos 2phi terms are z^2.
    d = mul(binomial_series(Q(-3, 2), 2), binomial_series(Q(-3, 2), -2))
    mean = {k: v for k, v in d.items() if k[1] == 0}
    # A/a = (1-n)^2 (1+n) * mean, M = a (1-n)^2 (1+n) * integral(d)
    pre = series_in_n([Q(1), Q(-1), Q(-1), Q(1)])
    a_ratio = mul(pre, mean)
    # mu = phi + (integral of the oscillating part) / mean
    inv_mean = {}
    x = add(mean, ONE, G(-1))  # mean - 1, O(n^2)
    term = ONE
    for m in range(ORDER + 1):
        inv_mean = add(inv_mean, term, G((-1) ** m))
        term = mul(term, x)
    osc = {}
    for (i, k), v in d.items():
        if k:
            osc[(i, k)] = v * G(0, Q(-1, k))  # integral of z^k is z^k / (i k)
    return mul(osc, inv_mean), a_ratio


def sine_coefficients(f):
    """f = sum_j c_j sin(2 j t): c_j as polynomials in n (lists)."""
    out = {}
    for (i, k), v in f.items():
        if k > 0:
            assert k % 2 == 0, "only even multiples expected"
            # c sin(k t) = c (z^k - z^-k) / (2i): coefficient of z^k is -i c / 2
            c = v * G(0, 2)  # c = 2i * coefficient
            assert c.im == 0, "not a pure sine series"
            out.setdefault(k // 2, [Q(0)] * (ORDER + 1))[i] += c.re
    return out


def cpp(name, table):
    print(f"inline constexpr double {name}[{ORDER}][{ORDER}] = {{")
    for j in range(1, ORDER + 1):
        row = table.get(j, [Q(0)] * (ORDER + 1))
        cells = ", ".join(
            "0" if c == 0 else (f"{c.numerator}.0 / {c.denominator}" if c.denominator != 1 else f"{c.numerator}.0")
            for c in row[1:]
        )
        print(f"    {{{cells}}},")
    print("};")
    print()


HEADER = """#pragma once
// Generated by scripts/krueger_series.py (exact rational arithmetic from the
// definitions of the conformal and rectifying latitudes); do not edit.
// The coefficients of the exact transverse Mercator's trigonometric series,
// each a polynomial in the third flattening n = (a - b) / (a + b) truncated
// after n^%d: row j - 1 of a table holds the coefficients of n^1 ... n^%d of
// the sin 2j term (row j starts at n^j; the zeros before are kept so that
// every row has the same shape).
//   kConformalFromGeodetic  chi = phi + sum c_j sin 2j phi
//   kGeodeticFromConformal  phi = chi + sum d_j sin 2j chi
//   kKruegerAlpha           xi + i eta = zeta' + sum alpha_j sin 2j zeta'
//   kKruegerBeta            xi' + i eta' = zeta - sum beta_j sin 2j zeta
// Their parts to n^6 agree term by term with the series printed in Karney
// (2011), "Transverse Mercator with an accuracy of a few nanometers",
// Journal of Geodesy 85.

namespace quorvane::krueger {

inline constexpr int kOrder = %d;
"""


def main():
    print(HEADER % (ORDER, ORDER, ORDER))
    chi_minus_phi = conformal_offset()
    phi_minus_chi = identity_offset_inverse(chi_minus_phi)
    mu_minus_phi, a_ratio = rectifying()
    # mu(chi) = phi(chi) + (mu - phi)(phi(chi)), phi(chi) = chi + (phi - chi)(chi)
    alpha = add(phi_minus_chi, compose(mu_minus_phi, phi_minus_chi))
    beta = scale(identity_offset_inverse(alpha), G(-1))
    print("// chi - phi")
    cpp("kConformalFromGeodetic", sine_coefficients(chi_minus_phi))
    print("// phi - chi")
    cpp("kGeodeticFromConformal", sine_coefficients(phi_minus_chi))
    print("// zeta - zeta', forward")
    cpp("kKruegerAlpha", sine_coefficients(alpha))
    print("// zeta - zeta', inverse, with the opposite sign")
    cpp("kKruegerBeta", sine_coefficients(beta))
    # A/a times (1 + n): a polynomial in n^2.
    ratio = mul(a_ratio, series_in_n([Q(1), Q(1)]))
    terms = [ratio.get((i, 0), G(0)).re for i in range(ORDER + 1)]
    print("// (1 + n) A / a, with A the rectifying radius: coefficients of n^0 ... n^%d" % ORDER)
    print("inline constexpr double kRectifyingRadius[%d] = {%s};" % (
        ORDER + 1, ", ".join(f"{c.numerator}.0 / {c.denominator}" if c else "0" for c in terms)))
    print()
    print("}  // namespace quorvane::krueger")


if __name__ == "__main__":
    main()
