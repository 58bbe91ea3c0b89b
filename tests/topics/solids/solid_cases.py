#!/usr/bin/env python3
"""Writes SolidCases.inc: the curve-faced solids at three sizes from their
closed forms, every body of the volume calculations at three sizes with all
seven quantities, and figures in space at three sizes (lengths, angles, areas,
heights and volumes from vector algebra in exact fractions where it is exact)."""
import math
from fractions import Fraction as F

pi = math.pi
out = ["// Written by solid_cases.py; do not edit."]


def row(values):
    return "{" + ", ".join(repr(float(v)) for v in values) + "}"


# --- curve-faced solids: inputs Ed_1..Ed_4 and V, Ao, Am, circle/side, angle, right 1..4 (nan: not shown)
N = float("nan")
solids = []
for k in (0.01, 1.0, 250.0):
    r, h = 3 * k, 2 * k
    rho = math.sqrt((2 * r - h) * h)
    solids.append(("Sphere", [r, 0, 0, 0], [4 / 3 * pi * r**3, 4 * pi * r * r, N, N, N, 2 * pi * r, N, N, N]))
    solids.append(("SphericalSegment", [r, h, 0, 0],
                   [pi / 3 * h * h * (3 * r - h), pi * h * (4 * r - h), 2 * pi * r * h, rho, N, 2 * pi * r, pi * rho**2, N, N]))
    solids.append(("SphericalSector", [r, h, 0, 0], [2 / 3 * pi * r * r * h, pi * r * (2 * h + rho), N, N, N, 2 * pi * r, N, N, N]))
    r1, r2 = 1.5 * k, 2.5 * k
    solids.append(("SphereCap", [r, h, r1, r2],
                   [pi * h / 6 * (3 * r1**2 + 3 * r2**2 + h * h), pi * (r1**2 + r2**2 + 2 * r * h), 2 * pi * r * h, N, N,
                    2 * pi * r, pi * r1**2, pi * r2**2, N]))
    solids.append(("Cylinder", [r, h, 0, 0], [pi * r * r * h, 2 * pi * r * (r + h), 2 * pi * r * h, N, N, 2 * pi * r, pi * r * r, N, N]))
    ro, ri = 4 * k, 1 * k
    solids.append(("HollowCylinder", [ro, ri, h, 0],
                   [pi * h * (ro**2 - ri**2), 2 * pi * (ro + ri) * (h + ro - ri), 2 * pi * h * (ro + ri), N, N, 2 * pi * ro, 2 * pi * ri, N, N]))
    s = math.hypot(r, h)
    solids.append(("Cone", [r, h, 0, 0], [pi / 3 * r * r * h, pi * r * (r + s), pi * r * s, s, math.degrees(math.atan(h / r)),
                                          2 * pi * r, pi * r * r, N, N]))
    s2 = math.hypot(ro - ri, h)
    solids.append(("Frustum", [ro, h, ri, 0],
                   [pi / 3 * h * (ri**2 + ro**2 + ro * ri), pi * (ri**2 + ro**2 + (ro + ri) * s2), pi * s2 * (ro + ri), s2,
                    math.degrees(math.atan(h / (ro - ri))), 2 * pi * ri, 2 * pi * ro, pi * ri**2, pi * ro**2]))
    solids.append(("Torus", [ri, ro, 0, 0], [2 * pi**2 * ri**2 * ro, 4 * pi**2 * ri * ro, N, N, N, 2 * pi * (ro + ri), 2 * pi * (ro - ri), N, N]))
    h1, h2 = 5 * k, 2 * k
    e = math.sqrt(((h1 - h2) / 2) ** 2 + r * r)
    solids.append(("EllipticalCylinder", [r, h1, h2, 0],
                   [pi * r * r / 2 * (h1 + h2), pi * r * (r + h1 + h2 + e), pi * r * (h1 + h2), N, N, 2 * pi * r, pi * r * r, N, N]))
