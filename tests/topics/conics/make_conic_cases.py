#!/usr/bin/env python3
"""Writes ConicCases.inc, the reference cases of ConicSectionMathTest.cpp.

Every conic and line is given by decimal numbers (kept as Fractions). Whether
a line cuts, touches or misses a conic is decided by the exact discriminant of
the quadratic the substitution gives; the points, foci, directrices and
eccentricities are then taken from their closed forms with square roots to
50 digits. The general equations are classified by the exact invariants of
their quadratic form: the determinant of the extended matrix, of the quadratic
part, the trace and the sum of the minors that contain the constant.

Run:  python3 make_conic_cases.py > ConicCases.inc
"""
from decimal import Decimal, getcontext
from fractions import Fraction as Fr

getcontext().prec = 50

ELLIPSE, HYPERBOLA, PARABOLA = 0, 1, 2
TWO, TANGENT, PARALLEL, ASYMPTOTE, NONE = 0, 1, 2, 3, 4


def F(text):
    return Fr(text)


def dec(x):
    return Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, Fr) else Decimal(x)


def sqrt(x):
    return dec(x).sqrt()


def num(x):
    """A C++ double literal of a value (Fraction or Decimal)."""
    if isinstance(x, Fr):
        return repr(float(x))
    return repr(float(x))


def central_meets(kind, a2, b2, cx, cy, m, c):
    """alpha*u^2 + beta*w^2 = 1 with w = m*u + k: exact roots in u."""
    alpha = 1 / a2
    beta = 1 / b2 if kind == ELLIPSE else -1 / b2
    k = m * cx + c - cy
    qa = alpha + beta * m * m
    qb = 2 * beta * m * k
    qc = beta * k * k - 1
    point = lambda u: (dec(cx) + u, dec(cy) + dec(m) * u + dec(k))
    if qa == 0:
        if k == 0:
            return ASYMPTOTE, []
        return PARALLEL, [point(dec(-qc / qb))]
    disc = qb * qb - 4 * qa * qc
    if disc == 0:
        return TANGENT, [point(dec(-qb / (2 * qa)))]
    if disc < 0:
        return NONE, []
    r = sqrt(disc)
    return TWO, [point((dec(-qb) + r) / dec(2 * qa)), point((dec(-qb) - r) / dec(2 * qa))]


def parabola_meets(vertical, q, cx, cy, m, c):
    k = m * cx + c - cy
    if vertical:   # u^2 - 2qm u - 2qk = 0
        qa, qb, qc = Fr(1), -2 * q * m, -2 * q * k
        point = lambda u: (dec(cx) + u, dec(cy) + dec(m) * u + dec(k))
    else:          # m w^2 - 2q w + 2qk = 0
        if m == 0:
            return PARALLEL, [(dec(cx + k * k / (2 * q)), dec(cy + k))]
        qa, qb, qc = m, -2 * q, 2 * q * k
        point = lambda w: (dec(cx) + w * w / dec(2 * q), dec(cy) + w)
    disc = qb * qb - 4 * qa * qc
    if disc == 0:
        return TANGENT, [point(dec(-qb / (2 * qa)))]
    if disc < 0:
        return NONE, []
    r = sqrt(disc)
    return TWO, [point((dec(-qb) + r) / dec(2 * qa)), point((dec(-qb) - r) / dec(2 * qa))]


def vertical_meets(kind, vertical, a2, b2, q, cx, cy, x):
    u = x - cx
    if kind == PARABOLA:
        if vertical:
            return PARALLEL, [(dec(x), dec(cy + u * u / (2 * q)))]
        w2 = 2 * q * u
    else:
        alpha = 1 / a2
        beta = 1 / b2 if kind == ELLIPSE else -1 / b2
        w2 = (1 - alpha * u * u) / beta
    if w2 == 0:
        return TANGENT, [(dec(x), dec(cy))]
    if w2 < 0:
        return NONE, []
    s = sqrt(w2)
    return TWO, [(dec(x), dec(cy) + s), (dec(x), dec(cy) - s)]


