# Writes the vertex tables of the special polyhedra (Johnson solids and the
# further polyhedra) and the face tables of all 121 solids as C++ sources:
#   python3 make_polyhedron_tables.py <repository root>
# The Archimedean vertex tables come from ../archimedean/make_archimedean_tables.py
# (imported, its output dropped). Every solid is checked before it is written:
# Euler's formula, every edge in two faces, planar and outward faces, convexity,
# and the face counts by number of sides.
import contextlib, importlib.util, io, math, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from geom import *
import johnson as J

spec = importlib.util.spec_from_file_location("arch", os.path.join(HERE, "..", "archimedean", "make_archimedean_tables.py"))
A = importlib.util.module_from_spec(spec)
with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
    spec.loader.exec_module(A)
ARCH = {k: [tuple(p) for p in A.final[k]] for k in range(13)}

# --- placement by the rules of the Archimedean tables, for the antiprisms and the prism ---

def antiprism_points(m):
    h = J.antiprism_height(m)
    return J.ring(m, h / 2, 0) + J.ring(m, -h / 2, math.pi / m)

def hexagonal_prism_points():
    return J.ring(6, 0.5, 0) + J.ring(6, -0.5, 0)

A.solids['ap5'] = ("Pentagonal antiprism", lambda m: antiprism_points(5), 1.0, [3, 3, 3, 5], [])
A.solids['ap4'] = ("Square antiprism", lambda m: antiprism_points(4), 1.0, [3, 3, 3, 4], [])
A.solids['hp6'] = ("Hexagonal prism", lambda m: hexagonal_prism_points(), 1.0, [4, 4, 6], [])
A.counts.update({'ap5': 10, 'ap4': 8, 'hp6': 12})

def placed(key):
    return [tuple(p) for p in A.build(key, False)[0]]

# --- faces -------------------------------------------------------------------------------

def walk_faces(P, tol=1e-6):
    return faces_by_walk(P, neighbours(P, tol))

def sense_angle(V, S, N):
    n = unit(V)
    def w(P):
        d = sub(P, V)
        return sub(d, mul(n, dot(d, n)))
    ws, wn = w(S), w(N)
    return math.degrees(math.atan2(dot(n, cross(ws, wn)), dot(ws, wn))) % 360

def dual(P, faces):
    """The Catalan table of an Archimedean table: the poles of its faces in the
    order that starts with the faces at vertex 0 from the face of vertices 0, 1, 2
    and goes on vertex by vertex with each unplaced run in the positive sense."""
    at = [[f for f in range(len(faces)) if v in faces[f]] for v in range(len(P))]
    cent = [mean([P[k] for k in f]) for f in faces]
    order = []
    placed_set = set()
    for v in range(len(P)):
        around = at[v]
        if v == 0:
            start = next(f for f in around if {0, 1, 2} <= set(faces[f]))
        else:
            start = around[0]
        cyc = sorted(around, key=lambda f: sense_angle(P[v], cent[start], cent[f]) if f != start else -1)
        if v == 0:
            run = cyc
        else:
            if all(f in placed_set for f in cyc):
                continue
            k = next(i for i in range(len(cyc)) if cyc[i] in placed_set and cyc[(i + 1) % len(cyc)] not in placed_set)
            run = []
            i = k + 1
            while cyc[i % len(cyc)] not in placed_set:
                run.append(cyc[i % len(cyc)])
                i += 1
        for f in run:
            order.append(f)
            placed_set.add(f)
    assert len(order) == len(faces)
    poles = []
    for f in order:
        n = unit(face_normal(P, faces[f]))
        if dot(n, cent[f]) < 0:
            n = mul(n, -1)
        d = dot(n, P[faces[f][0]])
        poles.append(mul(n, 1 / d))
    # the faces of the dual: the faces about each vertex of P, in turn
    index = {f: k for k, f in enumerate(order)}
    dfaces = []
    for v in range(len(P)):
        around = at[v]
        cyc = sorted(around, key=lambda f: sense_angle(P[v], cent[around[0]], cent[f]) if f != around[0] else -1)
        dfaces.append([index[f] for f in cyc])
    return poles, dfaces

def normalised(P, decimals):
    c = mean(P)
    Q = [sub(p, c) for p in P]
    m = max(abs(x) for p in Q for x in p)
    return [tuple(round(x / m, decimals) + 0.0 for x in p) for p in Q]

def outward_faces(P, faces):
    """Each face listed counter-clockwise seen from outside."""
    c = mean(P)
    out = []
    for f in faces:
        n = face_normal(P, f)
        out.append(list(f) if dot(n, sub(mean([P[k] for k in f]), c)) > 0 else list(reversed(f)))
    return out