out.append("#ifdef CURVED_SOLID_CASES")
for name, inputs, values in solids:
    out.append("    {CurvedSolid::%s, %s, %s}," % (name, row(inputs), row(values).replace("nan", "kNone")))
out.append("#endif")

# --- volume calculations: the seven quantities of a body
bodies = []
for k in (0.05, 1.0, 40.0):
    n = 7
    a, h = 2 * k, 5 * k
    w = pi / n
    G = n * a * a / (4 * math.tan(w))
    R = a / (2 * math.sin(w))
    bodies.append(("RegularPrism", n, [a, h, R * math.cos(w), R, G * h, G, 2 * G + n * a * h]))
    r, h = 1.5 * k, 4 * k
    bodies.append(("Cylinder", 3, [r, h, 2 * pi * r, pi * r * r * h, 2 * pi * r * h, pi * r * r, 2 * pi * r * (r + h)]))
    a, h1 = 3 * k, 4 * k
    s = math.sqrt(a * a / 2 + h1 * h1)
    h2 = math.sqrt(s * s - a * a / 4)
    A = a * h2 / 2
    bodies.append(("RegularPyramid", 3, [a, s, h1, h2, a * a * h1 / 3, a * a + 4 * A, A]))
    r, h = 2 * k, 3 * k
    s = math.hypot(r, h)
    bodies.append(("Cone", 3, [r, h, s, pi / 3 * r * r * h, pi * r * s, pi * r * r + pi * r * s, pi * r * r]))
    r = 1.25 * k
    bodies.append(("Sphere", 3, [r, 2 * pi * r, 4 * pi * r * r, 4 / 3 * pi * r**3, 0, 0, 0]))
out.append("#ifdef VOLUME_CASES")
for name, n, values in bodies:
    out.append("    {VolumeBody::%s, %d, %s}," % (name, n, row(values)))
out.append("#endif")


# --- figures in space: points and the values that the lines must show
def sub(a, b): return [x - y for x, y in zip(a, b)]
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
def dot(a, b): return sum(x * y for x, y in zip(a, b))
def length(a): return math.sqrt(float(dot(a, a)))
def angle(a, b): return math.degrees(math.acos(max(-1.0, min(1.0, float(dot(a, b)) / (length(a) * length(b))))))


figures = []
for k in (F(1, 100), F(1), F(200)):
    A, B, C, D = [F(-1) * k, 2 * k, 4 * k], [2 * k, -4 * k, 3 * k], [3 * k, F(-1) * k, k], [F(1, 2) * k, k, 6 * k]
    n = cross(sub(A, B), sub(A, C))
    area = length(n) / 2
    ab, ac, bc = length(sub(A, B)), length(sub(A, C)), length(sub(B, C))
    figures.append(("Triangle", A + B + C + [0, 0, 0],
                    [angle(sub(A, B), sub(A, C)), angle(sub(B, A), sub(B, C)), angle(sub(C, A), sub(C, B)), area,
                     ab + ac + bc, 2 * area / (ab + ac + bc), ab * ac * bc / (4 * area)]))
    vol = abs(float(dot(sub(B, A), cross(sub(C, A), sub(D, A))))) / 6
    nabc = cross(sub(B, C), sub(A, C))
    figures.append(("Pyramid", A + B + C + D,
                    [length(nabc) / 2, abs(float(dot(sub(A, D), nabc))) / length(nabc), vol, length(sub(D, A)),
                     angle(sub(D, A), [0, 0, 1]), 0, 0]))
    # the direction angles of the vector from A to B
    figures.append(("StraightLine", A + B + [0] * 6,
                    [length(sub(B, A)), angle(sub(B, A), [1, 0, 0]), angle(sub(B, A), [0, 1, 0]), angle(sub(B, A), [0, 0, 1]), 0, 0, 0]))
out.append("#ifdef SPACE_FIGURE_CASES")
for name, points, values in figures:
    out.append("    {SpaceFigure::%s, %s, %s}," % (name, row(points), row(values)))
out.append("#endif")
print("\n".join(out))
