"""What a screen-reader user is told about the library's controls, read through AT-SPI alone.

The gallery's probe says which accessible node is which of the library's widgets (by its path
of child indices); everything judged here (names, descriptions, roles, states, actions, values,
relations) is what AT-SPI returns, as a screen reader reads it.
"""

import glob
import os
import html
import re
import time
import warnings
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402,F401  (the package that brings the bindings; also checks them)

from atspistack import check_stopping, poll  # noqa: E402

# PyGObject flags some of libatspi's names as deprecated; they are the ones pyatspi uses.
warnings.filterwarnings("ignore", category=DeprecationWarning)
warnings.filterwarnings("ignore", category=gi.PyGIDeprecationWarning)

LIBRARY = "KIV::Common::Widgets::"
SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# How long a screen reader's call may take: an action that runs a nested event loop (a menu's
# or a dialog's exec()) holds the call until the menu or dialog closes.
ACTION_LIMIT_MS = 2000
# How long to wait for the gallery to show what an action or a key asked for.
REACTION = 5.0
# The method-call timeout used outside actions.
CALL_TIMEOUT_MS = 20000

# Each problem the audit finds has a short code; the table shows the codes.
CODES = {
    "markup": "name or description holds markup or entities",
    "mnemonic": "name holds a mnemonic ampersand",
    "glyph": "name is symbols only, no words",
    "no-name": "a control without a name",
    "group-name": "named after its group box, not after itself",
    "generic-name": "named like another control that a different label names",
    "checkbox-role": "a button announced as a check box",
    "menu-no-press": "a button with a menu that does not offer Press",
    "action-twice": "an action offered more than once",
    "action-blocks": f"an action's call did not return within {ACTION_LIMIT_MS / 1000:g} s",
    "action-no-effect": "an action did not do what it says",
    "no-description": "no description where the others of its kind beside it have one",
    "no-value": "the current choice is not spoken",
    "no-colour": "the colour is not spoken",
    "value-units": "the value is not in the units shown",
    "cell-not-button": "a button delegate's button is not a named button with Press",
    "prompt-as-name": "a blank row's prompt is spoken as the cell's name (as data)",
    "no-tabs": "the document tabs are not in the accessible tree",
    "item-role": "a list's entry is not a list item",
    "focus-lost": "the focus is not on a focusable control",
    "english": "left in English (German run)",
    "gone": "the node could not be read",
}

STATES = {
    "checkable": Atspi.StateType.CHECKABLE,
    "checked": Atspi.StateType.CHECKED,
    "pressed": Atspi.StateType.PRESSED,
    "focusable": Atspi.StateType.FOCUSABLE,
    "focused": Atspi.StateType.FOCUSED,
    "showing": Atspi.StateType.SHOWING,
    "visible": Atspi.StateType.VISIBLE,
    "selected": Atspi.StateType.SELECTED,
    "enabled": Atspi.StateType.ENABLED,
}

# Roles of controls that a user reaches and that need a name to be told apart.
NAMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "password text", "list", "tree", "table", "tree table", "spin button", "slider",
    "page tab", "menu item", "check menu item", "radio menu item", "scroll bar",
}
# Roles judged at all; others (fillers, separators, viewports) carry nothing to speak.
AUDITED_ROLES = NAMED_ROLES | {"panel", "label", "tool bar", "frame", "dialog", "layered pane",
                               "menu", "popup menu", "page tab list", "filler"}
ITEM_ROLES = {"list item", "table cell", "tree item", "menu item", "check menu item",
              "radio menu item", "page tab"}
MENU_ROLES = {"menu", "popup menu"}
COLOUR_WORDS = {
    "black", "white", "red", "green", "blue", "cyan", "magenta", "yellow", "gray", "grey",
    "orange", "purple", "brown", "pink", "violet", "transparent", "schwarz", "weiß", "rot",
    "grün", "blau", "gelb", "grau", "türkis", "orange", "lila", "braun", "rosa", "transparent",
    "dunkelrot", "dunkelgrün", "dunkelblau", "dunkelgelb", "dunkelgrau", "hellgrau",
    "dunkelcyan", "dunkelmagenta",
}
COLOUR_CLASSES = ("ColorToolButton", "ColorPushButton", "ColorButton", "ColorComboBox",
                  "FontColorButton")