# --- the tables --------------------------------------------------------------------------

J1 = [(-0.5041253, 1.0, 0.097515), (0.96551893, 0.55147095, -0.16527405), (-0.215577, -0.22253064, -0.82561804),
      (-0.85773042, -0.44020563, 0.57808307), (0.61191379, -0.88873468, 0.31523752)]

# Face lists given with orientation flags as they stand (order and sense kept).
GIVEN = {
    ('A', 3): [([1, 2, 8, 5], True), ([3, 9, 10, 4], False), ([0, 3, 7, 2], True), ([5, 6, 10, 11], False),
               ([7, 9, 11, 8], True), ([1, 6, 4, 0], True), ([3, 9, 7], True), ([2, 7, 8], True), ([0, 1, 2], False),
               ([1, 5, 6], True), ([4, 6, 10], True), ([0, 3, 4], False), ([9, 10, 11], True), ([11, 5, 8], True)],
    ('J', 0): [([0, 1, 4, 3], True), ([0, 2, 1], True), ([0, 2, 3], False), ([3, 2, 4], False), ([4, 2, 1], False)],
    ('F', 13): [([2, 3, 7, 6], True), ([1, 5, 4, 0], True), ([0, 3, 2], True), ([0, 2, 1], True), ([1, 2, 6], True),
                ([1, 6, 5], True), ([5, 6, 7], True), ([5, 7, 4], True), ([3, 0, 4], True), ([7, 3, 4], True)],
}

def johnson_table(index):
    if index == 0:
        P = J1
        return P, outward_faces(P, walk_faces(P, 1e-4))
    k = index + 1 if index != 44 else 45   # entry 44 is the solid of its list text, J45
    P = J.johnson(k)
    F = walk_faces(P)
    P = [(x, z, -y) for x, y, z in P]      # the solid's axis upright
    # number from the top vertex, breadth first along the edges
    nb = neighbours(P)
    top = max(range(len(P)), key=lambda i: (round(P[i][1], 9), -i))
    num = [top]
    seen = {top}
    q = 0
    while q < len(num):
        for j in sorted(nb[num[q]], key=lambda j: (-round(P[j][1], 9), j)):
            if j not in seen:
                seen.add(j)
                num.append(j)
        q += 1
    inv = {old: new for new, old in enumerate(num)}
    R = normalised([P[i] for i in num], 8 if index <= 3 else 3)
    faces = [[inv[i] for i in f] for f in F]
    return R, outward_faces(R, faces)

def further_table(index):
    catalan = {0: 5, 1: 9, 2: 8, 3: 12, 6: 0, 7: 1, 8: 11, 9: 10, 10: 2, 11: 4, 12: 6, 14: 7, 15: 3}
    if index in catalan:
        a = catalan[index]
        P = list(ARCH[a])
        if a == 9:
            P[1], P[2] = P[2], P[1]     # the numbers before the exchange of 1 and 2
        poles, faces = dual(P, walk_faces(P, 1e-5))
    elif index == 5:
        P = placed('hp6')
        poles, faces = dual(P, walk_faces(P))
    else:
        P = placed('ap5' if index == 4 else 'ap4')
        R = [tuple(round(x, 3) + 0.0 for x in p) for p in P]
        return R, outward_faces(R, walk_faces(P))
    R = normalised(poles, 3)
    return R, outward_faces(R, faces)

def archimedean_table(index):
    P = ARCH[index]
    return P, outward_faces(P, walk_faces(P, 1e-5))

def with_given(key, faces):
    if key in GIVEN:
        return GIVEN[key]
    return [(f, False) for f in faces]

def check(P, faces, name):
    F = [list(reversed(f)) if cw else f for f, cw in faces]
    scale = max(norm(p) for p in P)
    check_solid(P, F, 0.03 * scale)
    for f, cw in faces:
        assert 3 <= len(f) <= 10 and len(set(f)) == len(f), name

# --- output --------------------------------------------------------------------------------

def num(x):
    s = ('%.8f' % x).rstrip('0')
    return s + '0' if s.endswith('.') else s

def wrapped_array(declaration, items):
    """A C++ array definition with its items wrapped at 116 columns."""
    lines = [declaration + " = {"]
    row = "   "
    for item in items:
        if len(row) + len(item) > 116:
            lines.append(row)
            row = "   "
        row += item
    lines.append(row)
    lines.append("};")
    return lines

