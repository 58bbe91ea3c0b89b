# The 92 Johnson solids with unit edges, from their classical constructions:
# caps (pyramids, cupolae, the pentagonal rotunda) stacked on prisms and
# antiprisms, augmentations, diminishings and gyrations of Platonic and
# Archimedean solids, and the sporadic solids relaxed from their edge graphs.
import itertools, math
from geom import *

phi = (1 + 5 ** 0.5) / 2

def dedupe(P, tol=1e-7):
    out = []
    for p in P:
        if all(dist(p, q) > tol for q in out):
            out.append(p)
    return out

def scaled_to_unit_edge(P):
    e = min(dist(P[i], P[j]) for i in range(len(P)) for j in range(i + 1, len(P)))
    return [mul(p, 1 / e) for p in P]

def cyclic(v):
    a, b, c = v
    return [(a, b, c), (b, c, a), (c, a, b)]

def signed(v):
    out = set()
    for s in itertools.product([1, -1], repeat=3):
        out.add(tuple(s[i] * v[i] if v[i] != 0 else 0.0 for i in range(3)))
    return out

def even_all(bases):
    return dedupe([q for b in bases for p in cyclic(b) for q in signed(p)])

def all_perms(bases):
    return dedupe([q for b in bases for p in itertools.permutations(b) for q in signed(p)])

icosahedron = scaled_to_unit_edge(even_all([(0, 1, phi)]))
dodecahedron = scaled_to_unit_edge(dedupe(list(signed((1, 1, 1))) + even_all([(0, 1 / phi, phi)])))
icosidodecahedron = scaled_to_unit_edge(dedupe(all_perms([(0, 0, phi)]) + even_all([(0.5, phi / 2, phi * phi / 2)])))
rhombicosidodecahedron = scaled_to_unit_edge(even_all([(1, 1, phi ** 3), (phi ** 2, phi, 2 * phi), (2 + phi, 0, phi ** 2)]))
truncated_tetrahedron = scaled_to_unit_edge([p for p in all_perms([(3, 1, 1)]) if sum(1 for x in p if x < 0) % 2 == 0])
truncated_cube = scaled_to_unit_edge(all_perms([(2 ** 0.5 - 1, 1, 1)]))
truncated_dodecahedron = scaled_to_unit_edge(even_all([(0, 1 / phi, 2 + phi), (1 / phi, phi, 2 * phi), (phi, 2, phi + 1)]))

# --- caps, rings, stacks ---------------------------------------------------------------

def circumradius(m): return 1 / (2 * math.sin(math.pi / m))

def pyramid_height(m): return math.sqrt(1 - circumradius(m) ** 2)

def cupola_height(n):
    d = circumradius(2 * n) * math.cos(math.pi / (2 * n)) - circumradius(n) * math.cos(math.pi / n)
    return math.sqrt(1 - d * d)

def antiprism_height(m):
    s = 2 * circumradius(m) * math.sin(math.pi / (2 * m))
    return math.sqrt(1 - s * s)

def turn_z(P, ang): return [rot_axis(p, (0, 0, 1), ang) for p in P]

def rotunda_cap():
    """The pentagonal rotunda: half the icosidodecahedron, its decagon in z = 0
    with vertices at angles (2k+1) pi / 10 and a triangle over the edge at angle 0."""
    axis = unit((1, 0, phi))
    c = mean(icosidodecahedron)
    P = [sub(p, c) for p in icosidodecahedron]
    # turn the pentagon axis onto z
    z = (0, 0, 1)
    ax = cross(axis, z)
    ang = math.acos(dot(axis, z))
    P = [rot_axis(p, ax, ang) for p in P]
    P = [p for p in P if p[2] > -1e-9]
    P = [(x, y, 0.0 if abs(zz) < 1e-9 else zz) for x, y, zz in P]
    base = [p for p in P if p[2] == 0.0]
    assert len(base) == 10 and len(P) == 20
    # a base edge whose face above is a triangle: both ends at unit distance from a third vertex
    for a, b in itertools.combinations(base, 2):
        if abs(dist(a, b) - 1) > 1e-6:
            continue
        apex = [q for q in P if q[2] > 0 and abs(dist(q, a) - 1) < 1e-6 and abs(dist(q, b) - 1) < 1e-6]
        if apex:
            m = mul(add(a, b), 0.5)
            return turn_z(P, -math.atan2(m[1], m[0]))
    raise AssertionError("no triangle on the rotunda's base")