def characteristics(kind, vertical, a2, b2, q, cx, cy):
    """e, epsilon, 2p, two foci, directrices (k1, k2, horizontal), asymptote slope."""
    if kind == PARABOLA:
        if vertical:
            return (0, 1, abs(2 * q), (cx, cy + q / 2), (cx, cy + q / 2), (cy - q / 2, cy - q / 2, 1), 0, 1, 1)
        return (0, 1, abs(2 * q), (cx + q / 2, cy), (cx + q / 2, cy), (cx - q / 2, cx - q / 2, 0), 0, 1, 1)
    a, b = sqrt(abs(a2)), sqrt(abs(b2))
    if kind == ELLIPSE:
        e = sqrt(abs(a2 - b2))
        if e == 0:   # a circle: its centre, no directrix
            return (0, 0, 2 * b * b / a, (cx, cy), (cx, cy), (0, 0, 0), 0, 1, 0)
        if a2 >= b2:
            return (e, e / a, 2 * b * b / a, (dec(cx) + e, dec(cy)), (dec(cx) - e, dec(cy)),
                    (dec(cx) + a * a / e, dec(cx) - a * a / e, 0), 0, 2, 2)
        # the longer axis on y: 2p, the chord through a focus, is 2*a^2/b
        return (e, e / b, 2 * a * a / b, (dec(cx), dec(cy) + e), (dec(cx), dec(cy) - e),
                (dec(cy) + b * b / e, dec(cy) - b * b / e, 1), 0, 2, 2)
    e = sqrt(abs(a2) + abs(b2))
    if a2 > 0:
        return (e, e / a, 2 * b * b / a, (dec(cx) + e, dec(cy)), (dec(cx) - e, dec(cy)),
                (dec(cx) + a * a / e, dec(cx) - a * a / e, 0), b / a, 2, 2)
    return (e, e / b, 2 * a * a / b, (dec(cx), dec(cy) + e), (dec(cx), dec(cy) - e),
            (dec(cy) + b * b / e, dec(cy) - b * b / e, 1), b / a, 2, 2)


CASES = []


def case(name, kind, a2="1", b2="1", q="1", vertical=0, cx="0", cy="0", m=None, c=None, x=None):
    CASES.append((name, kind, F(a2), F(b2), F(q), vertical, F(cx), F(cy),
                  None if m is None else F(m), None if c is None else F(c), None if x is None else F(x)))