MARKUP = re.compile(r"<\s*/?\s*[a-zA-Z][a-zA-Z0-9]*(\s[^<>]*)?/?>"
                    r"|&(#\d+|#x[0-9a-fA-F]+|[a-zA-Z]+);")
MNEMONIC = re.compile(r"&(?=[^&\s])")
HEX_COLOUR = re.compile(r"#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?\b")


def short_class(name):
    return name[len(LIBRARY):] if name.startswith(LIBRARY) else name


def words(text):
    return re.findall(r"[^\W\d_]{2,}", text.lower())


class Problem:
    def __init__(self, code, detail=""):
        assert code in CODES, code
        self.code = code
        self.detail = detail

    def __str__(self):
        return f"{self.code}: {self.detail}" if self.detail else self.code


class Row:
    """One control the audit walked, and what it found wrong with it."""

    def __init__(self, area, entry, role, name):
        self.area = area
        self.cls = short_class(entry["class"]) if entry else ""
        self.kind = entry["kind"] if entry else ""
        self.role = role
        self.name = name
        self.labels = []
        self.description = ""
        self.problems = []

    def add(self, code, detail=""):
        self.problems.append(Problem(code, detail))


class Report:
    def __init__(self, lang):
        self.lang = lang
        self.rows = []
        self.started = time.monotonic()

    def table_lines(self):
        if not self.rows:
            return ["AT-SPI audit: no control was walked"]
        lines = [f"==== AT-SPI audit ({self.lang}): every control walked, and its problems"]
        header = ("area", "class", "role", "name", "problems")
        table = [header]
        for row in self.rows:
            name = row.name if len(row.name) <= 34 else row.name[:31] + "..."
            table.append((row.area, row.cls + ("" if row.kind == "control" else f" ({row.kind})"),
                          row.role, repr(name),
                          "; ".join(str(p) for p in row.problems) or "-"))
        widths = [max(len(r[i]) for r in table) for i in range(4)]
        for r in table:
            lines.append("  ".join(r[i].ljust(widths[i]) for i in range(4)) + "  " + r[4])
        with_problems = [row for row in self.rows if row.problems]
        problems = sum(len(row.problems) for row in self.rows)
        codes = {}
        for row in self.rows:
            for problem in row.problems:
                codes[problem.code] = codes.get(problem.code, 0) + 1
        lines.append("")
        lines.append("codes: " + ", ".join(f"{code} {count}" for code, count in
                                           sorted(codes.items())) if codes else "codes: none")
        for code in sorted(codes):
            lines.append(f"  {code}: {CODES[code]}")
        lines.append(f"AT-SPI audit ({self.lang}): {len(self.rows)} controls walked, "
                     f"{len(with_problems)} with problems, {problems} problems "
                     f"({time.monotonic() - self.started:.1f} s)")
        return lines


