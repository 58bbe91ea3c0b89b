# Small vector and polyhedron helpers for the polyhedron table generator.
import math

def add(a, b): return (a[0] + b[0], a[1] + b[1], a[2] + b[2])
def sub(a, b): return (a[0] - b[0], a[1] - b[1], a[2] - b[2])
def mul(a, k): return (a[0] * k, a[1] * k, a[2] * k)
def dot(a, b): return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]
def cross(a, b): return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
def norm(a): return math.sqrt(dot(a, a))
def unit(a): return mul(a, 1 / norm(a))
def dist(a, b): return norm(sub(a, b))
def mean(P):
    n = len(P)
    return (sum(p[0] for p in P) / n, sum(p[1] for p in P) / n, sum(p[2] for p in P) / n)

def rot_axis(p, axis, ang):
    """p turned by ang about the unit vector axis through the origin (right-handed)."""
    k = unit(axis)
    c, s = math.cos(ang), math.sin(ang)
    return add(add(mul(p, c), mul(cross(k, p), s)), mul(k, dot(k, p) * (1 - c)))

def ring(m, z, phase, edge=1.0):
    """A regular m-gon of the given edge in the plane z, vertex k at angle phase + 2 pi k / m."""
    r = edge / (2 * math.sin(math.pi / m))
    return [(r * math.cos(phase + 2 * math.pi * k / m), r * math.sin(phase + 2 * math.pi * k / m), z)
            for k in range(m)]

def neighbours(P, tol=1e-6, length=None):
    """Vertex pairs at the shortest distance (the edges of an equal-edged solid)."""
    n = len(P)
    if length is None:
        length = min(dist(P[i], P[j]) for i in range(n) for j in range(i + 1, n))
    return [[j for j in range(n) if j != i and abs(dist(P[i], P[j]) - length) < tol * max(1, length)]
            for i in range(n)]

def faces_by_walk(P, nb):
    """The faces of a convex solid from its edges: the neighbours of every vertex
    ordered counter-clockwise seen from outside, each face walked with the solid
    on its left; every face comes out counter-clockwise seen from outside."""
    c = mean(P)
    order = []
    for i, p in enumerate(P):
        n = unit(sub(p, c))
        ref = None
        angs = []
        for j in nb[i]:
            d = sub(P[j], p)
            w = sub(d, mul(n, dot(d, n)))
            if ref is None:
                ref = unit(w)
                ref2 = cross(n, ref)
            angs.append((math.atan2(dot(w, ref2), dot(w, ref)) % (2 * math.pi), j))
        order.append([j for _, j in sorted(angs)])
    used = set()
    faces = []
    for i in range(len(P)):
        for j in nb[i]:
            if (i, j) in used:
                continue
            face = [i]
            a, b = i, j
            while True:
                used.add((a, b))
                face.append(b)
                o = order[b]
                k = o.index(a)
                nxt = o[(k - 1) % len(o)]   # the next edge of the same face, clockwise about b
                a, b = b, nxt
                if b == i and (a, b) != (i, j):
                    used.add((a, b))
                    break
                if len(face) > 12:
                    raise ValueError("face walk does not close")
            faces.append(face[:-1] if face[-1] == i else face)
    return faces

def face_normal(P, f):
    return cross(sub(P[f[1]], P[f[0]]), sub(P[f[2]], P[f[0]]))

def check_solid(P, faces, planar_tol):
    """Euler, every edge in two faces once each way, faces planar, outward."""
    edges = set()
    directed = set()
    for f in faces:
        for k in range(len(f)):
            a, b = f[k], f[(k + 1) % len(f)]
            assert (a, b) not in directed, ("edge twice the same way", a, b)
            directed.add((a, b))
            edges.add((min(a, b), max(a, b)))
    for a, b in directed:
        assert (b, a) in directed, ("open edge", a, b)
    assert len(P) - len(edges) + len(faces) == 2
    c = mean(P)
    for f in faces:
        n = unit(face_normal(P, f))
        d = dot(n, P[f[0]])
        for k in f:
            assert abs(dot(n, P[k]) - d) < planar_tol, ("not planar", f)
        assert dot(n, sub(mean([P[k] for k in f]), c)) > 0, ("inward", f)
        for k in range(len(P)):
            assert dot(n, P[k]) - d < planar_tol, ("not convex", f, k)
    return len(edges)
