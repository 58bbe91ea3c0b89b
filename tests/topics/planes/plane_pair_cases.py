#!/usr/bin/env python3
"""Writes PlanePairCases.inc: pairs of planes in every pair of input forms
with their relation computed exactly (fractions): the direction of the common
line, the angle of the normals, whether the planes are parallel by the rule of
the straight-line windows (|n1 x n2| <= 1e-9 |n1| |n2|) and the exact plane
equations A x + B y + C z + D = 0 that the found point must satisfy."""
import math
import random
from decimal import Decimal, getcontext
from fractions import Fraction as F

getcontext().prec = 50
random.seed(64)
TOL = F(1, 10**9)
FORMS = {"N": "Typed::Normal", "P": "Typed::PointDirection", "C": "Typed::Coordinate"}


def value():
    return 0.0 if random.random() < 0.3 else round(random.uniform(-9.9, 9.9), 1)


def vec():
    return [value() for _ in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def exact(values):
    return [F(v) for v in values]


def equation(form, values):
    v = exact(values)
    if form == "N":
        r, n = v[0:3], v[3:6]
        return n + [-dot(n, r)]
    if form == "P":
        r, a, b = v[0:3], v[3:6], v[6:9]
        n = cross(a, b)
        return n + [-dot(n, r)]
    return v[0:3] + [-v[3]]


def defined(form, values):
    return any(equation(form, values)[0:3])


def random_plane(form):
    while True:
        if form == "N":
            values = vec() + vec()
        elif form == "P":
            values = vec() + vec() + vec()
        else:
            values = vec() + [value()]
        if defined(form, values):
            return values


def parallel_plane(form, first_form, first, n1):
    """A plane of the given form whose normal is a multiple of n1."""
    k = random.choice([-2.0, 0.5, 3.0, 1.0])
    n = [float(x) * k for x in n1]
    if form == "N":
        return vec() + n
    if form == "C":
        return n + [value()]
    if first_form == "P":
        a1, b1 = first[3:6], first[6:9]
        return vec() + [x * k for x in a1] + [x + y for x, y in zip(b1, a1)]
    # (n x e1) x (n x e2) = (n . (e1 x e2)) n: two axes whose cross product meets n.
    axes = [[1.0, 0.0, 0.0], [0.0, 1.0, 0.0], [0.0, 0.0, 1.0]]
    third = next(i for i in range(3) if n1[i] != 0)
    e1, e2 = axes[(third + 1) % 3], axes[(third + 2) % 3]
    nf = [float(x) for x in n1]
    return vec() + [float(x) for x in cross(nf, e1)] + [float(x) for x in cross(nf, e2)]


def sqrt_exact(q):
    return Decimal(q.numerator) / Decimal(q.denominator) if q else Decimal(0)


def relation(form1, v1, form2, v2):
    e1, e2 = equation(form1, v1), equation(form2, v2)
    n1, n2 = e1[0:3], e2[0:3]
    s = cross(n1, n2)
    ss, nn = dot(s, s), dot(n1, n1) * dot(n2, n2)
    parallel = ss <= TOL * TOL * nn
    length = float(sqrt_exact(ss).sqrt())
    angle = math.degrees(math.atan2(length, float(dot(n1, n2))))
    return e1, e2, s, parallel, angle


def cpp(values):
    return "{" + ", ".join(repr(float(x)) for x in values) + "}"


def main():
    lines = ["// Written by plane_pair_cases.py; do not edit."]
    for form1, form2 in [("N", "N"), ("C", "C"), ("P", "P"), ("N", "P"), ("N", "C"), ("P", "C")]:
        for i in range(26):
            v1 = random_plane(form1)
            if i % 5 == 4:
                v2 = parallel_plane(form2, form1, v1, equation(form1, v1)[0:3])
            elif i == 7:
                # nearly parallel: the second normal tilted by about a hundredth of a degree
                v2 = random_plane(form2)
                n1 = [float(x) for x in equation(form1, v1)[0:3]]
                big = max(range(3), key=lambda k: abs(n1[k]))
                tilt = [x * 1000 for x in n1]
                tilt[(big + 1) % 3] += abs(n1[big]) * 0.2
                if form2 == "N":
                    v2 = v2[0:3] + tilt
                elif form2 == "C":
                    v2 = tilt + v2[3:4]
                else:
                    continue
            else:
                v2 = random_plane(form2)
            e1, e2, s, parallel, angle = relation(form1, v1, form2, v2)
            lines.append("    {%s, %s, %s, %s, %s, %s, %r, %s, %s}," % (
                FORMS[form1], cpp(v1), FORMS[form2], cpp(v2), "true" if parallel else "false", cpp(s), angle,
                cpp(e1), cpp(e2)))
    print("\n".join(lines))


main()
