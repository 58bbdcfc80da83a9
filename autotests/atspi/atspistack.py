"""A private screen-reader stack for the audit: Xvfb, a D-Bus session bus, the AT-SPI bus and
registry, and the gallery on them, torn down whole however the audit ends.

Nothing here sleeps to wait: every wait polls for its condition until a deadline.
"""

import ctypes
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The Debian packages the stack needs, and what of each it runs.
REQUIRED = {
    "Xvfb": "xvfb",
    "dbus-daemon": "dbus-daemon (from dbus)",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
}

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


class StackError(RuntimeError):
    pass


# Set when the audit is asked to stop (SIGTERM): every wait ends at once, and the stack is torn
# down as on any other failure.
stopping = False


def check_stopping():
    if stopping:
        raise KeyboardInterrupt("the audit was stopped")


# Kills the stack's process groups when the audit itself dies without tearing the stack down
# (killed outright): it reads their ids, one a line, and acts on the end of its input, which
# comes when the audit exits, however it exits. "done" tells it that the audit has ended them.
GUARD = """
import os, shutil, signal, sys, time
groups = []
directory = sys.argv[1]
for line in sys.stdin:
    if line.strip() == "done":
        sys.exit(0)
    groups.append(int(line))
# Asked to end first (the X server then removes its socket), made to end after a while.
for sig in (signal.SIGTERM, signal.SIGKILL):
    alive = []
    for group in groups:
        try:
            os.killpg(group, sig)
            alive.append(group)
        except OSError:
            pass
    deadline = time.monotonic() + 3
    while alive and time.monotonic() < deadline:
        time.sleep(0.05)
        still = []
        for group in alive:
            try:
                os.killpg(group, 0)
                still.append(group)
            except OSError:
                pass
        alive = still
shutil.rmtree(directory, ignore_errors=True)
"""


def missing_packages():
    """What the stack lacks on this machine, as messages naming the Debian package."""
    missing = []
    for program, package in REQUIRED.items():
        if shutil.which(program) is None:
            missing.append(f"{program} (Debian package {package})")
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        import pyatspi  # noqa: F401
    except (ImportError, ValueError) as error:
        missing.append(f"pyatspi ({error}; Debian package python3-pyatspi)")
    return missing


def _die_with_parent():
    # A child the audit started must not outlive it, even when the audit is killed.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def poll(condition, timeout, what, interval=0.02, pump=None, interruptible=True):
    """condition()'s first true value, polled until `timeout` seconds have passed."""
    deadline = time.monotonic() + timeout
    while True:
        if interruptible:
            check_stopping()
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise StackError(f"timed out after {timeout} s waiting for {what}")
        if pump:
            pump(interval)
        else:
            time.sleep(interval)