def cap(kind, n):
    """A cap on the ring of m vertices at angles (2k+1) pi / m in z = 0, above it."""
    if kind == 'pyr':
        return ring(n, 0, math.pi / n) + [(0, 0, pyramid_height(n))]
    if kind == 'cup':
        return ring(2 * n, 0, math.pi / (2 * n)) + ring(n, cupola_height(n), 0)
    if kind == 'rot':
        return rotunda_cap()
    raise ValueError(kind)

def ring_size(kind, n): return 2 * n if kind == 'cup' else (10 if kind == 'rot' else n)

def stack(bottom, middle, top, n, gyro=False):
    """Bottom cap (mirrored below z = 0, or None: the plain ring), a prism or
    antiprism or nothing, and a top cap turned by pi / n for gyro."""
    kind = top
    m = ring_size(top, n)
    P = []
    if bottom:
        P += [(x, y, -z) for x, y, z in cap(bottom, n)]
    else:
        P += ring(m, 0, math.pi / m)
    H, turn = 0.0, 0.0
    if middle == 'prism':
        H = 1.0
    elif middle == 'anti':
        H, turn = antiprism_height(m), math.pi / m
    if gyro:
        turn += math.pi / (5 if top == 'rot' else n)
    P += [(x, y, z + H) for x, y, z in turn_z(cap(top, n), turn)]
    return dedupe(P)

# --- augmentations ---------------------------------------------------------------------

def faces_of(P):
    return faces_by_walk(P, neighbours(P))

def outward(P, f):
    n = unit(face_normal(P, f))
    return n if dot(n, sub(mean([P[k] for k in f]), mean(P))) > 0 else mul(n, -1)

def pyramid_on(P, f):
    c = mean([P[k] for k in f])
    return P + [add(c, mul(outward(P, f), pyramid_height(len(f))))]

def cupola_on(P, f, s):
    """A cupola of len(f) / 2 sides on face f; s picks which alternate edges carry squares."""
    n = len(f) // 2
    C = mean([P[k] for k in f])
    N = outward(P, f)
    a, b = P[f[s]], P[f[(s + 1) % len(f)]]
    e1 = unit(sub(mul(add(a, b), 0.5), C))
    e2 = cross(N, e1)
    top = add(C, mul(N, cupola_height(n)))
    r = circumradius(n)
    return P + [add(top, add(mul(e1, r * math.cos(math.pi / n + 2 * math.pi * j / n)),
                             mul(e2, r * math.sin(math.pi / n + 2 * math.pi * j / n)))) for j in range(n)]

def angle_between(u, v): return math.degrees(math.acos(max(-1, min(1, dot(unit(u), unit(v))))))

def faces_with(P, sides):
    return [f for f in faces_of(P) if len(f) == sides]

def pick(P, faces, relation):
    """Faces chosen by the angles between their normals: 'one', 'para', 'meta', 'tri' (three mutually meta)."""
    c = mean(P)
    normals = [sub(mean([P[k] for k in f]), c) for f in faces]
    first = 0
    if relation == 'one':
        return [faces[first]]
    if relation == 'para':
        j = max(range(len(faces)), key=lambda j: angle_between(normals[first], normals[j]))
        return [faces[first], faces[j]]
    metas = [j for j in range(len(faces)) if 100 < angle_between(normals[first], normals[j]) < 150]
    if relation == 'meta':
        return [faces[first], faces[metas[0]]]
    for j, k in itertools.combinations(metas, 2):
        if 100 < angle_between(normals[j], normals[k]) < 150:
            return [faces[first], faces[j], faces[k]]
    raise AssertionError("no trio")

