"""Repairs three faults of the code SIP 6.7 generates, so the module compiles and its stubs are
valid, and marks the deliberate overrides in the stubs, so mypy accepts them. Run on the
module's build folder after sip-build; for a SIP without the faults, 1. to 3. change nothing.

1. A method with a mapped-type result and an /In, Out/ argument declares sipResObj twice in
   one block: the first, bare declaration is dropped.
2. In the stubs, classes inside hidden namespaces get their base classes quoted
   ("class B('A'):"), which a stub may not do, and type hints taken from C++ names keep the
   hidden namespaces (KIV.Common.Widgets.Borders), in the stubs and in the docstrings that
   help() and TypeError messages show: the quotes and the namespaces go.
3. SIP gives comparisons in the stubs no result type (PyQt5's QFlags template,
   "def __eq__(self, other: object): ..."), which mypy --strict rejects: they get "-> bool".
4. Members that hide a base class's member of the same name with another signature, as the C++
   classes do, make mypy report an incompatible override in the stubs: the stubs mark them as
   meant (type: ignore[override]), as typeshed marks such overrides.
5. Version 1's names of renamed classes, which the module binds to the classes themselves, are
   no classes of their own in the stubs either: they are added as aliases.
"""

import pathlib
import re
import sys

BARE = re.compile(r'^(\s*)PyObject \*sipResObj;$')
# A docstring of the generated code: its string literals, on one line or several.
DOCSTRINGS = re.compile(r'^PyDoc_STRVAR\(\w+, (?:\s*"(?:[^"\\\n]|\\.)*")+\);$', re.MULTILINE)


def fix_source(text):
    text = DOCSTRINGS.sub(lambda m: HIDDEN_NAMESPACES.sub('', m.group(0)), text)
    lines = text.split('\n')
    kept = []
    for i, line in enumerate(lines):
        match = BARE.match(line)
        if match:
            indent = match.group(1)
            for later in lines[i + 1:]:
                if later.startswith(indent + 'PyObject *sipResObj = '):
                    line = None
                    break
                # The end of the block that holds the declaration.
                if later.strip() == '}' and len(later) - len(later.lstrip()) < len(indent):
                    break
        if line is not None:
            kept.append(line)
    return '\n'.join(kept)


QUOTED_BASES = re.compile(r'^(\s*class \w+\()([^)]*)(\):)', re.MULTILINE)
HIDDEN_NAMESPACES = re.compile(
    r'\bKIV\.Common\.(?:IO|Widgets)\.'
    r'(?:(?:Controls|Dialogs|EnhancedMainWindow|ItemModels|ToolBarManager)\.(?=\w))?')


UNTYPED_COMPARISONS = re.compile(r'^(\s+def __(?:eq|ne|lt|le|gt|ge)__\(self, \w+: [^)]*\)):',
                                 re.MULTILINE)

# By class: version 1's names of InfiniteScrollBar's range (kept beside valueF() and the like)
# are in doubles where QAbstractSlider's are in ints. Python code sees the C++ API: bar.value() is
# the double, and QAbstractSlider.value(bar) the slider's int position.
HIDING = {
    'InfiniteScrollBar': {'value', 'minimum', 'maximum'},
}
# Version 1's class names and the classes they name (the sip files bind them).
ALIASES = {
    'BorderStyleCombo': 'BorderStyleComboBox',
    'LineStyleCombo': 'LineStyleComboBox',
}
CLASS = re.compile(r'^class (\w+)\b')
METHOD = re.compile(r'^\s+def (\w+)\(.*\.\.\.$')


def mark_hiding(text):
    lines = text.split('\n')
    hiding = set()
    for i, line in enumerate(lines):
        match = CLASS.match(line)
        if match:
            hiding = HIDING.get(match.group(1), set())
        match = METHOD.match(line)
        if match and match.group(1) in hiding:
            lines[i] = line + '  # type: ignore[override]'
    return '\n'.join(lines)


def fix_stub(text):
    text = QUOTED_BASES.sub(lambda m: m.group(1) + m.group(2).replace("'", '') + m.group(3),
                            text)
    text = UNTYPED_COMPARISONS.sub(r'\1 -> bool:', text)
    text = mark_hiding(HIDDEN_NAMESPACES.sub('', text))
    aliases = [alias + ' = ' + name for alias, name in sorted(ALIASES.items())
               if re.search(r'^class ' + name + r'\b', text, re.MULTILINE)
               and not re.search(r'^' + alias + ' = ', text, re.MULTILINE)]
    return text.rstrip('\n') + '\n\n' + '\n'.join(aliases) + '\n' if aliases else text


def main(folder):
    for path in sorted(pathlib.Path(folder).iterdir()):
        fix = {'.cpp': fix_source, '.pyi': fix_stub}.get(path.suffix)
        if fix:
            text = path.read_text()
            fixed = fix(text)
            if fixed != text:
                path.write_text(fixed)


if __name__ == '__main__':
    main(sys.argv[1])