class Catalogue:
    """What of a German run is still English: the library's English texts (the sources of its
    translation, and the texts written in its code, translated or not), their words that German
    texts do not use as well, and the gallery's own texts (a host's, which the library cannot
    translate and which the gallery leaves in English)."""

    # Words of the library's English texts that are German words as well, with the same
    # meaning: "Standard" (a list style), "Text", "Name", "Minimum", "Filter", "Export",
    # "Import" and "Layout" (nouns in German UI texts too).
    SAME_IN_GERMAN = {"standard", "text", "name", "minimum", "filter", "export", "import",
                      "layout"}

    UI_TEXT = re.compile(r'"([A-Z][a-z]+(?: [A-Za-z][a-z]+)*(?:\.\.\.)?)"')

    def __init__(self):
        translations = {}
        root = ElementTree.parse(os.path.join(SOURCE_DIR, "translations",
                                              "kivcommonwidgets_de.ts")).getroot()
        german_words = set()
        for message in root.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            source = plain(message.findtext("source") or "")
            text = plain(translation.text or "") if translation is not None else ""
            translations[source] = text
            german_words.update(words(text))
        texts = set(translations)
        for path in glob.glob(os.path.join(SOURCE_DIR, "src", "**", "*.cpp"), recursive=True) + \
                glob.glob(os.path.join(SOURCE_DIR, "src", "**", "*.ui"), recursive=True):
            with open(path, encoding="utf-8") as file:
                texts.update(self.UI_TEXT.findall(file.read()))
        # The library's texts that German does not say alike ("Standard" stays "Standard").
        self.english = {text for text in texts if re.search(r"[^\W\d_]{3,}", text) and
                        translations.get(text) != text}
        self.english_words = {w for text in self.english for w in words(text)
                              if len(w) >= 3} - german_words - self.SAME_IN_GERMAN
        self.english -= {text for text in self.english if set(words(text)) <= self.SAME_IN_GERMAN}
        self.host = set()
        literal = re.compile(r'"((?:[^"\\]|\\.)*)"')
        for path in glob.glob(os.path.join(SOURCE_DIR, "examples", "gallery", "*.cpp")):
            with open(path, encoding="utf-8") as file:
                for text in literal.findall(file.read()):
                    text = plain(text.replace('\\"', '"'))
                    self.host.add(text)
                    # The gallery's HTML samples are spoken as the text they show.
                    self.host.add(html.unescape(re.sub(r"<[^>]*>", "", text)).strip())
        self.host.discard("")
        # A text the gallery puts together from its own phrases (a label and the class it
        # shows) is the gallery's too. Only phrases of several words count, longest first, so
        # that a single word the library also uses is never taken for the gallery's.
        self.host_parts = sorted((t for t in self.host if " " in t and len(t) >= 8), key=len,
                                 reverse=True)

    def left_in_english(self, text):
        """The English the text holds, or None. A text that is one of the gallery's own is the
        host's to translate; a colour code is no language."""
        text = plain(text)
        if not text or text in self.host or HEX_COLOUR.fullmatch(text):
            return None
        for part in self.host_parts:
            text = re.sub(r"(?<!\w)" + re.escape(part) + r"(?!\w)", " ", text)
        text = text.strip()
        if not text:
            return None
        for english in sorted(self.english, key=len, reverse=True):
            if re.search(r"(?<!\w)" + re.escape(english) + r"(?!\w)", text):
                return english
        for word in words(text):
            if word in self.english_words:
                return word
        return None


def plain(text):
    text = re.sub(r"&(?=[^&\s])", "", text).replace("&&", "&")
    return text.replace("\u2026", "...").strip()


