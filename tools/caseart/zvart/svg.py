"""Tiny helpers that write SVG elements as strings."""
import hashlib
import random


def Num(v):
    """Formats a coordinate compactly (two decimals at most)."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def Attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{Num(v) if isinstance(v, float) else v}"')
    return " ".join(out)


def El(tag, **kw):
    return f"<{tag} {Attrs(kw)}/>"


def Rect(x, y, w, h, **kw):
    return El("rect", x=float(x), y=float(y), width=float(w), height=float(h), **kw)


def Circle(cx, cy, r, **kw):
    return El("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)


def Ellipse(cx, cy, rx, ry, **kw):
    return El("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)


def Line(x1, y1, x2, y2, **kw):
    return El("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **kw)


def Poly(points, **kw):
    pts = " ".join(f"{Num(x)},{Num(y)}" for x, y in points)
    return El("polygon", points=pts, **kw)


def PolyLine(points, **kw):
    pts = " ".join(f"{Num(x)},{Num(y)}" for x, y in points)
    kw.setdefault("fill", "none")
    return El("polyline", points=pts, **kw)


def Path(d, **kw):
    return El("path", d=d, **kw)


def Group(children, **kw):
    a = Attrs(kw)
    return f"<g{(' ' + a) if a else ''}>" + "".join(children) + "</g>"


def Text(x, y, text, **kw):
    esc = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return f"<text {Attrs(dict(x=float(x), y=float(y), **kw))}>{esc}</text>"


def Document(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" '
            f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{"".join(defs)}</defs>{"".join(body)}</svg>')


def LinearGradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{Num(o)}" stop-color="{c}" stop-opacity="{Num(a)}"/>'
                for o, c, a in stops)
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{s}</linearGradient>')


def RadialGradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{Num(o)}" stop-color="{c}" stop-opacity="{Num(a)}"/>'
                for o, c, a in stops)
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def Rng(*key):
    """A random generator seeded by the key: same key, same picture, every build."""
    digest = hashlib.sha256("/".join(map(str, key)).encode()).digest()
    return random.Random(int.from_bytes(digest[:8], "big"))
