"""Small helpers shared by the SRD conversion scripts: HTML to plain text, the
campaign file's code page, prices and weights as the SRD tables write them, and a
JSON writer that keeps the campaign files readable in review."""
import html
import html.parser
import json
import re

# Characters the SRD text uses that Windows-1252 lacks.
REPLACEMENTS = {
    "\u2212": "-", "\u2010": "-", "\u2011": "-", "\u2264": "<=", "\u2265": ">=",
    "\u00a0": " ", "\u2009": " ", "\u200b": "", "\u2192": "->", "\u2190": "<-",
    "\u221e": "infinity", "\u2248": "~", "\u2032": "'", "\u2033": '"',
}


def cp1252(text):
    """The text with every character the campaign file cannot store replaced."""
    out = []
    for ch in text:
        ch = REPLACEMENTS.get(ch, ch)
        try:
            ch.encode("cp1252")
        except UnicodeEncodeError:
            raise ValueError(f"no Windows-1252 form for {ch!r} in {text[:60]!r}")
        out.append(ch)
    return "".join(out)


class _TextMaker(html.parser.HTMLParser):
    BLOCKS = {"p", "div", "br", "h1", "h2", "h3", "h4", "h5", "h6", "li", "tr", "table", "ul", "ol"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lines = [""]
        self.cells = None

    def newline(self):
        if self.lines[-1].strip():
            self.lines.append("")

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.newline()
            self.cells = []
        elif tag in ("td", "th") and self.cells is not None:
            self.cells.append("")
        elif tag in self.BLOCKS:
            self.newline()
        if tag == "li":
            self.lines[-1] += "- "

    def handle_endtag(self, tag):
        if tag == "tr" and self.cells is not None:
            cells = [" ".join(c.split()) for c in self.cells]
            self.lines[-1] = " | ".join(c for c in cells if c)
            self.cells = None
            self.newline()
        elif tag in self.BLOCKS:
            self.newline()

    def handle_startendtag(self, tag, attrs):
        if tag in self.BLOCKS:
            self.newline()

    def handle_data(self, data):
        if self.cells is not None and self.cells:
            self.cells[-1] += data
        else:
            self.lines[-1] += data


def html_to_text(markup):
    """Plain text of an SRD HTML fragment: one line per paragraph or table row."""
    if not markup:
        return ""
    maker = _TextMaker()
    maker.feed(markup)
    maker.close()
    lines = [" ".join(line.split()) for line in maker.lines]
    return cp1252("\n".join(line for line in lines if line))


def plain(text):
    """A one-line SRD field, entities decoded and spaces folded."""
    return cp1252(" ".join(html.unescape(text or "").split()))


COIN_KEYS = {"pp": "Platinum", "gp": "Gold", "sp": "Silver", "cp": "Copper"}


def price(text):
    """'1,500 gp' -> {"Gold": 1500}; a dash or an empty cost is free."""
    text = (text or "").replace(",", "").strip()
    m = re.fullmatch(r"\+?(\d+)\s*(pp|gp|sp|cp)\.?", text)
    if not m:
        if text in ("", "-", "\u2014", "\u2013", "special"):
            return {}
        raise ValueError(f"unreadable cost {text!r}")
    return {COIN_KEYS[m.group(2)]: int(m.group(1))}


def gold(amount):
    """A whole number of gold pieces as a price."""
    return {"Gold": amount} if amount else {}


def weight(text):
    """'1-1/2 lb.' -> 2: the model keeps whole pounds, halves go to the even neighbour."""
    text = (text or "").replace(",", "").strip()
    if text in ("", "-", "\u2014", "\u2013", "special"):
        return 0
    m = re.fullmatch(r"\+?(?:(\d+)-)?(\d+)(?:/(\d+))?\s*lbs?\.?", text)
    if not m:
        raise ValueError(f"unreadable weight {text!r}")
    whole = int(m.group(1) or 0)
    if m.group(3):
        value = whole + int(m.group(2)) / int(m.group(3))
    else:
        value = whole + int(m.group(2))
    return round(value)


def _inline(value):
    return json.dumps(value, ensure_ascii=False)


def _dump(value, indent):
    """Objects and arrays on one line when short, otherwise one member per line."""
    one_line = _inline(value)
    if not isinstance(value, (dict, list)) or len(one_line) + indent <= 100:
        return one_line
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        members = [f"{pad}{_inline(k)}: {_dump(v, indent + 2)}" for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + " " * indent + "}"
    members = [pad + _dump(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(members) + "\n" + " " * indent + "]"


def write_list(path, entries):
    """A list file: an array with one entry object per block, keys in the given order."""
    blocks = []
    for entry in entries:
        members = [f"    {_inline(k)}: {_dump(v, 4)}" for k, v in entry.items()]
        blocks.append("  {\n" + ",\n".join(members) + "\n  }")
    path.write_text("[\n" + ",\n".join(blocks) + "\n]\n", encoding="utf-8")
