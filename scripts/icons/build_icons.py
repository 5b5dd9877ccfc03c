#!/usr/bin/env python3
"""Rebuild the icon atlas in data/icons/ from the Game Icons set.

Run by hand, never by the build. Needs the npm package @iconify-json/game-icons
in a scratch folder, rsvg-convert to draw, and pngquant and optipng to shrink the
result to a palette image (Debian: librsvg2-bin pngquant optipng):

    mkdir -p /tmp/gi && npm install --prefix /tmp/gi @iconify-json/game-icons
    scripts/icons/build_icons.py --package /tmp/gi/node_modules/@iconify-json/game-icons

Writes icons.png (64 x 64 cells, 20 per row, row-major by image index, dark
glyphs on a transparent background), icons.json (entry i names icon i and what
it stands for) and ATTRIBUTION.md. With --preview FILE it also draws a labelled
sheet for checking the choices by eye.
"""
import argparse
import html
import json
import pathlib
import subprocess
import sys
import tempfile

from icon_table import GENERAL, SCHOOLS, SPELL_BASE, SPELLS

CELL = 64
COLUMNS = 20
GLYPH_COLOUR = "#262630"
REPO = pathlib.Path(__file__).resolve().parents[2]


def layout():
    """The icon list in image index order, as (game-icons name, stands for)."""
    if len(GENERAL) != SPELL_BASE:
        sys.exit(f"{len(GENERAL)} general icons: the spell icons start at {SPELL_BASE}, "
                 "so the general list must fill every place before them")
    icons = list(GENERAL)
    spells = iter(SPELLS)
    last_school = max(SCHOOLS)
    for index in range(SPELL_BASE, last_school + 1):
        if index in SCHOOLS:
            icons.append(SCHOOLS[index])
        else:
            try:
                icons.append(next(spells))
            except StopIteration:
                sys.exit(f"not enough spell icons to fill index {index}")
    icons.extend(spells)
    names = [name for name, _ in icons]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        sys.exit("icons listed twice (give one entry both meanings): " + ", ".join(duplicates))
    return icons


def load_bodies(package):
    data = json.loads((package / "icons.json").read_text())
    bodies = {}
    for name, icon in data["icons"].items():
        bodies[name] = (icon["body"], icon.get("width", data.get("width", 512)),
                        icon.get("height", data.get("height", 512)))
    for alias, target in data.get("aliases", {}).items():
        if target.get("parent") in data["icons"]:
            bodies.setdefault(alias, bodies[target["parent"]])
    return bodies


def glyph(icon, x, y):
    """One icon drawn in a cell at (x, y) in the glyph colour."""
    body, width, height = icon
    return (f'<svg x="{x}" y="{y}" width="{CELL}" height="{CELL}" viewBox="0 0 {width} {height}" '
            f'color="{GLYPH_COLOUR}" fill="{GLYPH_COLOUR}">{body}</svg>')


def atlas_svg(icons, bodies):
    rows = (len(icons) + COLUMNS - 1) // COLUMNS
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * CELL}" '
             f'height="{rows * CELL}">']
    for index, (name, _) in enumerate(icons):
        parts.append(glyph(bodies[name], (index % COLUMNS) * CELL, (index // COLUMNS) * CELL))
    parts.append("</svg>")
    return "\n".join(parts)


def preview_svg(icons, bodies, first):
    columns, width, height = 10, 150, 100
    rows = (len(icons) + columns - 1) // columns
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * width}" '
             f'height="{rows * height}"><rect width="100%" height="100%" fill="white"/>']
    for index, (name, meaning) in enumerate(icons):
        x, y = (index % columns) * width, (index // columns) * height
        parts.append(glyph(bodies[name], x + 43, y + 2))
        label = html.escape(f"{first + index} {meaning.split(';')[0]}"[:28])
        parts.append(f'<text x="{x + width / 2}" y="{y + 80}" font-size="10" '
                     f'font-family="DejaVu Sans" text-anchor="middle">{label}</text>')
        parts.append(f'<text x="{x + width / 2}" y="{y + 93}" font-size="9" fill="#777" '
                     f'font-family="DejaVu Sans" text-anchor="middle">{html.escape(name[:28])}</text>')
    parts.append("</svg>")
    return "\n".join(parts)


def render(svg, png, shrink=False):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
        path = f.name
    try:
        subprocess.run(["rsvg-convert", "--format=png", "-o", str(png), path], check=True)
    finally:
        pathlib.Path(path).unlink()
    if shrink:
        # One colour at 256 levels of coverage fits a palette without visible loss.
        subprocess.run(["pngquant", "--quality=90-100", "--speed=1", "--strip", "--force",
                        "--output", str(png), str(png)], check=True)
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", str(png)], check=True)


def attribution(package, count):
    info = json.loads((package / "info.json").read_text())
    version = json.loads((package / "package.json").read_text()).get("version", "?")
    return f"""# Icons

`icons.png` holds {count} icons of the Game Icons set ({info["name"]}, https://game-icons.net),
taken from the npm package `@iconify-json/game-icons` version {version}, recoloured and
arranged into one atlas of 64 x 64 pixel cells. `icons.json` names each icon by its Game Icons
name. The icons are licensed under the Creative Commons Attribution 3.0 Unported licence
(`LICENSE` beside this file, https://creativecommons.org/licenses/by/3.0/).

The Game Icons set is the work of Lorc, Delapouite and the other contributors of
game-icons.net: John Colburn, Felbrigg, John Redman, Carl Olsen, Sbed, PriorBlue, Willdabeast,
Viscious Speed, Lord Berandas, Irongamer, HeavenlyDog, Lucas, Faithtoken, Skoll, Andy Meneely,
Cathelineau, Kier Heyl, Aussiesim, Sparker, Zeromancer, Rihlsul, Quoting, Guard13007,
DarkZaitzev, SpencerDub, GeorgeSalen, Pepijn Poolman, Caro Asercion and others. The author of
each icon is named on its page at https://game-icons.net.

Changes made here: each icon is drawn in one dark colour on a transparent background at 64 x
64 pixels and placed in the atlas; the drawings themselves are unchanged.

Rebuild with `scripts/icons/build_icons.py` (see the script for how).
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--package", type=pathlib.Path, required=True,
                        help="folder of the npm package @iconify-json/game-icons")
    parser.add_argument("--out", type=pathlib.Path, default=REPO / "data" / "icons")
    parser.add_argument("--preview", type=pathlib.Path,
                        help="also write labelled sheets of 100 icons each, PREVIEW-0.png, ...")
    args = parser.parse_args()

    bodies = load_bodies(args.package)
    icons = layout()
    missing = [name for name, _ in icons if name not in bodies]
    if missing:
        sys.exit("not in the icon set: " + ", ".join(missing))

    args.out.mkdir(parents=True, exist_ok=True)
    render(atlas_svg(icons, bodies), args.out / "icons.png", shrink=True)
    entries = [{"name": name, "for": meaning} for name, meaning in icons]
    (args.out / "icons.json").write_text(
        "[\n" + ",\n".join("  " + json.dumps(e, ensure_ascii=False) for e in entries) + "\n]\n")
    (args.out / "ATTRIBUTION.md").write_text(attribution(args.package, len(icons)))
    if args.preview:
        for first in range(0, len(icons), 100):
            render(preview_svg(icons[first:first + 100], bodies, first),
                   args.preview.with_name(f"{args.preview.name}-{first // 100}.png"))
    print(f"{len(icons)} icons written to {args.out}")


if __name__ == "__main__":
    main()