class Auditor:
    def __init__(self, stack, lang):
        self.stack = stack
        self.lang = lang
        self.report = Report(lang)
        self.catalogue = Catalogue() if lang != "en" else None
        self.app = None
        self.events = []
        self.listener = None
        self.seen = set()

    # -- connection and events

    def connect(self):
        os.environ["AT_SPI_BUS_ADDRESS"] = self.stack.env["AT_SPI_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.stack.env["DISPLAY"]
        Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        pid = self.stack.gallery_process.pid

        def registered():
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(index)
                if child is not None and child.get_process_id() == pid:
                    return child
            if self.stack.gallery_process.poll() is not None:
                raise RuntimeError("the gallery ended: " + self.stack.log_tail())
            return None

        self.app = poll(registered, 30, "the gallery on the AT-SPI bus")
        # Read every value fresh: what the gallery says now, not what libatspi kept.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.listener = Atspi.EventListener.new(self._on_event)
        for kind in ("object:state-changed:showing", "object:state-changed:focused"):
            self.listener.register(kind)
        poll(lambda: self.app.get_child_count() > 0, 30, "the gallery's window")

    def _on_event(self, event):
        try:
            if event.source is not None and event.source.get_process_id() == \
                    self.stack.gallery_process.pid:
                self.events.append((event.type, event.detail1, event.source))
        except GLib.Error:
            pass

    def pump(self, seconds=0.0):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            check_stopping()
            while context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.005)

    def wait(self, condition, what, timeout=REACTION):
        """condition()'s first true value while events are delivered; None after the timeout."""
        end = time.monotonic() + timeout
        while True:
            self.pump()
            try:
                value = condition()
            except GLib.Error:
                value = None
            if value:
                return value
            if time.monotonic() >= end:
                return None
            self.pump(0.01)

    def focused_after(self, since):
        """The last object that gained the focus after events[since], still focused."""
        for kind, detail, source in reversed(self.events[since:]):
            if kind == "object:state-changed:focused" and detail == 1:
                return source
        return None

    @staticmethod
    def same(a, b):
        try:
            return a is not None and b is not None and a.path == b.path
        except (GLib.Error, AttributeError):
            return False

    def saw_showing(self, since, obj, showing):
        """Whether AT-SPI announced obj shown (or hidden) after events[since]. Qt 5's bridge
        reports a combo box's closed list as showing when asked, but announces the change."""
        return any(kind == "object:state-changed:showing" and detail == int(showing) and
                   self.same(source, obj) for kind, detail, source in self.events[since:])

    def shown_popup(self, since):
        """A menu shown after events[since] that still shows."""
        for kind, detail, source in reversed(self.events[since:]):
            if kind == "object:state-changed:showing" and detail == 1:
                try:
                    if source.get_role_name() in MENU_ROLES and \
                            source.get_state_set().contains(Atspi.StateType.SHOWING):
                        return source
                except GLib.Error:
                    continue
        return None

    # -- reading

    def node(self, path, root=None):
        obj = root or self.app
        for index in path:
            obj = obj.get_child_at_index(index) if obj is not None else None
        return obj

    @staticmethod
    def read(obj):
        props = {
            "name": obj.get_name() or "",
            "description": obj.get_description() or "",
            "role": obj.get_role_name(),
        }
        state_set = obj.get_state_set()
        props["states"] = {name for name, state in STATES.items() if state_set.contains(state)}
        action = obj.get_action_iface()
        props["actions"] = ([action.get_action_name(i) for i in range(action.get_n_actions())]
                            if action else [])
        labels, groups = [], []
        for relation in obj.get_relation_set() or []:
            if relation.get_relation_type() != Atspi.RelationType.LABELLED_BY:
                continue
            for i in range(relation.get_n_targets()):
                target = relation.get_target(i)
                role = target.get_role_name()
                (labels if role == "label" else groups).append(target.get_name() or "")
        props["labels"] = labels
        props["groups"] = groups
        value = obj.get_value_iface()
        props["value"] = ((value.get_current_value(), value.get_minimum_value(),
                           value.get_maximum_value()) if value else None)
        props["children"] = obj.get_child_count()
        return props

    def children(self, obj):
        result = []
        for index in range(obj.get_child_count()):
            child = obj.get_child_at_index(index)
            if child is not None:
                result.append(child)
        return result

    # -- the probe

    def entries(self, visible=True):
        """The probe's entries that AT-SPI publishes from the application, one per node and
        kind; a view with a library delegate keeps the delegate's details."""
        result = {}
        for entry in self.stack.probe()["controls"]:
            if entry["root"] != "application" or (visible and not entry["visible"]):
                continue
            key = (tuple(entry["path"]), entry["kind"], entry.get("column"))
            result[key] = entry
        return sorted(result.values(), key=lambda e: (e["path"], e["kind"]))

    # -- acting

    def do_action(self, obj, name, row, label=None):
        """Runs the action `name` of obj; False when it is not offered. Records action-blocks
        when the call does not return in time."""
        action = obj.get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())] if action \
            else []
        if name not in names:
            return None
        Atspi.set_timeout(ACTION_LIMIT_MS, ACTION_LIMIT_MS)
        started = time.monotonic()
        try:
            action.do_action(names.index(name))
            blocked = False
        except GLib.Error:
            blocked = True
        finally:
            Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        took = time.monotonic() - started
        if blocked or took * 1000 > ACTION_LIMIT_MS:
            row.add("action-blocks", f"{label or name} took over {took:.1f} s")
        return True

    def key(self, keysym, alt=False):
        """Presses a key (with Alt held) through AT-SPI's key synthesis, as a user would."""
        alt_mask = 1 << Atspi.ModifierType.ALT
        if alt:
            Atspi.generate_keyboard_event(alt_mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
        try:
            Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
        finally:
            if alt:
                Atspi.generate_keyboard_event(alt_mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
        self.pump()

    def dialogs(self):
        """The gallery's windows that are dialogs and show."""
        found = []
        for window in self.children(self.app):
            try:
                if window.get_role_name() in ("dialog", "file chooser", "color chooser",
                                              "font chooser") and \
                        window.get_state_set().contains(Atspi.StateType.SHOWING):
                    found.append(window)
            except GLib.Error:
                continue
        return found

    def close_dialog(self, dialog):
        """Closes a dialog the way a user would, with its Cancel (or Close) button."""
        button = self.find(dialog, lambda o: o.get_role_name() == "push button" and
                           plain(o.get_name() or "") in ("Cancel", "Abbrechen", "Close",
                                                         "Schließen"))
        if button is not None:
            self.do_action(button, "Press", Row("", None, "", ""))
        else:
            self.key(0xFF1B)  # Escape
        self.wait(lambda: not self.dialogs(), "the dialog to close")
        self.activate_window()

    def activate_window(self):
        """Makes the gallery's main window the active one again, as a window manager does when
        a dialog closes (there is none on the audit's X server): a click on its status bar."""
        frame = self.app.get_child_at_index(0)
        if frame.get_state_set().contains(Atspi.StateType.ACTIVE):
            return
        status = self.find(frame, lambda o: o.get_role_name() == "status bar", depth=1)
        extents = (status or frame).get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(extents.x + extents.width // 2,
                                   extents.y + extents.height // 2, "b1c")
        self.wait(lambda: frame.get_state_set().contains(Atspi.StateType.ACTIVE),
                  "the main window to be active")

    def find(self, root, predicate, depth=12):
        if depth < 0:
            return None
        for child in self.children(root):
            try:
                if predicate(child):
                    return child
            except GLib.Error:
                continue
            found = self.find(child, predicate, depth - 1)
            if found is not None:
                return found
        return None

    def close_popup(self, popup):
        since = len(self.events)
        self.key(0xFF1B)  # Escape
        self.wait(lambda: self.saw_showing(since, popup, False), "the menu to close")

    # -- judging

    def check_texts(self, row, props, what=""):
        name, description = props["name"], props["description"]
        prefix = f"{what} " if what else ""
        for text, field in ((name, "name"), (description, "description")):
            if MARKUP.search(text):
                row.add("markup", f"{prefix}{field} {text!r}")
        if MNEMONIC.search(name):
            row.add("mnemonic", f"{prefix}{name!r}")
        if name.strip() and not re.search(r"\w", name):
            row.add("glyph", f"{prefix}{name!r}")
        if self.catalogue:
            for text, field in ((name, "name"), (description, "description")):
                english = self.catalogue.left_in_english(text)
                if english:
                    row.add("english", f"{prefix}{field} {text!r} ({english!r})")

    def check_static(self, row, entry, props):
        """The rules that need no action: name, role, states, offered actions."""
        role, name, actions = props["role"], props["name"], props["actions"]
        self.check_texts(row, props)
        focusable = "focusable" in props["states"]
        if role in NAMED_ROLES and not name.strip() and (
                focusable or entry["kind"] != "part" or role in ("list", "tree", "table")):
            row.add("no-name", "no labelled-by relation either" if not props["labels"] else
                    f"labelled by {props['labels'][0]!r}")
        if name.strip() and name in props["groups"] and role in NAMED_ROLES | {"panel"}:
            row.add("group-name", f"{name!r} is the group's title")
        qt_class = entry.get("qtClass", "")
        if role == "check box" and qt_class in ("QToolButton", "QPushButton"):
            row.add("checkbox-role", f"{qt_class} announced as check box")
        duplicates = sorted({a for a in actions if actions.count(a) > 1})
        if duplicates:
            row.add("action-twice", ", ".join(actions))
        if role == "push button" and "ShowMenu" in actions and "Press" not in actions and \
                entry["kind"] == "control":
            row.add("menu-no-press", ", ".join(actions))
        cls = short_class(entry["class"])
        if cls.endswith(COLOUR_CLASSES) and entry["kind"] == "control":
            spoken = f"{name} {props['description']}"
            if not HEX_COLOUR.search(spoken) and not set(words(spoken)) & COLOUR_WORDS:
                row.add("no-colour", f"name {name!r}, description {props['description']!r}")

    def audit_items(self, row, obj, props, entry):
        """The entries of a list, tree, table or menu: named in words, of an item's role."""
        role = props["role"]
        items = self.children(obj)
        for item in items:
            try:
                item_props = self.read(item)
            except GLib.Error:
                continue
            item_role = item_props["role"]
            if item_role in ("separator", "table column header", "table row header", "filler",
                             "panel", "scroll bar") or "header" in item_role:
                continue
            if not item_props["name"] and item_props["description"] == "separator":
                # Qt marks a combo box's separator so (QComboBox::insertSeparator); it is Qt's.
                continue
            what = f"item {item_props['name']!r}"
            self.check_texts(row, item_props, what)
            if role == "list" and item_role != "list item":
                row.add("item-role", f"{what} is a {item_role}")

    def audit_combo(self, row, obj, props):
        """A combo box speaks its current entry; its list opens without blocking."""
        lists = [child for child in self.children(obj) if child.get_role_name() == "list"]
        if not lists:
            return
        since = len(self.events)
        self.do_action(obj, "ShowMenu", row, "opening the list")
        shown = self.wait(lambda: self.saw_showing(since, lists[0], True), "the list to show")
        if not shown:
            row.add("action-no-effect", "ShowMenu did not show the list")
            return
        selected = [item for item in self.children(lists[0])
                    if item.get_state_set().contains(Atspi.StateType.SELECTED)]
        self.audit_items(row, lists[0], self.read(lists[0]), None)
        current = selected[0].get_name() if selected else ""
        spoken = f"{props['name']} {props['description']}".lower()
        if current and plain(current).lower() not in spoken:
            row.add("no-value", f"{current!r} is chosen; spoken: name {props['name']!r}, "
                                f"description {props['description']!r}")
        since = len(self.events)
        self.do_action(obj, "ShowMenu", row, "closing the list")
        if not self.wait(lambda: self.saw_showing(since, lists[0], False), "the list to close"):
            row.add("action-no-effect", "ShowMenu did not close the open list")
            self.key(0xFF1B)

    def audit_menu_button(self, row, obj, props):
        """A button's menu opens through AT-SPI without blocking the call; its entries speak."""
        since = len(self.events)
        self.do_action(obj, "ShowMenu", row)
        popup = self.wait(lambda: self.shown_popup(since), "the menu to show")
        if popup is None:
            row.add("action-no-effect", "ShowMenu showed no menu")
            return
        self.audit_items(row, popup, self.read(popup), None)
        self.close_popup(popup)

    def audit_toggle(self, row, obj, props):
        action = "Toggle" if "Toggle" in props["actions"] else "Press"
        before = "checked" in props["states"]
        self.do_action(obj, action, row)
        if not self.wait(lambda: ("checked" in self.read(obj)["states"]) != before,
                         "the button to toggle", timeout=2):
            row.add("action-no-effect", f"{action} did not change the checked state")
            return
        self.do_action(obj, action, row)
        self.wait(lambda: ("checked" in self.read(obj)["states"]) == before, "the button back",
                  timeout=2)

    def audit_press(self, row, obj, props):
        """Press on a button that opens a dialog returns at once, the dialog shows, and the
        focus is in it on a control that takes it."""
        since = len(self.events)
        if self.do_action(obj, "Press", row):
            dialog = self.wait(lambda: self.dialogs(), "a dialog", timeout=1)
            if dialog:
                self.check_focus(row, since, "the dialog showed")
                self.close_dialog(dialog[0])

    def click(self, obj):
        """A click in the middle of obj, through AT-SPI's mouse synthesis."""
        extents = obj.get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(extents.x + extents.width // 2,
                                   extents.y + extents.height // 2, "b1c")

    def audit_context_menu(self, area, target, entry_name, what):
        """The context menu that the Menu key opens on the entry entry_name of the view target
        (clicked first: Qt's bridge moves no focus into an item view), walked as the library's
        menu it is; returns its row."""
        item = next(c for c in self.children(target) if c.get_name() == entry_name)
        self.click(item)
        self.wait(lambda: "focused" in self.read(item)["states"], "the focus", timeout=2)
        since = len(self.events)
        self.key(0xFF67)  # Menu
        popup = self.wait(lambda: self.shown_popup(since), "the context menu")
        if popup is None:
            row = Row(area, {"class": what, "kind": "control"}, "?", "")
            row.add("action-no-effect", "the Menu key opened no menu")
            self.report.rows.append(row)
            return row
        # The probe says which class the shown menu is.
        shown = [e for e in self.stack.probe()["controls"] if e["root"] == "popup" and
                 e["visible"] and e["path"] == []]
        entry = next(iter(shown), {"class": what, "kind": "part"})
        props = self.read(popup)
        row = Row(area, entry, props["role"], props["name"])
        self.report.rows.append(row)
        self.check_static(row, entry, props)
        self.audit_items(row, popup, props, entry)
        self.close_popup(popup)
        return row

    def audit_set_focus(self, row, obj, props):
        if "SetFocus" not in props["actions"] or "showing" not in props["states"]:
            return
        self.do_action(obj, "SetFocus", row)
        if not self.wait(lambda: "focused" in self.read(obj)["states"], "the focus",
                         timeout=2):
            row.add("action-no-effect", "SetFocus did not focus it")

    def audit_scroll_bar(self, row, obj, props):
        """The value, minimum and maximum in the units the gallery's label shows."""
        parent = obj.get_parent()
        shown = None
        for sibling in self.children(parent):
            match = re.match(r"value (\S+) in (\S+) \.\. (\S+)", sibling.get_name() or "")
            if match:
                shown = tuple(float(x) for x in match.groups())
        if props["value"] is None:
            row.add("value-units", "no value")
        elif shown and any(abs(a - b) > 1e-6 for a, b in zip(props["value"], shown)):
            row.add("value-units", "reports {:g} in {:g}..{:g}".format(*props["value"]) +
                    ", shows {:g} in {:g}..{:g}".format(*shown))

    def audit_button_cells(self, row, obj, entry):
        """A button delegate's cells: each a named button that presses with Press."""
        table = obj.get_table_iface()
        column = entry["column"]
        rows = table.get_n_rows()
        # The last row of a blank-row table is the blank row, which has no button.
        for r in range(rows - 1 if "BlankRowTableView" in entry["class"] else rows):
            cell = table.get_accessible_at(r, column)
            if cell is None:
                continue
            props = self.read(cell)
            buttons = [c for c in self.children(cell) if c.get_role_name() == "push button"]
            target, target_props = (buttons[0], self.read(buttons[0])) if buttons else \
                (cell, props)
            if target_props["role"] != "push button" or not target_props["name"] or \
                    "Press" not in target_props["actions"]:
                row.add("cell-not-button",
                        f"row {r + 1}: {target_props['role']} {target_props['name']!r} with "
                        f"{', '.join(target_props['actions']) or 'no actions'}")
                return
        # One press removes one record, as the button says.
        last = table.get_accessible_at(0, column)
        buttons = [c for c in self.children(last) if c.get_role_name() == "push button"]
        self.do_action(buttons[0] if buttons else last, "Press", row)
        if not self.wait(lambda: obj.get_table_iface().get_n_rows() == rows - 1,
                         "the record to go"):
            row.add("action-no-effect", "Press did not remove the record")

    def audit_blank_row(self, row, obj):
        table = obj.get_table_iface()
        last = table.get_n_rows() - 1
        for c in range(table.get_n_columns()):
            cell = table.get_accessible_at(last, c)
            if cell is None or not cell.get_state_set().contains(Atspi.StateType.SHOWING):
                continue
            # The prompt is the only text of an empty cell: spoken as the description it
            # is a hint; as the name, or as the name too, it sounds like a record's data.
            name = cell.get_name() or ""
            description = cell.get_description() or ""
            if name and (not description or name == description):
                row.add("prompt-as-name", f"blank row cell {name!r}")

    def audit_mdi(self, row, obj):
        documents = [c for c in self.children(obj)
                     if c.get_role_name() in ("frame", "internal frame")]
        tabs = []

        def collect(o, depth=3):
            for child in self.children(o):
                if child.get_role_name() == "page tab":
                    tabs.append(child.get_name() or "")
                elif depth:
                    collect(child, depth - 1)

        collect(obj)
        if not tabs:
            row.add("no-tabs", f"{len(documents)} documents, no page tab")
        elif len(tabs) < len(documents) or not all(tabs):
            row.add("no-tabs", f"{len(documents)} documents, tabs {tabs!r}")

    def audit_node(self, area, entry, obj=None, act=True):
        """Walks one control; returns its row (None when it is not shown)."""
        try:
            obj = obj or self.node(entry["path"])
            props = self.read(obj)
        except (GLib.Error, AttributeError) as error:
            row = Row(area, entry, "?", "?")
            row.add("gone", str(error))
            self.report.rows.append(row)
            return row
        if props["role"] not in AUDITED_ROLES or "showing" not in props["states"]:
            return None
        if entry["kind"] == "part" and props["role"] == "filler":
            return None
        if entry["kind"] == "part" and obj.get_parent().get_role_name() == "combo box":
            # A combo box's own line edit: the combo box speaks for it.
            return None
        row = Row(area, entry, props["role"], props["name"])
        row.labels = props["labels"]
        row.description = props["description"]
        self.report.rows.append(row)
        try:
            cls = short_class(entry["class"])
            # A library view is walked as a control as well; its delegate's row judges only
            # what the delegate shows.
            if not (entry["kind"] == "view" and entry["class"].startswith(LIBRARY)):
                self.check_static(row, entry, props)
            if entry["kind"] == "view":
                if entry.get("delegate", "").endswith("ButtonItemDelegate"):
                    self.audit_button_cells(row, obj, entry)
                else:
                    self.audit_items(row, obj, props, entry)
            elif props["role"] in ("list", "tree", "table", "tree table"):
                self.audit_items(row, obj, props, entry)
            if cls.endswith("BlankRowTableView") and entry["kind"] == "control":
                self.audit_blank_row(row, obj)
            if cls.endswith("MdiArea"):
                self.audit_mdi(row, obj)
            if cls.endswith("InfiniteScrollBar"):
                self.audit_scroll_bar(row, obj, props)
            if act and entry["kind"] == "control":
                self.act(row, obj, props)
        except GLib.Error as error:
            row.add("gone", str(error))
        return row

    def act(self, row, obj, props):
        role, actions = props["role"], props["actions"]
        if "enabled" not in props["states"]:
            return
        if role == "combo box":
            self.audit_combo(row, obj, props)
        elif "ShowMenu" in actions and role != "menu item":
            self.audit_menu_button(row, obj, props)
        elif "Toggle" in actions or "checkable" in props["states"] or role == "check box":
            self.audit_toggle(row, obj, props)
        elif "Press" in actions and role == "push button":
            self.audit_press(row, obj, props)
        self.audit_set_focus(row, obj, props)

    def audit_entries(self, area, entries, act=True, once=True):
        """Walks the entries (those walked before left out, unless once is False)."""
        rows = []
        for entry in entries:
            key = (tuple(entry["path"]), entry["kind"], entry.get("column"), entry["class"])
            if once and key in self.seen:
                continue
            self.seen.add(key)
            row = self.audit_node(area, entry, act=act)
            if row is not None:
                rows.append(row)
        self.check_generic_names(rows)
        self.check_descriptions(rows)
        return rows

    @staticmethod
    def check_descriptions(rows):
        """Controls of one class side by side describe themselves alike: one without the
        description that the others have misses it."""
        by_class = {}
        for row in rows:
            if row.kind == "control":
                by_class.setdefault(row.cls, []).append(row)
        for same in by_class.values():
            described = [row for row in same if row.description.strip()]
            if len(described) >= 2 and len(described) < len(same):
                for row in same:
                    if not row.description.strip():
                        row.add("no-description", f"{len(described)} of the {len(same)} "
                                "beside it have one")

    def check_generic_names(self, rows):
        """A name that two controls share tells them apart from nothing; a control that a
        label names (its buddy) should take its name from the label."""
        by_name = {}
        for row in rows:
            if row.kind == "control" and row.name.strip() and row.role != "combo box":
                by_name.setdefault(row.name, []).append(row)
        for name, same in by_name.items():
            if len(same) < 2:
                continue
            for row in same:
                labels = [label for label in row.labels if plain(label).rstrip(":").lower()
                          not in name.lower()]
                if labels:
                    row.add("generic-name", f"{len(same)} controls are named {name!r}; the "
                            f"label {labels[0]!r} names this one")

    def check_focus(self, row, since, what):
        focused = self.wait(lambda: self.focused_after(since), f"the focus after {what}",
                            timeout=2)
        if focused is None:
            row.add("focus-lost", f"after {what}: nothing took the focus")
            return
        try:
            props = self.read(focused)
        except GLib.Error:
            row.add("focus-lost", f"after {what}: the focused object vanished")
            return
        # Qt 5's bridge leaves the focusable and focused states out of an item view's (Qt 6's
        # has them): a view that announced the focus and shows has it.
        view = props["role"] in ("list", "tree", "table", "tree table") and \
            "showing" in props["states"]
        if not view and not {"focusable", "focused"} <= props["states"]:
            row.add("focus-lost", f"after {what}: on {props['role']} {props['name']!r} "
                    f"({', '.join(sorted(props['states']))})")
