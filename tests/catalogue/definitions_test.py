#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds every unit row's factor to its definition.

The definitions live in catalogue/definitions/*.txt, one line per row of
catalogue/unit_rows.cpp:

    ID KEY = EXPRESSION    # the row's factor, in its category's base unit
    ID KEY kept            # no single definition: the row's own value stands
    ID KEY scale           # a temperature scale's code, not a size

and `let NAME = EXPRESSION` lines naming a value for the lines after it
(constants.txt is read first, and its names hold in every file). An
expression has decimal numbers, + - * / ( ), ^ with an integer exponent,
a product written as juxtaposition ("12 inch", "1/2 cup" is half a cup),
the names of earlier lets and the keys of the rows of the same category
(a key stands for that row's definition, or for a kept row's factor).
A name may hold "." and "-", so a minus between names needs spaces.

Each expression is evaluated in exact rational arithmetic (pi to 60 digits),
rounded once to the 64-bit significand of the program's extended real, and
must be what the row's factor text rounds to. A row whose factor differs,
a row with no definition line, a line for no row, a key that is not the
row's and a name that does not resolve all fail.

    definitions_test.py SOURCE_DIR            check
    definitions_test.py SOURCE_DIR --suggest  also print the factor text each
                                              failing row should carry
    definitions_test.py SOURCE_DIR --fix      write those texts into the rows
                                              (then fix the group comments by hand)
    definitions_test.py SOURCE_DIR --category N [--category M ...]
                                              only the rows of those categories
"""
import re
import sys
from fractions import Fraction
from pathlib import Path

SIGNIFICAND_BITS = 64
PI = Fraction("3.14159265358979323846264338327950288419716939937510582097494")


def read_rows(source):
    text = (source / "catalogue" / "unit_rows.cpp").read_text(encoding="utf-8")
    rows = {}
    for line in re.findall(r'^\s*"([^"]*)",', text, re.M):
        fields = line.split(";")
        rows[int(fields[0])] = {"key": fields[1], "name": fields[2],
                                "category": int(fields[4]), "factor": fields[6]}
    return rows


class Expression:
    TOKEN = re.compile(r"\s*(?:(\d+(?:\.\d*)?(?:[eE][+-]?\d+)?)"
                       r"|([A-Za-z_][A-Za-z0-9_.']*(?:-[A-Za-z0-9_.']+)*)"
                       r"|(\*\*|[-+*/^()]))")

    def __init__(self, text, lookup):
        self.tokens = []
        pos = 0
        text = text.strip()
        while pos < len(text):
            m = self.TOKEN.match(text, pos)
            if not m or m.end() == pos:
                raise ValueError(f"cannot read {text[pos:]!r}")
            number, name, op = m.groups()
            self.tokens.append(("n", Fraction(number)) if number else
                               ("v", name) if name else ("o", "^" if op == "**" else op))
            pos = m.end()
        self.lookup = lookup
        self.at = 0

    def value(self):
        v = self.sum()
        if self.at != len(self.tokens):
            raise ValueError(f"unexpected {self.tokens[self.at][1]!r}")
        return v

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else (None, None)

    def take(self, op):
        if self.peek() == ("o", op):
            self.at += 1
            return True
        return False

    def sum(self):
        v = self.product()
        while True:
            if self.take("+"):
                v += self.product()
            elif self.take("-"):
                v -= self.product()
            else:
                return v

    def product(self):
        v = self.unary()
        while True:
            if self.take("*"):
                v *= self.unary()
            elif self.take("/"):
                v /= self.unary()
            elif self.peek()[0] in ("n", "v") or self.peek() == ("o", "("):
                v *= self.unary()  # "12 inch", "231 inch^3"
            else:
                return v

    def unary(self):
        if self.take("-"):
            return -self.unary()
        return self.power()

    def power(self):
        base = self.atom()
        if self.take("^"):
            exponent = self.unary()
            if exponent.denominator != 1:
                raise ValueError("an exponent must be an integer")
            return base ** int(exponent)
        return base

    def atom(self):
        kind, v = self.peek()
        self.at += 1
        if kind == "n":
            return v
        if kind == "v":
            return self.lookup(v)
        if (kind, v) == ("o", "("):
            inner = self.sum()
            if not self.take(")"):
                raise ValueError("a ( without its )")
            return inner
        raise ValueError(f"unexpected {v!r}" if v else "the expression ends too soon")


def rounded(x):
    """x rounded once to nearest even, with a 64-bit significand: (m, e), x ~ m * 2^e."""
    if x == 0:
        return (0, 0)
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length() - SIGNIFICAND_BITS
    while True:
        scaled = x / Fraction(2) ** e
        if scaled >= 2 ** SIGNIFICAND_BITS:
            e += 1
        elif scaled < 2 ** (SIGNIFICAND_BITS - 1):
            e -= 1
        else:
            break
    m, rest = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * rest
    if twice > scaled.denominator or (twice == scaled.denominator and m % 2 == 1):
        m += 1
    if m == 2 ** SIGNIFICAND_BITS:
        m, e = m // 2, e + 1
    return (sign * m, e)