# Ellipses: two points, tangents (c^2 = a^2 m^2 + b^2), misses, vertical lines.
case("ellipse cut", ELLIPSE, "4", "1", m="0.5", c="0.25")
case("ellipse cut shifted", ELLIPSE, "9", "4", cx="1", cy="-2", m="-1.5", c="0.3")
case("ellipse cut steep", ELLIPSE, "0.25", "6.25", cx="-3.5", cy="2", m="12", c="44")
case("ellipse cut through centre", ELLIPSE, "16", "9", cx="2", cy="1", m="0.75", c="-0.5")
case("ellipse tangent 100 0.21", ELLIPSE, "100", "0.21", m="0.1", c="1.1")
case("ellipse tangent horizontal", ELLIPSE, "4", "1", m="0", c="1")
case("ellipse tangent", ELLIPSE, "2.25", "0.64", m="-0.4", c="-1")     # 0.36 + 0.64 = 1
case("ellipse tangent shifted", ELLIPSE, "4", "1.44", cx="-1", cy="0.5", m="0.8", c="3.3")   # (c - cy + m cx)^2 = 4 = 2.56 + 1.44
case("ellipse misses", ELLIPSE, "4", "1", m="0", c="1.001")
case("ellipse misses steep", ELLIPSE, "1", "1", cx="5", cy="5", m="-3", c="-4")
case("ellipse misses shifted", ELLIPSE, "0.09", "0.04", cx="0.2", cy="-0.1", m="2", c="1")
case("ellipse vertical two", ELLIPSE, "4", "1", x="1")
case("ellipse vertical tangent", ELLIPSE, "0.04", "1", cx="0.1", x="0.3")
case("ellipse vertical misses", ELLIPSE, "4", "1", x="3")
case("circle cut", ELLIPSE, "25", "25", cx="1", cy="1", m="1", c="0")
# Hyperbolas opening sideways and up and down, asymptote-parallel lines.
case("hyperbola cut", HYPERBOLA, "4", "1", m="0", c="1")
case("hyperbola cut shifted", HYPERBOLA, "4", "2", cx="-1", cy="1", m="0.2", c="-3")
case("hyperbola cut both branches", HYPERBOLA, "1", "9", m="0.5", c="0.5")
case("hyperbola tangent 4 0.84", HYPERBOLA, "4", "0.84", m="0.5", c="0.4")
case("hyperbola tangent", HYPERBOLA, "1", "3", m="2", c="1")          # c^2 = 4 - 3
case("hyperbola misses", HYPERBOLA, "4", "1", m="1", c="0")
case("hyperbola parallel to asymptote", HYPERBOLA, "100", "1", m="0.1", c="1")
case("hyperbola parallel shifted", HYPERBOLA, "4", "1", cx="2", cy="-1", m="-0.5", c="3")
case("hyperbola is asymptote", HYPERBOLA, "4", "1", m="0.5", c="0")
case("hyperbola is asymptote shifted", HYPERBOLA, "9", "4", cx="3", cy="1", m="-2/3", c="3")
case("hyperbola up-down cut", HYPERBOLA, "-4", "-1", m="0.25", c="2")
case("hyperbola up-down tangent", HYPERBOLA, "-4", "-2", m="0.5", c="1")   # B = c^2 + A m^2 = 1 + 1
case("hyperbola up-down misses", HYPERBOLA, "-4", "-1", m="0", c="0.5")
case("hyperbola vertical two", HYPERBOLA, "4", "1", cx="0.3", x="4.3")
case("hyperbola vertical tangent", HYPERBOLA, "0.04", "1", x="0.2")
# Parabolas, both orientations.
case("parabola cut", PARABOLA, q="1", m="1", c="-1")
case("parabola cut shifted", PARABOLA, q="-2", cx="1", cy="1", m="0.5", c="0")
case("parabola tangent 0.5", PARABOLA, q="0.5", m="0.2", c="1.25")
case("parabola tangent", PARABOLA, q="3", m="-1.5", c="-1")            # c = q/(2m)
case("parabola parallel to axis", PARABOLA, q="2", m="0", c="3")
case("parabola misses", PARABOLA, q="1", m="1", c="1")
case("parabola vertical line two", PARABOLA, q="0.5", cx="-1", x="1")
case("parabola vertical line tangent", PARABOLA, q="0.5", cx="0.7", x="0.7")
case("parabola vertical line misses", PARABOLA, q="0.5", x="-1")
case("upright parabola cut", PARABOLA, q="0.5", vertical=1, m="1", c="2")
case("upright parabola cut shifted", PARABOLA, q="-1.5", vertical=1, cx="2", cy="3", m="-0.2", c="1")
case("upright parabola tangent", PARABOLA, q="2", vertical=1, m="0.5", c="-0.25")     # c = -q m^2 / 2
case("upright parabola misses", PARABOLA, q="2", vertical=1, m="0", c="-0.1")
case("upright parabola vertical line", PARABOLA, q="2", vertical=1, cx="1", cy="1", x="3")
case("upright parabola tangent steep", PARABOLA, q="-0.4", vertical=1, m="5", c="5")   # -q m^2/2 = 5



# --- general equations ---------------------------------------------------------------

KINDS = ["Ellipse", "Circle", "Hyperbola", "Parabola", "Empty", "Point", "IntersectingLines",
         "ParallelLines", "CoincidentLines", "SingleLine"]


def placed(alpha, beta, gamma, eps, phi, cos, sin, h, k, scale=Fr(1)):
    """Coefficients a..f of scale*(alpha X^2 + beta Y^2 + gamma X + eps Y + phi) with
    X = cos(x-h) + sin(y-k), Y = -sin(x-h) + cos(y-k)."""
    # X = cos x + sin y + x0, Y = -sin x + cos y + y0
    x0 = -cos * h - sin * k
    y0 = sin * h - cos * k
    X = (cos, sin, x0)     # coefficients of x, y, 1
    Y = (-sin, cos, y0)

    def sq(L):
        p, q, r = L
        return (p * p, 2 * p * q, q * q, 2 * p * r, 2 * q * r, r * r)

    def lin(L):
        p, q, r = L
        return (0, 0, 0, p, q, r)

    terms = [tuple(alpha * t for t in sq(X)), tuple(beta * t for t in sq(Y)),
             tuple(gamma * t for t in lin(X)), tuple(eps * t for t in lin(Y)), (0, 0, 0, 0, 0, phi)]
    return tuple(scale * sum(t[i] for t in terms) for i in range(6))


