# Writes the vertex tables of the 13 Archimedean solids (the body of
# src/view3d/solids/ArchimedeanTables.cpp) to stdout: each solid from its
# classical coordinates, scaled to its circumradius, turned so that vertex 0 is
# the top vertex and vertex 1 lies in the half-plane x = 0, z > 0 with the faces
# at vertex 0 in the order of the vertex configuration, then numbered neighbour
# by neighbour; the placement is checked against known vertices 1, 2 (and 9).
# Run: python3 make_archimedean_tables.py > tables.inc
import itertools, math

class Vec(tuple):
    def __new__(c,it): return tuple.__new__(c,[float(x) for x in it])
    def __add__(a,b): return Vec(x+y for x,y in zip(a,b))
    def __sub__(a,b): return Vec(x-y for x,y in zip(a,b))
    def __mul__(a,k): return Vec(x*k for x in a)
    __rmul__=__mul__
    def __truediv__(a,k): return Vec(x/k for x in a)
class _np:
    @staticmethod
    def array(p,dtype=None): return Vec(p)
    @staticmethod
    def dot(a,b): return sum(x*y for x,y in zip(a,b))
    @staticmethod
    def cross(a,b): return Vec((a[1]*b[2]-a[2]*b[1],a[2]*b[0]-a[0]*b[2],a[0]*b[1]-a[1]*b[0]))
    class linalg:
        @staticmethod
        def norm(a): return math.sqrt(sum(x*x for x in a))
    @staticmethod
    def mean(P,axis=0):
        n=len(P); return Vec(sum(p[i] for p in P)/n for i in range(3))
np=_np
phi=(1+5**0.5)/2
def perms_all(v):
    return set(itertools.permutations(v))
def even_perms(v):
    a,b,c=v
    return {(a,b,c),(b,c,a),(c,a,b)}
def odd_perms(v):
    a,b,c=v
    return {(b,a,c),(a,c,b),(c,b,a)}
def signs(v, cond=None):
    out=set()
    for s in itertools.product([1,-1],repeat=3):
        w=tuple(s[i]*v[i] for i in range(3))
        if cond and not cond(s,v): continue
        out.add(w)
    return out
def allsign(pts): 
    out=set()
    for p in pts:
        for s in itertools.product([1,-1],repeat=3):
            out.add(tuple(s[i]*p[i] if p[i]!=0 else 0.0 for i in range(3)))
    return out
def evenall(base):
    out=set()
    for b in base:
        for p in even_perms(b): out|=allsign([p])
    return out
def allall(base):
    out=set()
    for b in base:
        for p in perms_all(b): out|=allsign([p])
    return out
def snub_cube():
    t=1.8392867552141612
    out=set()
    for s in itertools.product([1,-1],repeat=3):
        plus=sum(1 for x in s if x>0)
        base=(s[0]*1,s[1]/t,s[2]*t)
        if plus%2==1:
            out|=even_perms(base)
        else:
            out|=odd_perms(base)
    return out
def snub_dodeca(mirror=False):
    # coordinates: even permutations with an even number of plus signs
    # xi real root of xi^3 - 2 xi = phi
    xi=1.7155614996973678
    for _ in range(50): xi-= (xi**3-2*xi-phi)/(3*xi*xi-2)
    a=xi-1/xi; b=xi*phi+phi*phi+phi/xi
    base=[(2*a,2,2*b),(a+b/phi+phi,-a*phi+b+1/phi,a/phi+b*phi-1),(-a/phi+b*phi+1,-a+b/phi-phi,a*phi+b-1/phi),(-a/phi+b*phi-1,a-b/phi-phi,a*phi+b+1/phi),(a+b/phi-phi,a*phi-b+1/phi,a/phi+b*phi+1)]
    out=set()
    for v in base:
        for p in even_perms(v):
            for s in itertools.product([1,-1],repeat=3):
                if sum(1 for x in s if x>0)%2==0:
                    w=tuple(s[i]*p[i] for i in range(3))
                    if mirror: w=(-w[0],w[1],w[2])
                    out.add(w)
    return out
