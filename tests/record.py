# SPDX-License-Identifier: GPL-3.0-or-later
"""The one way the tests hold a text to a committed record: rewrite it on
request (--update), else fail with the lines that differ."""
import difflib
import sys


def hold_to_record(record, text, update, context=0, shown=100):
    """Exits: 0 after rewriting `record` or when `text` equals it, 1 with a diff otherwise."""
    if update:
        record.write_text(text, encoding="utf-8")
        print(f"wrote {record}")
        sys.exit(0)
    expected = record.read_text(encoding="utf-8")
    if text == expected:
        return
    diff = list(difflib.unified_diff(expected.splitlines(), text.splitlines(), record.name,
                                     "now", lineterm="", n=context))
    print("\n".join(diff[:shown]))
    if len(diff) > shown:
        print(f"... and {len(diff) - shown} more lines of difference")
    sys.exit(1)