def decimal_text(x, digits):
    """x to `digits` significant digits, ties to even, in the rows' plain notation."""
    if x == 0:
        return "0"
    sign = "-" if x < 0 else ""
    x = abs(x)
    exponent = len(str(x.numerator)) - len(str(x.denominator))
    while x >= Fraction(10) ** (exponent + 1):
        exponent += 1
    while x < Fraction(10) ** exponent:
        exponent -= 1
    scale = digits - 1 - exponent
    scaled = x * Fraction(10) ** scale
    m, rest = divmod(scaled.numerator, scaled.denominator)
    if 2 * rest > scaled.denominator or (2 * rest == scaled.denominator and m % 2):
        m += 1
    text = str(m)
    if -7 <= exponent <= 20:
        if scale > 0:
            text = text.rjust(scale + 1, "0")
            text = text[:-scale] + "." + text[-scale:]
            text = text.rstrip("0").rstrip(".")
        else:
            text += "0" * (-scale)
        return sign + text
    mantissa = (text[0] + "." + text[1:]).rstrip("0").rstrip(".")
    return f"{sign}{mantissa}e{exponent + len(text) - digits}"


def suggestion(exact):
    """The factor text a row should carry: the exact decimal when it is short, else 21 digits."""
    d = exact.denominator
    for p in (2, 5):
        while d % p == 0:
            d //= p
    if d == 1:
        for digits in range(1, 26):
            text = decimal_text(exact, digits)
            if Fraction(text) == exact:
                return text
    for digits in range(21, 40):
        text = decimal_text(exact, digits)
        if rounded(Fraction(text)) == rounded(exact):
            return text
    raise AssertionError("no decimal rounds like the value")


def main(argv):
    source = Path(argv[1])
    fix = "--fix" in argv[2:]
    suggest = fix or "--suggest" in argv[2:]
    fixes = {}
    only = {int(argv[i + 1]) for i, a in enumerate(argv) if a == "--category"}
    rows = read_rows(source)
    folder = source / "catalogue" / "definitions"
    files = sorted(folder.glob("*.txt"))
    constants = folder / "constants.txt"
    if constants in files:
        files.remove(constants)
        files.insert(0, constants)
    problems = []
    global_names = {}
    defined = {}  # row id -> (kind, exact value or None, where)
    by_key = {}   # (category, key) -> row id
    for rid, row in rows.items():
        by_key[(row["category"], row["key"])] = rid

    for path in files:
        names = global_names if path == constants else dict(global_names)
        category = None
        for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{path.name}:{number}"
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue

            def lookup(name, names=names, where=where):
                if name == "pi":
                    return PI
                if name in names:
                    return names[name]
                rid = by_key.get((category, name))
                if rid is None:
                    raise ValueError(f"{name!r} names neither a value nor a row of this category")
                if rid not in defined:
                    raise ValueError(f"{name!r} is used before its own line")
                kind, value, _ = defined[rid]
                if kind == "kept":
                    return Fraction(rows[rid]["factor"])
                if kind != "=":
                    raise ValueError(f"{name!r} is a scale code, not a size")
                return value

            try:
                m = re.fullmatch(r"let\s+([A-Za-z_][A-Za-z0-9_.']*(?:-[A-Za-z0-9_.']+)*)\s*=\s*(.+)", line)
                if m:
                    if m.group(1) in names:
                        raise ValueError(f"{m.group(1)!r} is named twice")
                    names[m.group(1)] = Expression(m.group(2), lookup).value()
                    continue
                m = re.fullmatch(r"(\d+)\s+(\S+)\s+(?:(=)\s*(.+)|(kept|scale))", line)
                if not m:
                    raise ValueError(f"not a definition line: {line!r}")
                rid, key = int(m.group(1)), m.group(2)
                if rid not in rows:
                    raise ValueError(f"no row has id {rid}")
                if rows[rid]["key"] != key:
                    raise ValueError(f"row {rid} is {rows[rid]['key']!r}, not {key!r}")
                if rid in defined:
                    raise ValueError(f"row {rid} is defined twice (also {defined[rid][2]})")
                if category is None:
                    category = rows[rid]["category"]
                elif rows[rid]["category"] != category:
                    raise ValueError(f"row {rid} is not of this file's category {category}")
                if m.group(3):
                    defined[rid] = ("=", Expression(m.group(4), lookup).value(), where)
                else:
                    defined[rid] = (m.group(5), None, where)
            except (ValueError, ZeroDivisionError) as error:
                problems.append(f"{where}: {error}")

    for rid, row in sorted(rows.items()):
        if only and row["category"] not in only:
            continue
        if rid not in defined:
            problems.append(f"row {rid} {row['key']}: no definition line")
            continue
        kind, exact, where = defined[rid]
        if kind == "scale" and row["category"] != 5:
            problems.append(f"{where}: only a temperature scale carries a code")
        if kind != "=":
            continue
        factor = Fraction(row["factor"])
        if rounded(factor) != rounded(exact):
            line = (f"{where}: row {rid} {row['key']} carries {row['factor']},"
                    f" its definition is {decimal_text(exact, 24)}")
            if suggest:
                line += f"\n    write {suggestion(exact)}"
                fixes[rid] = suggestion(exact)
            problems.append(line)

    counts = {}
    for kind, _, _ in defined.values():
        counts[kind] = counts.get(kind, 0) + 1
    if fixes and fix:
        path = source / "catalogue" / "unit_rows.cpp"
        text = path.read_text(encoding="utf-8")
        for rid, factor in fixes.items():
            text, n = re.subn(rf'^(\s*"{rid};(?:[^;"]*;){{5}})[^;"]*;', rf"\g<1>{factor};", text,
                              count=1, flags=re.M)
            assert n == 1, rid
        path.write_text(text, encoding="utf-8")
        print(f"{len(fixes)} row(s) rewritten in {path}")
    if problems:
        print("\n".join(problems))
        print(f"{len(problems)} problem(s)")
        return 1
    print(f"{len(rows)} rows: {counts.get('=', 0)} held to their definitions,"
          f" {counts.get('kept', 0)} kept without one, {counts.get('scale', 0)} scale codes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