r2=2**0.5
solids={
 0:("Snub Cube",lambda m: snub_cube() if not m else {(-x,y,z) for x,y,z in snub_cube()},0.700284,[3,3,3,3,4],[]),
 1:("Snub Dodecahedron",lambda m: snub_dodeca(m),0.6682195,[3,3,3,3,5],[]),
 2:("Truncated Cube",lambda m: allall([(r2-1,1,1)]),0.6773065,[8,8,3],[2,10]),
 3:("Cuboctahedron",lambda m: allall([(1,1,0)]),0.750555,[3,4,3,4],[1,2]),
 4:("Truncated Tetrahedron",lambda m: {p for p in allall([(3,1,1)]) if sum(1 for x in p if x<0)%2==0},0.718601,[6,6,3],[2]),
 5:("Rhombicuboctahedron",lambda m: allall([(1,1,1+r2)]),0.695968,[4,3,4,4],[1,3]),
 6:("Truncated Octahedron",lambda m: allall([(0,1,2)]),0.6851585,[6,6,4],[1,2,9]),
 7:("Icosidodecahedron",lambda m: allall([(0,0,phi)])|evenall([(0.5,phi/2,phi*phi/2)]),0.683449,[3,5,3,5],[1,2,3,4,13,16]),
 8:("Truncated Cuboctahedron",lambda m: allall([(1,1+r2,1+2*r2)]),0.665678,[4,6,8],[1,3,9,10,12,26,28]),
 9:("Rhombicosidodecahedron",lambda m: evenall([(1,1,phi**3),(phi**2,phi,2*phi),(2+phi,0,phi**2)]),0.6669325,[4,3,4,5],[1,3,4,17]),
 10:("Truncated Dodecahedron",lambda m: evenall([(0,1/phi,2+phi),(1/phi,phi,2*phi),(phi,2,phi+1)]),0.659412,[10,10,3],[2,10,11,27,28,44]),
 11:("Truncated Icosahedron",lambda m: evenall([(0,1,3*phi),(1,2+phi,2*phi),(phi,2,phi**3)]),0.66365,[6,6,5],[1,2,3,10,16,28]),
 12:("Truncated Icosidodecahedron",lambda m: evenall([(1/phi,1/phi,3+phi),(2/phi,phi,1+2*phi),(1/phi,phi**2,-1+3*phi),(2*phi-1,2,2+phi),(phi,3,2*phi)]),0.655694,[4,6,10],[1,3,9,10,12,15,26,27,30,33,48,57,72,75,78,98,100]),
}
counts={0:24,1:60,2:24,3:12,4:12,5:24,6:24,7:30,8:48,9:60,10:60,11:60,12:120}
table2={0:((0.0,0.50636235,0.4837339),(0.4390802,0.50636235,0.20299565)),1:((0.0,0.5963321,0.30150705),(0.26587665,0.5963321,0.1421836)),2:((0.0,0.57028075,0.36540985),(0.19038045,0.57028075,-0.31189665)),3:((0.0,0.3752775,0.65),(0.61282585,0.3752775,0.21666645)),4:((0.0,0.4572919,0.55432195),(0.30641325,0.4572919,-0.46193485)),5:((0.0,0.51816375,0.46462845),(0.45961955,0.51816375,-0.0680433)),6:((0.0,0.5481281,0.4110964),(0.30641325,0.5481281,-0.27406405)),7:((0.0,0.55292315,0.4017221),(0.3593109,0.55292315,0.17965545)),8:((0.0,0.60371025,0.28046135),(0.2801266,0.60371025,-0.01369089)),9:((0.2906891,0.6000553,-0.01536587),(0.0,0.6000553,0.2910947)),10:((0.0,0.622012335,0.218899595),(0.111033,0.622012335,-0.18864495)),11:((0.0,0.6096116,0.2623062),(0.21666645,0.6096116,-0.1478516)),12:((0.0,0.6330181,0.1709448),(0.17091815,0.6330181,-0.00300786))}
v9={0:(0.6778005,0.04424492,0.1703715),1:(0.48726795,0.3967821,0.2272712)}

def dedupe(pts):
    out=[]
    for p in pts:
        if all(np.linalg.norm(np.array(p)-q)>1e-9 for q in out): out.append(np.array(p,dtype=float))
    return out
def angle(V,S,N):
    n=V/np.linalg.norm(V)
    def w(P):
        d=P-V; return d-np.dot(d,n)*n
    ws,wn=w(S),w(N)
    a=math.degrees(math.atan2(np.dot(n,np.cross(ws,wn)),np.dot(ws,wn)))
    if a<0: a+=360
    if a>=360-1e-9: a=0.0 if abs(a-360)<1e-9 else a
    return a
