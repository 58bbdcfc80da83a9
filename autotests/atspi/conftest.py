"""The AT-SPI audit's fixtures: the screen-reader stack with the gallery on it, shared by the
audit's areas, and the table of what the audit found, printed at the end of the run.

    /usr/bin/python3 -m pytest autotests/atspi --gallery build/ci-qt6/examples/gallery/kivGallery
        [--lang de]
"""

import os
import signal
import sys

import pytest

sys.path.insert(0, os.path.dirname(__file__))

import atspistack  # noqa: E402


def pytest_addoption(parser):
    parser.addoption("--gallery", help="the kivGallery program to audit")
    parser.addoption("--lang", default="en",
                     help="the language to run the gallery in (en, or de: then no name or "
                          "description may be left in English)")


def _interrupt(signum, frame):
    atspistack.stopping = True
    raise KeyboardInterrupt(f"signal {signum}")


def pytest_configure(config):
    config.audit_report = None
    # Stopped from outside (CTest's timeout, a CI run ending), pytest still tears the stack down.
    signal.signal(signal.SIGTERM, _interrupt)
    signal.signal(signal.SIGHUP, _interrupt)


@pytest.fixture(scope="session")
def stack(request):
    gallery = request.config.getoption("--gallery")
    if not gallery or not os.access(gallery, os.X_OK):
        pytest.fail(f"--gallery must name the kivGallery program (got {gallery!r})",
                    pytrace=False)
    missing = atspistack.missing_packages()
    if missing:
        # Never skipped: a machine without the stack cannot say that the library speaks.
        pytest.fail("the AT-SPI audit needs " + ", ".join(missing) +
                    "; scripts/common.sh lists the packages (the README's commands install "
                    "them)", pytrace=False)
    lang = request.config.getoption("--lang")
    arguments = [] if lang == "en" else ["--lang", lang]
    stack = atspistack.Stack(gallery, arguments)
    try:
        stack.start()
        yield stack
    finally:
        log = stack.log_tail()
        leftovers = stack.stop()
        if leftovers:
            pytest.fail(f"processes of the stack would not end: {leftovers}", pytrace=False)
        if stack.gallery_exit is not None and stack.gallery_exit < 0:
            pytest.fail(f"the gallery crashed (signal {-stack.gallery_exit}):\n{log}",
                        pytrace=False)


@pytest.fixture(scope="session")
def audit(request, stack):
    import audit as audit_module

    lang = request.config.getoption("--lang")
    auditor = audit_module.Auditor(stack, lang)
    request.config.audit_report = auditor.report
    auditor.connect()
    return auditor


def pytest_terminal_summary(terminalreporter, exitstatus, config):
    report = config.audit_report
    if report is None:
        return
    for line in report.table_lines():
        terminalreporter.write_line(line)