def classify(a, b, c, d, e, f):
    A, B, C, D, E, F_ = a, b / 2, c, d / 2, e / 2, f
    Delta = A * C * F_ + 2 * B * D * E - C * D * D - A * E * E - B * B * F_
    delta = A * C - B * B
    trace = A + C
    if A == 0 and B == 0 and C == 0:
        return ("Empty" if D == 0 and E == 0 else "SingleLine"), Delta, delta, trace
    if Delta == 0:
        if delta > 0:
            return "Point", Delta, delta, trace
        if delta < 0:
            return "IntersectingLines", Delta, delta, trace
        minors = (A * F_ - D * D) + (C * F_ - E * E)
        return ("CoincidentLines" if minors == 0 else "ParallelLines" if minors < 0 else "Empty"), Delta, delta, trace
    if delta == 0:
        return "Parabola", Delta, delta, trace
    if delta < 0:
        return "Hyperbola", Delta, delta, trace
    if Delta * trace > 0:
        return "Empty", Delta, delta, trace
    return ("Circle" if A == C and B == 0 else "Ellipse"), Delta, delta, trace


GENERAL = []


def general(name, coeffs):
    GENERAL.append((name, tuple(Fr(x) for x in coeffs)))


t35 = (Fr(3, 5), Fr(4, 5))
t513 = (Fr(12, 13), Fr(-5, 13))
general("default ellipse", ("5", "4", "2", "-18", "-12", "15"))
general("ellipse with b < 0", ("5", "-4", "2", "-18", "-12", "15"))
general("circle", ("1", "0", "1", "0", "0", "-4"))
general("hyperbola x^2 - y^2 = 1", ("1", "0", "-1", "0", "0", "-1"))
general("hyperbola along y", ("-0.25", "0", "1", "0", "0", "-1"))
general("hyperbola along y, other sign", ("0.25", "0", "-1", "0", "0", "1"))
general("parabola y^2 = 4x", ("0", "0", "1", "-4", "0", "0"))
general("parabola 1 0.6 0.09", ("1", "0.6", "0.09", "1", "0", "0"))
general("point 1 0 1 -0.2 -0.2 0.02", ("1", "0", "1", "-0.2", "-0.2", "0.02"))
general("point x^2 + y^2 = 0", ("1", "0", "1", "0", "0", "0"))
general("empty ellipse with b", ("1", "2", "4", "1", "1", "1"))
general("empty x^2 + y^2 + 1", ("1", "0", "1", "0", "0", "1"))
general("line pair xy", ("0", "1", "0", "0", "0", "0"))
general("line pair (x-y+1)(2x+y-3)", ("2", "-1", "-1", "-1", "4", "-3"))
general("parallel lines (x+y-1)(x+y+2)", ("1", "2", "1", "1", "1", "-2"))
general("coincident line (x-2y+1)^2", ("1", "-4", "4", "2", "-4", "1"))
general("imaginary parallel lines", ("1", "2", "1", "0", "0", "1"))
general("a single line", ("0", "0", "0", "2", "-1", "3"))
for (name, cs, h, k, alpha, beta, gamma, eps, phi) in [
        ("rotated ellipse", t35, "1.5", "-2", "0.25", "1", "0", "0", "-1"),
        ("rotated ellipse 2", t513, "-3", "0.5", "4", "0.09", "0", "0", "-0.36"),
        ("rotated hyperbola", t35, "2", "1", "1", "-4", "0", "0", "-4"),
        ("rotated hyperbola along Y", t513, "0", "-1", "-1", "0.25", "0", "0", "-1"),
        ("rotated parabola", t35, "1", "1", "0", "1", "-2", "0", "0"),
        ("rotated parabola 2", t513, "-2", "3", "0.5", "0", "0", "3", "1"),
        ("rotated point", t35, "0.1", "0.1", "1", "2", "0", "0", "0"),
        ("rotated line pair", t513, "2", "-2", "1", "-9", "0", "0", "0"),
        ("rotated empty", t35, "1", "2", "2", "3", "0", "0", "5")]:
    GENERAL.append((name, placed(Fr(alpha), Fr(beta), Fr(gamma), Fr(eps), Fr(phi), cs[0], cs[1], Fr(h), Fr(k))))