def face_size(P,v,a,b):
    nrm=np.cross(P[a]-P[v],P[b]-P[v]); nrm=nrm/np.linalg.norm(nrm)
    d=np.dot(nrm,P[v])
    side=[np.dot(nrm,p)-d for p in P]
    if max(side)>1e-7 and min(side)< -1e-7: return None
    return sum(1 for s in side if abs(s)<1e-7)
def build(idx,mirror):
    name,gen,R,seq,neg=solids[idx]
    P=dedupe(gen(mirror))
    assert len(P)==counts[idx],(name,len(P))
    c=np.mean(P,axis=0); P=[p-c for p in P]
    rad=np.linalg.norm(P[0]); P=[p/rad*R for p in P]
    # edges
    D=[[np.linalg.norm(p-q) for q in P] for p in P]
    emin=min(D[i][j] for i in range(len(P)) for j in range(len(P)) if i!=j)
    nb=[[j for j in range(len(P)) if j!=i and abs(D[i][j]-emin)<1e-6] for i in range(len(P))]
    results=[]
    v=0
    for n1 in nb[v]:
        # rotation: v -> +y, n1 -> x=0,z>0
        y=P[v]/np.linalg.norm(P[v])
        t=P[n1]-np.dot(P[n1],y)*y; z=t/np.linalg.norm(t); x=np.cross(y,z)
        # we want right-handed basis mapping: new coords (x·p, y·p, z·p); check handedness: x = y cross z gives ex,ey,ez right-handed
        M=(x,y,z)
        for refl in (False,True):
            Q=[Vec((np.dot(x,p),np.dot(y,p),np.dot(z,p))) for p in P]
            if refl: Q=[Vec((-q[0],q[1],q[2])) for q in Q]
            if idx in (0,1) and refl: continue
            # neighbours of 0 in positive sense from n1
            order=sorted(nb[v],key=lambda k: angle(Q[v],Q[n1],Q[k]))
            fs=[face_size(Q,v,order[i],order[(i+1)%len(order)]) for i in range(len(order))]
            if fs!=seq: continue
            num={v:0}
            for k in order:
                num[k]=len(num)
            inv={0:v}
            for k,n in num.items(): inv[n]=k
            cur=1
            while cur<len(num):
                V=inv[cur]
                nbs=nb[V]
                start=min(nbs,key=lambda k: num.get(k,10**9))
                sense=-1 if cur in neg else 1
                ordn=sorted(nbs,key=lambda k: (sense*angle(Q[V],Q[start],Q[k]))%360 if k!=start else -1)
                for k in ordn:
                    if k not in num:
                        num[k]=len(num); inv[num[k]]=k
                cur+=1
            assert len(num)==len(Q)
            T=[Q[inv[i]] for i in range(len(Q))]
            if idx==9: T[1],T[2]=T[2],T[1]
            results.append(T)
    return results
import sys
final={}
for idx in range(13):
    cands=[]
    for m in ((False,True) if idx in (0,1) else (False,)):
        cands+=build(idx,m)
    good=[]
    for T in cands:
        ok=all(np.linalg.norm(T[k+1]-np.array(table2[idx][k]))<1e-4 for k in range(2))
        if idx in v9: ok=ok and np.linalg.norm(T[9]-np.array(v9[idx]))<1e-4
        if ok: good.append(T)
    distinct=[]
    for T in good:
        if all(max(np.linalg.norm(a-b) for a,b in zip(T,U))>1e-6 for U in distinct): distinct.append(T)
    print(idx,solids[idx][0],len(cands),len(good),len(distinct),file=sys.stderr)
    final[idx]=distinct[0] if distinct else None

# --- C++ tables ---
names=["SnubCube","SnubDodecahedron","TruncatedCube","Cuboctahedron","TruncatedTetrahedron","Rhombicuboctahedron","TruncatedOctahedron","Icosidodecahedron","TruncatedCuboctahedron","Rhombicosidodecahedron","TruncatedDodecahedron","TruncatedIcosahedron","TruncatedIcosidodecahedron"]
out=[]
for idx in range(13):
    T=final[idx]
    out.append("constexpr ArchimedeanVertex k%s[%d] = {"%(names[idx],len(T)))
    for p in T:
        c=[0.0 if abs(x)<5e-11 else x for x in p]
        out.append("    {%.10f, %.10f, %.10f},"%tuple(c))
    out.append("};")
    out.append("")
print("\n".join(out))
