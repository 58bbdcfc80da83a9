"""Reads the library's public headers as the module's tests need them: every class and struct
defined at namespace level with its public, protected and signal members, every enumeration with
its values, and the exported constants. A light reader, enough for the headers' own style."""

import os
import pathlib
import re
from dataclasses import dataclass, field

INCLUDE_DIR = pathlib.Path(
    os.environ.get('KIV_INCLUDE_DIR',
                   pathlib.Path(__file__).resolve().parents[2] / 'include'))

# Macros that take no semicolon and say nothing about the interface.
_MACRO_CALL = re.compile(r'\b(Q_PROPERTY|Q_ENUMS?|Q_FLAGS?|Q_DISABLE_COPY|Q_DECLARE_\w+|'
                         r'Q_INTERFACES|Q_CLASSINFO)\s*\(')
_BARE_MACROS = {'Q_OBJECT', 'Q_GADGET'}
_TOKEN = re.compile(r'[A-Za-z_]\w*|::|0[xX][0-9a-fA-F]+|\d+|\S')
_ACCESS = {
    ('public',): 'public',
    ('protected',): 'protected',
    ('private',): 'private',
    ('Q_SIGNALS',): 'signal',
    ('public', 'Q_SLOTS'): 'public',
    ('protected', 'Q_SLOTS'): 'protected',
    ('private', 'Q_SLOTS'): 'private',
}


@dataclass
class Enum:
    name: str
    values: dict


@dataclass
class Class:
    name: str
    exported: bool
    header: str
    struct: bool
    # name -> 'public', 'protected' or 'signal' (the most visible declaration wins)
    members: dict = field(default_factory=dict)
    enums: list = field(default_factory=list)


@dataclass
class Api:
    classes: dict = field(default_factory=dict)
    enums: dict = field(default_factory=dict)
    constants: list = field(default_factory=list)
    flags_of: set = field(default_factory=set)


def _strip(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'//[^\n]*', ' ', text)
    text = re.sub(r'^\s*#[^\n]*', ' ', text, flags=re.M)
    # Attributes such as [[deprecated("...")]] say nothing about the member's name.
    text = re.sub(r'\[\[.*?\]\]', ' ', text, flags=re.S)
    while True:
        match = _MACRO_CALL.search(text)
        if not match:
            return text
        depth, end = 0, match.end() - 1
        for end in range(match.end() - 1, len(text)):
            depth += {'(': 1, ')': -1}.get(text[end], 0)
            if depth == 0:
                break
        text = text[:match.start()] + ' ' + text[end + 1:]


def _member_name(stmt, class_name):
    if not stmt or stmt[0] in ('friend', 'typedef', 'template') or 'operator' in stmt:
        return None
    if stmt[0] == 'using':
        return stmt[-1] if '::' in stmt else None
    for i, tok in enumerate(stmt[:-1]):
        if stmt[i + 1] == '(' and re.match(r'[A-Za-z_]', tok):
            if tok == class_name or (i and stmt[i - 1] == '~'):
                return None
            return tok
    # A data member: the name before its initialiser.
    names = [t for t in stmt[:stmt.index('=')] if re.match(r'[A-Za-z_]\w*$', t)] \
        if '=' in stmt else [t for t in stmt if re.match(r'[A-Za-z_]\w*$', t)]
    return names[-1] if len(names) >= 2 else None


def _parse_enum(name, tokens):
    values, value = {}, -1
    for item in ' '.join(tokens).split(','):
        parts = item.split('=')
        enumerator = parts[0].strip()
        if not enumerator:
            continue
        value = int(parts[1].replace(' ', ''), 0) if len(parts) > 1 else value + 1
        values[enumerator] = value
    return Enum(name, values)


def _read(api, header, text):
    tokens = [t for t in _TOKEN.findall(_strip(text)) if t not in _BARE_MACROS]
    stack, stmt, parens = [], [], 0
    for tok in tokens:
        top = stack[-1] if stack else None
        if top and top['kind'] == 'enum':
            if tok == '}':
                enum = _parse_enum(top['name'], top['tokens'])
                owner = next((s for s in reversed(stack[:-1]) if s['kind'] != 'block'), None)
                if owner and owner['kind'] == 'class':
                    if owner['access'] in ('public', 'protected'):
                        owner['class'].enums.append(enum)
                elif owner and owner['kind'] == 'namespace':
                    api.enums[enum.name] = enum
                stack.pop()
            else:
                top['tokens'].append(tok)
            continue
        parens += {'(': 1, ')': -1}.get(tok, 0)
        in_class = top is not None and top['kind'] == 'class'
        if tok == '{' and (parens or (stmt and stmt[-1] == '=')):
            stmt.append(tok)
        elif tok == '}' and parens:
            stmt.append(tok)
        elif tok == '{':
            if stmt and stmt[0] == 'namespace':
                stack.append({'kind': 'namespace'})
            elif stmt and stmt[0] == 'enum':
                name = stmt[2] if stmt[1] == 'class' else stmt[1]
                stack.append({'kind': 'enum', 'name': name, 'tokens': []})
            elif stmt and stmt[0] in ('class', 'struct'):
                exported = 'KIVCOMMONWIDGETS_EXPORT' in stmt
                name = [t for t in stmt[1:] if t != 'KIVCOMMONWIDGETS_EXPORT'][0]
                cls = Class(name, exported, header, stmt[0] == 'struct')
                if top is None or top['kind'] == 'namespace':
                    api.classes[name] = cls
                stack.append({'kind': 'class', 'class': cls, 'name': name,
                              'access': 'public' if stmt[0] == 'struct' else 'private'})
            else:
                if in_class:
                    _record(top, stmt)
                stack.append({'kind': 'block'})
            stmt = []
        elif tok == '}':
            stack.pop()
            stmt = []
        elif tok == ';':
            if in_class:
                _record(top, stmt)
            elif top is not None and top['kind'] == 'namespace' and stmt[:1] == ['extern']:
                api.constants.append(stmt[-1])
            stmt = []
        elif tok == ':' and in_class and tuple(stmt) in _ACCESS:
            top['access'] = _ACCESS[tuple(stmt)]
            stmt = []
        else:
            stmt.append(tok)
    for match in re.finditer(r'QFlags\s*<\s*(\w+)\s*>', _strip(text)):
        api.flags_of.add(match.group(1))


def _record(frame, stmt):
    if frame['access'] == 'private':
        return
    name = _member_name(stmt, frame['name'])
    if name:
        members = frame['class'].members
        # A signal that shares its name with a method stays a signal.
        if members.get(name) != 'signal':
            members[name] = frame['access']


def read_api(include_dir=INCLUDE_DIR):
    api = Api()
    for header in sorted(include_dir.rglob('*.h')):
        _read(api, str(header.relative_to(include_dir)), header.read_text())
    api.flags_of &= set(api.enums)
    return api