class Stack:
    """Starts the stack in start(); stop() ends every process it started, and their children."""

    def __init__(self, gallery, arguments=(), timeout=20):
        self.gallery = gallery
        self.arguments = list(arguments)
        self.timeout = timeout
        self.processes = []  # (name, Popen), in the order started
        self.guard = None
        self.directory = None
        self.env = None
        self.gallery_process = None
        self.gallery_exit = None  # how the gallery ended when its input closed
        self.pending = b""

    # -- starting

    def _spawn(self, name, command, **options):
        options.setdefault("stdin", subprocess.DEVNULL)
        options.setdefault("env", self.env)
        log = open(os.path.join(self.directory, name + ".log"), "wb")
        options.setdefault("stderr", log)
        process = subprocess.Popen(
            command, start_new_session=True, preexec_fn=_die_with_parent, **options
        )
        log.close()
        self.processes.append((name, process))
        self.guard.stdin.write(f"{process.pid}\n".encode())
        self.guard.stdin.flush()
        return process

    def start(self):
        # Orphans of the stack (the AT-SPI bus and registry daemons) come back to this process,
        # which reaps them in stop().
        _libc.prctl(PR_SET_CHILD_SUBREAPER, 1)
        self.directory = tempfile.mkdtemp(prefix="kiv-atspi-")
        self.guard = subprocess.Popen([sys.executable, "-c", GUARD, self.directory],
                                      stdin=subprocess.PIPE, start_new_session=True)
        os.chmod(self.directory, 0o700)
        home = os.path.join(self.directory, "home")
        os.mkdir(home)
        self.env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "AT_SPI_", "QT_", "XDG_", "WAYLAND_"))
            and key not in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER")
        }
        # Settings, the records database and runtime files stay inside the stack's folder.
        self.env.update(
            HOME=home,
            XDG_RUNTIME_DIR=self.directory,
            XDG_CONFIG_HOME=os.path.join(home, "config"),
            XDG_DATA_HOME=os.path.join(home, "data"),
            XDG_CACHE_HOME=os.path.join(home, "cache"),
        )
        self._start_x()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_gallery()

    def _start_x(self):
        read_end, write_end = os.pipe()
        try:
            self._spawn(
                "xvfb",
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_end],
            )
        finally:
            os.close(write_end)
        number = self._read_line(read_end, "the X display number").strip()
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number

    def _start_session_bus(self):
        # A bus of its own with no service files: nothing on it is started behind the audit's
        # back (Debian's session bus would start a second AT-SPI bus launcher).
        config = os.path.join(self.directory, "session.conf")
        with open(config, "w") as file:
            file.write(
                '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"'
                ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                "<busconfig><type>session</type>"
                f"<listen>unix:dir={self.directory}</listen><auth>EXTERNAL</auth>"
                '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
                '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n'
            )
        bus = self._spawn(
            "dbus-session",
            ["dbus-daemon", "--config-file=" + config, "--nofork", "--nopidfile",
             "--print-address=1"],
            stdout=subprocess.PIPE,
        )
        address = self._read_line(bus.stdout.fileno(), "the session bus address").strip()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _bus_call(self, address, destination, path, interface, method, parameters=None,
                  reply_type=None):
        from gi.repository import Gio

        connection = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None,
            None,
        )
        try:
            return connection.call_sync(destination, path, interface, method, parameters,
                                        reply_type, Gio.DBusCallFlags.NONE, 5000, None)
        finally:
            connection.close_sync(None)

    def _start_accessibility_bus(self):
        from gi.repository import GLib

        self._spawn("at-spi-bus-launcher",
                    ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def address():
            try:
                reply = self._bus_call(self.env["DBUS_SESSION_BUS_ADDRESS"], "org.a11y.Bus",
                                       "/org/a11y/bus", "org.a11y.Bus", "GetAddress")
            except GLib.Error:
                return None
            return reply.unpack()[0]

        a11y = poll(address, self.timeout, "the AT-SPI bus (org.a11y.Bus)")
        # The registry is started before the gallery, which registers with it when it starts.
        self._bus_call(a11y, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                       "org.freedesktop.DBus", "StartServiceByName",
                       GLib.Variant("(su)", ("org.a11y.atspi.Registry", 0)))
        self.env["AT_SPI_BUS_ADDRESS"] = a11y

    def _start_gallery(self):
        env = dict(self.env)
        # Qt finds the AT-SPI bus through the session bus's org.a11y.Bus, as on a desktop. Given
        # AT_SPI_BUS_ADDRESS, Qt 6.4's bridge connects to it but never registers the application.
        del env["AT_SPI_BUS_ADDRESS"]
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.gallery_process = self._spawn(
            "gallery",
            [self.gallery, "--accessibility-probe", *self.arguments],
            env=env,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
        )

    def _read_line(self, fd, what):
        """One line from fd, waiting at most the stack's timeout for it."""
        data = b""
        deadline = time.monotonic() + self.timeout
        while b"\n" not in data:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise StackError(f"timed out after {self.timeout} s waiting for {what}")
            chunk = os.read(fd, 4096)
            if not chunk:
                raise StackError(f"no {what}: the program ended ({self.log_tail()})")
            data += chunk
        return data.decode()

    # -- the probe

    def probe(self, command="controls"):
        """The gallery's answer to one probe command, as parsed JSON."""
        process = self.gallery_process
        if process.poll() is not None:
            raise StackError(f"the gallery ended with {process.returncode}: {self.log_tail()}")
        process.stdin.write(command.encode() + b"\n")
        process.stdin.flush()
        fd = process.stdout.fileno()
        deadline = time.monotonic() + self.timeout
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise StackError(f"the gallery did not answer '{command}' within "
                                 f"{self.timeout} s")
            chunk = os.read(fd, 1 << 20)
            if not chunk:
                raise StackError(f"the gallery closed its output: {self.log_tail()}")
            self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        reply = json.loads(line)
        if "error" in reply:
            raise StackError("probe: " + reply["error"])
        return reply

    def log_tail(self, name="gallery", lines=20):
        try:
            with open(os.path.join(self.directory, name + ".log"), errors="replace") as file:
                return "".join(file.readlines()[-lines:]).strip() or "(no output)"
        except OSError:
            return "(no log)"

    # -- stopping

    def _group_members(self, pgid):
        members = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as file:
                    fields = file.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            # fields: state ppid pgrp ...; a zombie is gone already.
            if int(fields[2]) == pgid and fields[0] != "Z":
                members.append(int(entry))
        return members

    def stop(self):
        """Ends every process of the stack; returns the pids that would not end (none)."""
        groups = [process.pid for _, process in self.processes]
        # The gallery first, so that it does not see its buses vanish.
        if self.gallery_process and self.gallery_process.poll() is None:
            try:
                self.gallery_process.stdin.close()
                self.gallery_exit = self.gallery_process.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                pass
        for name, process in reversed(self.processes):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(timeout=5)
                    break
                except subprocess.TimeoutExpired:
                    continue
            for stream in (process.stdin, process.stdout):
                if stream:
                    try:
                        stream.close()
                    except OSError:
                        pass
        # The groups' other members (the buses' daemons) end with their group; reap them.
        leftovers = []
        for pgid in groups:
            try:
                poll(lambda: not self._group_members(pgid), 5, f"process group {pgid} to end",
                     interruptible=False)
            except StackError:
                for pid in self._group_members(pgid):
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                leftovers += self._group_members(pgid)
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                # Children remain that are not ours to end (pytest's own); leave them be.
                break
        if self.guard:
            try:
                self.guard.stdin.write(b"done\n")
                self.guard.stdin.close()
            except OSError:
                pass
            self.guard.wait()
        if self.directory:
            shutil.rmtree(self.directory, ignore_errors=True)
        return leftovers
