"""The AT-SPI audit: every library control of the gallery's pages, docks, toolbar menu and
Customize Toolbars dialog, and the menus and lists they open, walked through AT-SPI as a
screen reader walks it. Each area fails on any problem it finds; the table of all controls and
problems is printed at the end (see conftest.py)."""

import os
import subprocess

import pytest

from audit import Row, plain


def gallery_pages(config):
    gallery = config.getoption("--gallery")
    if not gallery or not os.access(gallery, os.X_OK):
        return []
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([gallery, "--list-pages"], env=env, capture_output=True, text=True,
                            timeout=60)
    return [line for line in result.stdout.splitlines() if line.strip()]


def pytest_generate_tests(metafunc):
    if "page" in metafunc.fixturenames:
        metafunc.parametrize("page", gallery_pages(metafunc.config) or ["(no gallery)"])


def problems_of(rows):
    return [f"{row.cls} {row.role} {row.name!r}: {problem}" for row in rows
            for problem in row.problems]


def assert_clean(rows, area):
    assert rows, f"{area}: no control was walked"
    found = problems_of(rows)
    assert not found, f"{area}: {len(found)} problems\n" + "\n".join(found)


def is_window_part(entry):
    return "::EnhancedMainWindow::" in entry["class"]


def page_list(audit):
    """The gallery's page list: the list whose entries are the page names."""
    pages = set(gallery_pages(audit.stack_config))
    return audit.find(audit.app, lambda o: o.get_role_name() == "list" and
                      {c.get_name() for c in audit.children(o)} == pages)


@pytest.fixture(scope="module")
def window(audit, request):
    audit.stack_config = request.config
    return audit


def test_window(window):
    """The main window, its side bars and their buttons, docks collapsed."""
    audit = window
    entries = [e for e in audit.entries() if is_window_part(e)]
    rows = audit.audit_entries("Window", entries)
    assert_clean(rows, "Window")


def test_page(window, page):
    audit = window
    pages = page_list(audit)
    assert pages is not None, "the gallery's page list is not in the accessible tree"
    item = next(c for c in audit.children(pages) if c.get_name() == page)
    row = Row("Pages", None, "list item", page)
    assert audit.do_action(item, "Toggle", row), "a page's entry offers no Toggle"
    shown = audit.wait(lambda: "selected" in audit.read(item)["states"],
                       "the page to be selected")
    assert shown, f"selecting {page!r} through AT-SPI did not select it"
    assert not row.problems, [str(p) for p in row.problems]
    entries = [e for e in audit.entries() if not is_window_part(e)]
    rows = audit.audit_entries(page, entries)
    rows += context_menus(audit, page)
    if page == "Icons":
        # The icon bundle's page shows no library control; it is walked for what it might.
        return
    assert_clean(rows, page)


# The library's menus that the gallery opens as context menus, from the keyboard (the Menu key)
# on the view that the first entry names: ClickableMenu on the tree, ColorRowMenu on the rows.
CONTEXT_MENUS = {
    "Controls": ("Fiction", "ClickableMenu"),
    "Formatting": ("First row", "ColorRowMenu"),
}


def context_menus(audit, page):
    if page not in CONTEXT_MENUS:
        return []
    first, menu = CONTEXT_MENUS[page]
    view = audit.find(audit.app, lambda o: o.get_role_name() in ("list", "tree") and
                      o.get_child_count() > 0 and
                      any(c.get_name() == first for c in audit.children(o)[:3]))
    assert view is not None, f"no view with the entry {first!r} on the page {page!r}"
    return [audit.audit_context_menu(page, view, first, menu)]


def dock_button(audit, title):
    for entry in audit.entries():
        if entry["class"].endswith("PinnableToolButton"):
            obj = audit.node(entry["path"])
            if obj.get_name() == title:
                return entry, obj
    raise AssertionError(f"no side button named {title!r}")


