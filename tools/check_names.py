#!/usr/bin/env python3
"""Checks that no two folders under src/ define the same name.

They share a namespace, and the linker silently merges two classes, constants or inline functions of
one name. A function may be overloaded on the type of its first parameter. This relies on the
formatting: what belongs to a namespace begins in the first column.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

# An anonymous namespace, or one inside ours.
OWN_NAMESPACE = re.compile(r"^namespace(?! recollect \{)([^\n]*) \{$.*?^\}  // namespace\1$",
                           re.MULTILINE | re.DOTALL)
DEFINITIONS = [re.compile(pattern, re.MULTILINE) for pattern in (
    r"^(?:class|struct|enum class|using) (\w+)(?: final)? [{:=]",
    r"^inline [^(={\n]* (\w+)(?: =|\{|;)",
    r"^\w[^(={\n]* (\w+\((?:const )?[\w:<>]*)")]


def faults_in(root):
    folders = defaultdict(set)
    for path in root.rglob("*"):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = OWN_NAMESPACE.sub("", path.read_text(encoding="utf-8"))
        for definition in DEFINITIONS:
            for name in definition.findall(text):
                folders[name].add(str(path.parent.relative_to(root)))
    for name, places in sorted(folders.items()):
        if len(places) > 1:
            yield f"{name}: defined in {' and '.join(sorted(places))}"


if __name__ == "__main__":
    source_root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent.parent / "src"
    sys.exit("\n".join(faults_in(source_root)) or 0)