def vertex_array(name, P):
    return wrapped_array("constexpr ArchimedeanVertex %s[%d]" % (name, len(P)),
                         [" {%s, %s, %s}," % tuple(num(x) for x in p) for p in P])

def face_array(name, faces):
    return wrapped_array("constexpr TPolyhedronFace %s[%d]" % (name, len(faces)),
                         [" {%d, %s, {%s}}," % (len(f), "true" if cw else "false", ", ".join(str(i) for i in f))
                          for f, cw in faces])

def main(root):
    johnson = [johnson_table(i) for i in range(92)]
    further = [further_table(i) for i in range(16)]
    arch = [archimedean_table(i) for i in range(13)]
    lists = {'A': arch, 'J': johnson, 'F': further}
    faces = {}
    for key, tables in lists.items():
        for i, (P, F) in enumerate(tables):
            faces[(key, i)] = with_given((key, i), F)
            check(P, faces[(key, i)], (key, i))
    # vertex tables
    out = ["// The vertex tables of the Johnson solids and the further polyhedra",
           "// (tools/polyhedra/make_polyhedron_tables.py writes this file).",
           '#include "view3d/solids/JohnsonCatalanTables.h"', "", "namespace kv {", "", "namespace {", ""]
    for i, (P, _) in enumerate(johnson):
        out += vertex_array("kJohnson%d" % i, P) + [""]
    for i, (P, _) in enumerate(further):
        out += vertex_array("kFurther%d" % i, P) + [""]
    out += ["constexpr std::span<const ArchimedeanVertex> kJohnson[kJohnsonSolidCount] = {"]
    out += ["    kJohnson%d," % i for i in range(92)] + ["};", ""]
    out += ["constexpr std::span<const ArchimedeanVertex> kFurther[kFurtherPolyhedronCount] = {"]
    out += ["    kFurther%d," % i for i in range(16)] + ["};", "", "}  // namespace", ""]
    out += ["std::span<const ArchimedeanVertex> JohnsonVertices(std::size_t k) {",
            "    return k < kJohnsonSolidCount ? kJohnson[k] : std::span<const ArchimedeanVertex>{};", "}", "",
            "std::span<const ArchimedeanVertex> FurtherPolyhedronVertices(std::size_t k) {",
            "    return k < kFurtherPolyhedronCount ? kFurther[k] : std::span<const ArchimedeanVertex>{};", "}", "",
            "}  // namespace kv", ""]
    open(os.path.join(root, "src/view3d/solids/JohnsonCatalanTables.cpp"), "w").write("\n".join(out))
    # face tables
    out = ["// The face lists of the Archimedean solids, the Johnson solids and the further",
           "// polyhedra (tools/polyhedra/make_polyhedron_tables.py writes this file).",
           '#include "view3d/solids/PolyhedronFaceTables.h"', "", "namespace kv {", "", "namespace {", ""]
    names = {'A': 'kArchimedeanFaces', 'J': 'kJohnsonFaces', 'F': 'kFurtherFaces'}
    for key in 'AJF':
        for i in range(len(lists[key])):
            out += face_array("%s%d" % (names[key], i), faces[(key, i)]) + [""]
    for key, count in (('A', 'kArchimedeanSolidCount'), ('J', 'kJohnsonSolidCount'), ('F', 'kFurtherPolyhedronCount')):
        out += ["constexpr std::span<const TPolyhedronFace> %s[%s] = {" % (names[key], count)]
        out += ["    %s%d," % (names[key], i) for i in range(len(lists[key]))] + ["};", ""]
    out += ["}  // namespace", "",
            "std::span<const TPolyhedronFace> PolyhedronFaces(PolyhedronList list, std::size_t index) {",
            "    switch (list) {",
            "    case PolyhedronList::Archimedean:",
            "        return index < kArchimedeanSolidCount ? kArchimedeanFaces[index] : std::span<const TPolyhedronFace>{};",
            "    case PolyhedronList::Johnson:",
            "        return index < kJohnsonSolidCount ? kJohnsonFaces[index] : std::span<const TPolyhedronFace>{};",
            "    case PolyhedronList::Further:",
            "        return index < kFurtherPolyhedronCount ? kFurtherFaces[index] : std::span<const TPolyhedronFace>{};",
            "    }", "    return {};", "}", "", "}  // namespace kv", ""]
    open(os.path.join(root, "src/view3d/solids/PolyhedronFaceTables.cpp"), "w").write("\n".join(out))
    total = sum(len(f) for f in faces.values())
    print("faces written:", total, file=sys.stderr)

if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", ".."))