def open_dock(audit, rows, entry, button, how, opener, walk=True):
    """Opens a dock (opener(row) presses its side button or its shortcut) and judges where the
    focus went; the dock's title bar is walked; the dock collapses again."""
    title = button.get_name()
    row = Row("Docks", entry, "push button", f"{title}: {how} opens the dock")
    audit.report.rows.append(row)
    rows.append(row)
    since = len(audit.events)
    opener(row)
    audit.check_focus(row, since, f"{how} opened the dock")
    # What the open dock shows of the library: its title bar and the title bar's buttons.
    entries = audit.entries()
    docks = [e for e in entries if e["class"].endswith("PinnableDockWidget") and
             audit.node(e["path"]).get_name() == title]
    assert docks, f"the {title} dock did not open"
    prefix = docks[0]["path"]
    if walk:
        shown = [e for e in entries if e["path"][:len(prefix)] == prefix]
        rows += audit.audit_entries("Docks", shown, act=False, once=False)
    audit.do_action(button, "Press", Row("", None, "", ""))
    # The dock slides closed; the next one opens where it was.
    audit.wait(lambda: not any(e["path"] == prefix and e["class"] == docks[0]["class"]
                               for e in audit.entries()), "the dock to collapse")


def test_docks(window):
    """Each dock opened by its side button, and the Properties dock by its shortcut (Alt+2):
    the focus lands on a control that takes it, and the dock's title bar speaks."""
    audit = window
    rows = []
    for title in ("Outline", "Properties", "Log"):
        entry, button = dock_button(audit, title)
        open_dock(audit, rows, entry, button, "the side button",
                  lambda row, button=button: audit.do_action(button, "Press", row))
    entry, button = dock_button(audit, "Properties")
    open_dock(audit, rows, entry, button, "Alt+2", lambda row: audit.key(ord("2"), alt=True),
              walk=False)
    assert_clean(rows, "Docks")


def test_toolbar_dialog(window):
    """The Toolbars menu (a ToolBarMenu) and the Customize Toolbars dialog it opens, as a user
    opens them from the gallery's menu bar."""
    audit = window
    menu_bar = audit.find(audit.app, lambda o: o.get_role_name() == "menu bar")
    assert menu_bar is not None, "the gallery's menu bar is not in the accessible tree"
    menu_item = next((c for c in audit.children(menu_bar) if plain(c.get_name()) == "Toolbars"),
                     None)
    assert menu_item is not None, "no Toolbars menu in the menu bar"
    rows = []
    menu_entry = next(e for e in audit.stack.probe()["controls"]
                      if e["class"].endswith("ToolBarMenu"))
    row = Row("Toolbar dialog", menu_entry, "popup menu", "")
    audit.report.rows.append(row)
    rows.append(row)
    since = len(audit.events)
    audit.do_action(menu_item, "ShowMenu", row, "opening the Toolbars menu")
    popup = audit.wait(lambda: audit.shown_popup(since), "the Toolbars menu")
    assert popup is not None, "the Toolbars menu did not open through AT-SPI"
    props = audit.read(popup)
    row.role, row.name = props["role"], props["name"]
    audit.check_static(row, menu_entry, props)
    audit.audit_items(row, popup, props, menu_entry)
    configure = [c for c in audit.children(popup) if c.get_role_name() == "menu item"][-1]

    since = len(audit.events)
    audit.do_action(configure, "Press", row, f"{configure.get_name()!r}")

    def dialog_entry():
        return next((e for e in audit.entries() if e["class"].endswith("ToolBarDialog")), None)

    entry = audit.wait(dialog_entry, "the Customize Toolbars dialog")
    assert entry is not None, "the Customize Toolbars dialog did not open"
    dialog = audit.node(entry["path"])
    focus_row = Row("Toolbar dialog", entry, "dialog", "focus when the dialog shows")
    audit.report.rows.append(focus_row)
    rows.append(focus_row)
    audit.check_focus(focus_row, since, "the dialog showed")
    entries = [e for e in audit.entries() if e["path"][:len(entry["path"])] == entry["path"]]
    rows += audit.audit_entries("Toolbar dialog", entries)
    audit.close_dialog(dialog)
    assert_clean(rows, "Toolbar dialog")


def test_classes_walked(window):
    """The walk met the library's classes that the gallery shows (a walk over nothing passes
    nothing)."""
    audit = window
    walked = {row.cls for row in audit.report.rows}
    for cls in ("Controls::ColorToolButton", "Controls::ColorPushButton", "Controls::ColorButton",
                "Controls::ColorComboBox", "Controls::FormattingToolButton",
                "Controls::LineStyleComboBox", "Controls::RichTextComboBox",
                "Controls::InfiniteScrollBar", "Controls::MdiArea", "BlankRowTableView",
                "RichTextEditWidget", "ToolBarManager::ToolBarDialog",
                "EnhancedMainWindow::PinnableToolButton"):
        assert cls in walked, f"the audit did not walk a {cls}"