def print_general():
    print("#ifdef CONIC_GENERAL_CASES")
    print("// name, a..f, kind, Delta, delta, trace, centre x, y, semi-axis along the Lambda1 axis, the other,")
    print("// numerical eccentricity, 2p, angle of the Lambda1 axis in degrees (mod 180)")
    import math
    for name, (a, b, c, d, e, f) in GENERAL:
        kind, Delta, delta, trace = classify(a, b, c, d, e, f)
        A, B, C, D, E = a, b / 2, c, d / 2, e / 2
        cxy = (Fr(0), Fr(0))
        sa = sb = eps_ = param = Decimal(0)
        W2 = (A - C) ** 2 + 4 * B * B
        W = sqrt(W2)
        l1 = (dec(A + C) + W) / 2
        l2 = (dec(A + C) - W) / 2
        # the eigenvector of Lambda1
        v = (float(dec(B)), float(l1 - dec(A))) if abs(float(dec(B))) > 0 or float(l1 - dec(A)) != 0 else (1.0, 0.0)
        if v == (0.0, 0.0):
            v = (float(l1 - dec(C)), float(dec(B)))
        if v == (0.0, 0.0):
            v = (1.0, 0.0)
        angle = math.degrees(math.atan2(v[1], v[0])) % 180.0
        if delta != 0:
            cxy = ((B * E - C * D) / delta, (B * D - A * E) / delta)
        if kind in ("Ellipse", "Circle", "Hyperbola"):
            kconst = dec(Delta) / dec(delta) / dec(delta)
            sx, sy = -kconst * l2, -kconst * l1          # squares of the semi-axes along X and Y (signed)
            sa, sb = abs(sx).sqrt(), abs(sy).sqrt()
            if kind == "Hyperbola":
                tr, cj = (sa, sb) if sx > 0 else (sb, sa)
                eps_ = (sa * sa + sb * sb).sqrt() / tr
                param = 2 * cj * cj / tr
            else:
                eps_ = abs(sa * sa - sb * sb).sqrt() / max(sa, sb)
                # the chord through a focus at right angles to the major axis
                param = 2 * min(sa, sb) ** 2 / max(sa, sb)
        elif kind == "Parabola":
            # Lambda1 X^2 + 2d'X + 2e'Y + F = 0 in the frame of the eigenvalue A + C; e' is
            # the linear part along the eigenvector (C, -B) of 0, or (0, 1) when B = C = 0:
            # (X - X0)^2 = -(2e'/Lambda1)(Y - Y0), 2p = |2e'/Lambda1|.
            n2 = C * C + B * B
            e2 = (D * C - E * B) ** 2 / n2 if n2 != 0 else E * E
            param = 2 * sqrt(e2) / abs(dec(A + C))
            eps_ = Decimal(1)
        row = [f'"{name}"'] + [num(x) for x in (a, b, c, d, e, f)] + [f"GeneralConicKind::{kind}"] + \
              [num(x) for x in (Delta, delta, trace, cxy[0], cxy[1])] + [num(x) for x in (sa, sb, eps_, param)] + \
              [repr(angle)]
        print("{" + ", ".join(row) + "},")
    print("#endif")


def main():
    print("// Generated by make_conic_cases.py; do not edit.")
    print("#ifdef CONIC_LINE_CASES")
    print("// name, kind, A2, B2, Q, vertical, cx, cy, line vertical, m, c, x,")
    print("// meeting, count, x1, y1, x2, y2,")
    print("// e, epsilon, 2p, focus count, F1x, F1y, F2x, F2y, directrix count, d1, d2, horizontal, asymptote slope")
    for (name, kind, a2, b2, q, vertical, cx, cy, m, c, x) in CASES:
        if x is not None:
            meeting, pts = vertical_meets(kind, vertical, a2, b2, q, cx, cy, x)
        elif kind == PARABOLA:
            meeting, pts = parabola_meets(vertical, q, cx, cy, m, c)
        else:
            meeting, pts = central_meets(kind, a2, b2, cx, cy, m, c)
        while len(pts) < 2:
            pts.append((Decimal(0), Decimal(0)))
        count = {TWO: 2, TANGENT: 1, PARALLEL: 1, ASYMPTOTE: 0, NONE: 0}[meeting]
        e, eps, param, f1, f2, dirs, asym, fcount, dcount = characteristics(kind, vertical, a2, b2, q, cx, cy)
        row = [f'"{name}"', str(kind), num(a2), num(b2), num(q), str(vertical), num(cx), num(cy),
               "1" if x is not None else "0", num(m or Fr(0)), num(c or Fr(0)), num(x or Fr(0)),
               str(meeting), str(count), num(pts[0][0]), num(pts[0][1]), num(pts[1][0]), num(pts[1][1]),
               num(dec(e)), num(dec(eps)), num(dec(param)), str(fcount),
               num(dec(f1[0])), num(dec(f1[1])), num(dec(f2[0])), num(dec(f2[1])),
               str(dcount), num(dec(dirs[0])), num(dec(dirs[1])), str(dirs[2]), num(dec(asym))]
        print("{" + ", ".join(row) + "},")
    print("#endif")
    print_general()


if __name__ == "__main__":
    main()