def augmented(P, sides, relation, kind):
    fs = pick(P, faces_with(P, sides), relation)
    Q = list(P)
    for f in fs:
        if kind == 'pyr':
            Q = pyramid_on(Q, f)
        else:
            # the squares of the cupola continue the solid's own faces convexly: try both turns
            for s in (0, 1):
                R = cupola_on(Q, f, s)
                try:
                    F = faces_of(R)
                    check_solid(R, F, 1e-6)
                    if all(len(g) != 2 * (sides // 2) or True for g in F):
                        Q = R
                        break
                except (AssertionError, ValueError, ZeroDivisionError):
                    continue
            else:
                raise AssertionError("no cupola fits")
    return Q

def prism(m):
    return ring(m, 0, 0) + ring(m, 1, 0)

def lateral_faces(P, sides):
    return faces_with(P, sides)

def augmented_prism(m, picks):
    """A prism of m sides with square pyramids on the lateral squares numbered picks (around the prism)."""
    P = prism(m)
    squares = [f for f in faces_with(P, 4)]
    c = mean(P)
    squares.sort(key=lambda f: math.atan2(*reversed(sub(mean([P[k] for k in f]), c)[:2])))
    for k in picks:
        P = pyramid_on(P, squares[k])
    return P

# --- diminishing and gyration ----------------------------------------------------------

def icosahedron_removed(relation):
    P = icosahedron
    c = mean(P)
    first = 0
    if relation == 'meta':
        j = next(j for j in range(len(P)) if 100 < angle_between(sub(P[0], c), sub(P[j], c)) < 150)
        gone = {0, j}
    else:
        gone = None
        for j, k in itertools.combinations(range(1, len(P)), 2):
            ok = all(100 < angle_between(sub(P[a], c), sub(P[b], c)) < 150 for a, b in ((0, j), (0, k), (j, k)))
            if ok:
                gone = {0, j, k}
                break
    return [p for i, p in enumerate(P) if i not in gone]

def rid_variant(gyrated, diminished):
    """The rhombicosidodecahedron with the pentagonal cupolae at the given pentagons
    (numbered in the order pick() gives for 'one', then its meta partners) turned by 36
    degrees or taken away."""
    P = rhombicosidodecahedron
    pent = faces_with(P, 5)
    chosen = pick(P, pent, 'tri')               # three mutually meta pentagons
    para = pick(P, pent, 'para')[1]
    slots = {'a': chosen[0], 'b': chosen[1], 'c': chosen[2], 'p': para}
    Q = list(P)
    drop = set()
    c = mean(P)
    for key in gyrated:
        f = slots[key]
        axis = sub(mean([P[k] for k in f]), c)
        for k in f:
            Q[k] = rot_axis(P[k], axis, math.pi / 5)
    for key in diminished:
        drop |= set(slots[key])
    return [q for i, q in enumerate(Q) if i not in drop]

# --- the sporadic solids ---------------------------------------------------------------

def relax(P, lengths, steps=300):
    """Levenberg-Marquardt on squared distances: every pair (i, j, L) to length L."""
    X = [list(p) for p in P]
    n = len(X)
    lam = 1e-3
    def residuals(X):
        return [sum((X[i][a] - X[j][a]) ** 2 for a in range(3)) - L * L for i, j, L in lengths]
    def cost(r): return sum(v * v for v in r)
    r = residuals(X)
    for _ in range(steps):
        m = 3 * n
        JtJ = [[0.0] * m for _ in range(m)]
        Jtr = [0.0] * m
        rows = []
        for (i, j, L), rv in zip(lengths, r):
            d = [X[i][a] - X[j][a] for a in range(3)]
            g = {}
            for a in range(3):
                g[3 * i + a] = g.get(3 * i + a, 0) + 2 * d[a]
                g[3 * j + a] = g.get(3 * j + a, 0) - 2 * d[a]
            for u, gu in g.items():
                Jtr[u] += gu * rv
                for v, gv in g.items():
                    JtJ[u][v] += gu * gv
        A = [row[:] + [-Jtr[k]] for k, row in enumerate(JtJ)]
        for k in range(m):
            A[k][k] += lam * (1 + JtJ[k][k])
        # Gaussian elimination
        for col in range(m):
            piv = max(range(col, m), key=lambda k: abs(A[k][col]))
            A[col], A[piv] = A[piv], A[col]
            for k in range(col + 1, m):
                f = A[k][col] / A[col][col]
                if f:
                    for c2 in range(col, m + 1):
                        A[k][c2] -= f * A[col][c2]
        delta = [0.0] * m
        for k in range(m - 1, -1, -1):
            delta[k] = (A[k][m] - sum(A[k][c2] * delta[c2] for c2 in range(k + 1, m))) / A[k][k]
        Y = [[X[i][a] + delta[3 * i + a] for a in range(3)] for i in range(n)]
        r2 = residuals(Y)
        if cost(r2) < cost(r):
            X, r, lam = Y, r2, lam * 0.3
        else:
            lam *= 10
        if cost(r) < 1e-28:
            break
    assert cost(r) < 1e-20, cost(r)
    return [tuple(p) for p in X]

def graph_lengths(triangles=(), lunes=(), squares=(), extra=()):
    L = {}
    def put(a, b, l): L[(min(a, b), max(a, b))] = l
    for t in triangles:
        for k in range(3):
            put(t[k], t[(k + 1) % 3], 1.0)
    sq = list(squares)
    for a, b, c, d, e, f in lunes:
        for t in ((a, b, f), (c, d, e)):
            for k in range(3):
                put(t[k], t[(k + 1) % 3], 1.0)
        sq.append((b, c, e, f))
    for q in sq:
        for k in range(4):
            put(q[k], q[(k + 1) % 4], 1.0)
        put(q[0], q[2], 2 ** 0.5)
        put(q[1], q[3], 2 ** 0.5)
    for a, b, l in extra:
        put(a, b, l)
    return [(a, b, l) for (a, b), l in L.items()]

def snub_disphenoid():
    P = [(1, 0, 0), (0, 1, 0), (-1, 0, 0), (0, -1, 0), (1, 0, 1), (-1, 0, 1), (0, 1, -1), (0, -1, -1)]
    E1, E2, E3, E4, N1, N2, S1, S2 = range(8)
    tris = [(E1, E2, N1), (E1, E2, S1), (E1, E4, N1), (E1, E4, S2), (E2, E3, N2), (E2, E3, S1), (E3, E4, N2),
            (E3, E4, S2)]
    return relax(P, graph_lengths(tris, extra=[(N1, N2, 1.0), (S1, S2, 1.0)]))

def snub_square_antiprism():
    s2 = 2 ** 0.5
    P = [(s2, 0, 0), (1, 1, 0), (0, s2, 0), (-1, 1, 0), (-s2, 0, 0), (-1, -1, 0), (0, -s2, 0), (1, -1, 0),
         (.5, .5, 1), (-.5, .5, 1), (-.5, -.5, 1), (.5, -.5, 1), (1 / s2, 0, -1), (0, 1 / s2, -1), (-1 / s2, 0, -1),
         (0, -1 / s2, -1)]
    E = list(range(8))
    N = [8, 9, 10, 11]
    S = [12, 13, 14, 15]
    tris = []
    for k in range(8):
        tris.append((E[k], E[(k + 1) % 8], N[k // 2]))
        tris.append((E[k], E[(k + 1) % 8], S[((k + 1) // 2) % 4]))
    return relax(P, graph_lengths(tris, squares=[tuple(N), tuple(S)]))

def sphenocorona_points():
    P = [(1, 0, 0), (.5, 1, 0), (-.5, 1, 0), (-1, 0, 0), (-.5, -1, 0), (.5, -1, 0), (.5, 0, 1), (-.5, 0, 1),
         (0, .5, -1), (0, -.5, -1)]
    E1, E2, E3, E4, E5, E6, N1, N2, S1, S2 = range(10)
    tris = [(E1, E2, S1), (E2, E3, S1), (E3, E4, S1), (E4, E5, S2), (E5, E6, S2), (E6, E1, S2)]
    lunes = [(E1, E2, E3, E4, N2, N1), (E4, E5, E6, E1, N1, N2)]
    return relax(P, graph_lengths(tris, lunes, extra=[(S1, S2, 1.0)])), (E2, E3, N2, N1)

def sphenocorona(): return sphenocorona_points()[0]

def augmented_sphenocorona():
    P, sq = sphenocorona_points()
    return pyramid_on(P, list(sq))

def sphenomegacorona():
    P = [(1.3, 0, .1), (.5, .6, 0), (-.5, .6, 0), (-1.3, 0, .1), (-.5, -.6, 0), (.5, -.6, 0), (.5, 0, .7),
         (-.5, 0, .7), (0, .5, -.9), (-.8, 0, -.8), (0, -.5, -.9), (.8, 0, -.8)]
    E1, E2, E3, E4, E5, E6, N1, N2, S1, S2, S3, S4 = range(12)
    tris = [(E1, E2, S4), (E2, E3, S1), (E3, E4, S2), (E4, E5, S2), (E5, E6, S3), (E6, E1, S4), (S1, S2, S3),
            (S3, S4, S1)]
    lunes = [(E1, E2, E3, E4, N2, N1), (E4, E5, E6, E1, N1, N2)]
    return relax(P, graph_lengths(tris, lunes))

def hebesphenomegacorona():
    P = [(1.10, 0, .20), (.50, .72, -.15), (-.50, .72, -.15), (-1.10, 0, .20), (-.50, -.72, -.15), (.50, -.72, -.15),
         (.50, .50, .83), (-.50, .50, .83), (-.50, -.50, .83), (.50, -.50, .83), (0, .50, -.99), (-.84, 0, -.76),
         (0, -.50, -.99), (.84, 0, -.76)]
    E1, E2, E3, E4, E5, E6, N1, N2, N3, N4, S1, S2, S3, S4 = range(14)
    tris = [(E1, E2, S4), (E2, E3, S1), (E3, E4, S2), (E4, E5, S2), (E5, E6, S3), (E6, E1, S4), (S1, S2, S3),
            (S3, S4, S1)]
    lunes = [(E1, E2, E3, E4, N2, N1), (E4, E5, E6, E1, N4, N3), (E1, N1, N2, E4, N3, N4)]
    return relax(P, graph_lengths(tris, lunes))

def disphenocingulum():
    P = [(0, .5, 1.1), (0, -.5, 1.1), (0, 1.12, .33), (.77, .5, .46), (.77, -.5, .46), (0, -1.12, .33),
         (-.77, -.5, .46), (-.77, .5, .46), (.5, .77, -.46), (1.12, 0, -.33), (.5, -.77, -.46), (-.5, -.77, -.46),
         (-1.12, 0, -.33), (-.5, .77, -.46), (.5, 0, -1.1), (-.5, 0, -1.1)]
    NN1, NN2, N1, N2, N3, N4, N5, N6, S1, S2, S3, S4, S5, S6, SS1, SS2 = range(16)
    lunes = [(N1, N2, N3, N4, NN2, NN1), (N4, N5, N6, N1, NN1, NN2), (S2, SS1, SS2, S5, S6, S1),
             (S2, S3, S4, S5, SS2, SS1)]
    tris = [(N1, S1, N2), (N2, S2, N3), (N3, S3, N4), (N4, S4, N5), (N5, S5, N6), (N6, S6, N1)]
    return relax(P, graph_lengths(tris, lunes))

def bilunabirotunda():
    P = [(0, 0, phi / 2), (0, 0, -phi / 2)]
    P += [(sx * (phi + 1) / 2, sy * 0.5, 0) for sx in (1, -1) for sy in (1, -1)]
    P += [(sx * 0.5, sy * phi / 2, sz * 0.5) for sx in (1, -1) for sy in (1, -1) for sz in (1, -1)]
    return P

def triangular_hebesphenorotunda():
    q = (phi, 0, 1)
    base = [(1, phi, 0), (0, 1, phi), (-1, phi, 0), (-phi, 0, 1), (0, 1, -phi), (-1, -phi, 0)]
    return dedupe([p for b in base for p in cyclic(sub(b, q))])

def gyrobifastigium():
    h = 3 ** 0.5 / 2
    return [(sx * .5, sy * .5, 0) for sx in (1, -1) for sy in (1, -1)] + [(.5, 0, h), (-.5, 0, h), (0, .5, -h),
                                                                        (0, -.5, -h)]

# --- the list --------------------------------------------------------------------------

def johnson(k):
    """J(k), k = 1 .. 92, unit edges."""
    T = {
        1: lambda: stack(None, None, 'pyr', 4), 2: lambda: stack(None, None, 'pyr', 5),
        3: lambda: stack(None, None, 'cup', 3), 4: lambda: stack(None, None, 'cup', 4),
        5: lambda: stack(None, None, 'cup', 5), 6: lambda: stack(None, None, 'rot', 5),
        7: lambda: stack(None, 'prism', 'pyr', 3), 8: lambda: stack(None, 'prism', 'pyr', 4),
        9: lambda: stack(None, 'prism', 'pyr', 5), 10: lambda: stack(None, 'anti', 'pyr', 4),
        11: lambda: stack(None, 'anti', 'pyr', 5), 12: lambda: stack('pyr', None, 'pyr', 3),
        13: lambda: stack('pyr', None, 'pyr', 5), 14: lambda: stack('pyr', 'prism', 'pyr', 3),
        15: lambda: stack('pyr', 'prism', 'pyr', 4), 16: lambda: stack('pyr', 'prism', 'pyr', 5),
        17: lambda: stack('pyr', 'anti', 'pyr', 4), 18: lambda: stack(None, 'prism', 'cup', 3),
        19: lambda: stack(None, 'prism', 'cup', 4), 20: lambda: stack(None, 'prism', 'cup', 5),
        21: lambda: stack(None, 'prism', 'rot', 5), 22: lambda: stack(None, 'anti', 'cup', 3),
        23: lambda: stack(None, 'anti', 'cup', 4), 24: lambda: stack(None, 'anti', 'cup', 5),
        25: lambda: stack(None, 'anti', 'rot', 5), 26: gyrobifastigium,
        27: lambda: stack('cup', None, 'cup', 3), 28: lambda: stack('cup', None, 'cup', 4),
        29: lambda: stack('cup', None, 'cup', 4, True), 30: lambda: stack('cup', None, 'cup', 5),
        31: lambda: stack('cup', None, 'cup', 5, True), 32: lambda: stack('cup', None, 'rot', 5),
        33: lambda: stack('cup', None, 'rot', 5, True), 34: lambda: stack('rot', None, 'rot', 5),
        35: lambda: stack('cup', 'prism', 'cup', 3), 36: lambda: stack('cup', 'prism', 'cup', 3, True),
        37: lambda: stack('cup', 'prism', 'cup', 4, True), 38: lambda: stack('cup', 'prism', 'cup', 5),
        39: lambda: stack('cup', 'prism', 'cup', 5, True), 40: lambda: stack('cup', 'prism', 'rot', 5),
        41: lambda: stack('cup', 'prism', 'rot', 5, True), 42: lambda: stack('rot', 'prism', 'rot', 5),
        43: lambda: stack('rot', 'prism', 'rot', 5, True), 44: lambda: stack('cup', 'anti', 'cup', 3),
        45: lambda: stack('cup', 'anti', 'cup', 4), 46: lambda: stack('cup', 'anti', 'cup', 5),
        47: lambda: stack('cup', 'anti', 'rot', 5), 48: lambda: stack('rot', 'anti', 'rot', 5),
        49: lambda: augmented_prism(3, [0]), 50: lambda: augmented_prism(3, [0, 1]),
        51: lambda: augmented_prism(3, [0, 1, 2]), 52: lambda: augmented_prism(5, [0]),
        53: lambda: augmented_prism(5, [0, 2]), 54: lambda: augmented_prism(6, [0]),
        55: lambda: augmented_prism(6, [0, 3]), 56: lambda: augmented_prism(6, [0, 2]),
        57: lambda: augmented_prism(6, [0, 2, 4]),
        58: lambda: augmented(dodecahedron, 5, 'one', 'pyr'), 59: lambda: augmented(dodecahedron, 5, 'para', 'pyr'),
        60: lambda: augmented(dodecahedron, 5, 'meta', 'pyr'), 61: lambda: augmented(dodecahedron, 5, 'tri', 'pyr'),
        62: lambda: icosahedron_removed('meta'), 63: lambda: icosahedron_removed('tri'),
        64: augmented_tridiminished_icosahedron,
        65: lambda: augmented(truncated_tetrahedron, 6, 'one', 'cup'),
        66: lambda: augmented(truncated_cube, 8, 'one', 'cup'), 67: lambda: augmented(truncated_cube, 8, 'para', 'cup'),
        68: lambda: augmented(truncated_dodecahedron, 10, 'one', 'cup'),
        69: lambda: augmented(truncated_dodecahedron, 10, 'para', 'cup'),
        70: lambda: augmented(truncated_dodecahedron, 10, 'meta', 'cup'),
        71: lambda: augmented(truncated_dodecahedron, 10, 'tri', 'cup'),
        72: lambda: rid_variant('a', ''), 73: lambda: rid_variant('ap', ''), 74: lambda: rid_variant('ab', ''),
        75: lambda: rid_variant('abc', ''), 76: lambda: rid_variant('', 'a'), 77: lambda: rid_variant('p', 'a'),
        78: lambda: rid_variant('b', 'a'), 79: lambda: rid_variant('bc', 'a'), 80: lambda: rid_variant('', 'ap'),
        81: lambda: rid_variant('', 'ab'), 82: lambda: rid_variant('c', 'ab'), 83: lambda: rid_variant('', 'abc'),
        84: snub_disphenoid, 85: snub_square_antiprism, 86: sphenocorona, 87: augmented_sphenocorona,
        88: sphenomegacorona, 89: hebesphenomegacorona, 90: disphenocingulum, 91: bilunabirotunda,
        92: triangular_hebesphenorotunda,
    }
    return scaled_to_unit_edge(dedupe(T[k]()))

def augmented_tridiminished_icosahedron():
    P = icosahedron_removed('tri')
    for f in faces_with(P, 3):
        Q = pyramid_on(P, f)
        try:
            F = faces_of(Q)
            check_solid(Q, F, 1e-6)
        except (AssertionError, ValueError):
            continue
        if sorted(len(g) for g in F).count(3) == 7:
            return Q
    raise AssertionError("J64")
