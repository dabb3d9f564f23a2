#!/usr/bin/python3
"""Walks Norvel's accessibility tree through AT-SPI, as a Linux screen reader does.

Run inside its own session bus and X display:
    xvfb-run -a dbus-run-session -- /usr/bin/python3 atspi_names_test.py NORVEL SETTING_DIR en|zh
It starts the accessibility bus and registry of that session, starts Norvel on a temporary
program folder, and checks that every control that takes the focus, in the main window and in
the dialogs its menus open, is named by its label: its own name is the label's text, or, for a
drop-down list (whose name is its value on Linux), a "labelled by" relation leads to the label.
The grid must be a table named by its frame, with the channel numbers and the column titles as
its headers. The dialogs are opened through the menu items'
own AT-SPI actions; each dialog gets a fresh start of Norvel, since closing one would need a
window manager that Xvfb does not have.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

from program_folder import prepare_program_folder

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"

# Per language: the grid's column titles, the menu paths to the dialogs, and the title of the
# frame of the grid.
LANGUAGES = {
    "en": {
        "code": 2,
        "columns": ["RX Freq.", "TX Freq.", "QT/DQT Dec.", "QT/DQT Enc.", "BCL"],
        "grid": "Channel Information",
        "dialogs": [
            ("Settings", "Communication Port"),
            ("Program", "Read"),
            ("Help", "About"),
            ("File", "Print Preview..."),
        ],
    },
    "zh": {
        "code": 1,
        "columns": ["接收频率", "发射频率", "QT/DQT解码", "QT/DQT编码", "遇忙禁发"],
        "grid": "信道信息",
        "dialogs": [
            ("设置", "通信端口"),
            ("编程", "读频"),
            ("帮助", "关于"),
            ("文件", "打印预览"),
        ],
    },
}


def a11y_bus_address():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True, text=True)
        if reply.returncode == 0 and reply.stdout.strip():
            return reply.stdout.strip()
        time.sleep(0.2)
    sys.exit("the accessibility bus did not start")


def start_accessibility_bus():
    """The session's accessibility bus and registry, as a desktop session starts them."""
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"])
    # The client side (pyatspi) takes the bus from this variable; it is set before the
    # first import of pyatspi.
    os.environ["AT_SPI_BUS_ADDRESS"] = a11y_bus_address()
    registry = subprocess.Popen([REGISTRY])
    return [registry, launcher]


class Norvel:
    """One run of Norvel, found in the accessibility tree."""

    def __init__(self, program, home, arguments):
        env = dict(os.environ, NORVEL_HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Qt 6.4 given the bus address directly connects but never registers with the
        # registry; asked for it on the session bus, as on a desktop, it does.
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program] + arguments, env=env)
        self.app = self._find_application()

    def _find_application(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Norvel" and app.childCount > 0:
                    return app
            time.sleep(0.2)
        raise AssertionError("Norvel did not appear in the accessibility tree")

    def windows(self):
        return [window for window in self.app if window is not None]

    def wait_for_window(self, role, known=()):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            for window in self.windows():
                if window.getRoleName() == role and window.name not in known:
                    if showing(window):
                        time.sleep(0.3)  # let it finish laying out
                        return window
            time.sleep(0.1)
        raise AssertionError("no %s appeared; windows: %s" % (
            role, [(w.getRoleName(), w.name) for w in self.windows()]))

    def end(self):
        self.process.kill()
        self.process.wait()


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def focusable(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSABLE)


def children(acc):
    return [child for child in acc if child is not None]


def labels_of(acc):
    """The labels a control is "labelled by", frames (panels) left out."""
    found = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for index in range(relation.getNTargets()):
            target = relation.getTarget(index)
            if target.getRoleName() == "label":
                found.append(target.name)
    return found


def focusable_controls(acc, frames=()):
    """(control, titles of the frames around it) for each showing control taking the focus.
    The popup lists of drop-down lists and the cells of a table are their own business."""
    found = []
    for child in children(acc):
        if not showing(child):
            continue
        role = child.getRoleName()
        if focusable(child) and role not in ("list item", "menu item", "menu"):
            found.append((child, frames))
        if role in ("combo box", "menu bar", "table"):
            continue
        inner = frames + (child.name,) if role == "panel" and child.name else frames
        found.extend(focusable_controls(child, inner))
    return found


def naming_fault(control, frames):
    """Why `control` is not named by its label, or None."""
    role = control.getRoleName()
    name = control.name.strip()
    labels = labels_of(control)
    if role == "combo box":
        # On Linux Qt names a drop-down list by its value; its label travels in the relation.
        if not labels or not labels[0].strip():
            return "drop-down list %r is labelled by no label" % name
        return None
    if not name:
        return "%s without a name" % role
    # A table that fills its frame alone is named by it.
    if name in frames and role != "table":
        return "%s named only by its frame %r" % (role, name)
    if labels and name != labels[0]:
        return "%s named %r, its label says %r" % (role, name, labels[0])
    return None


def check_window(window, what):
    """Faults of every focusable control of `window`; the count of controls checked."""
    controls = focusable_controls(window)
    faults = []
    for control, frames in controls:
        fault = naming_fault(control, frames)
        if fault:
            faults.append("%s: %s" % (what, fault))
    return faults, len(controls)


def find(acc, role, name=None, depth=0):
    for child in children(acc):
        if child.getRoleName() == role and (name is None or child.name.strip() == name):
            return child
        if depth < 12 and child.getRoleName() not in ("combo box",):
            found = find(child, role, name, depth + 1)
            if found:
                return found
    return None


def check_grid(window, texts):
    """The grid is a table named by its frame, its headers the channels and the column titles."""
    grid = find(window, "table", texts["grid"])
    if grid is None:
        return ["no table %r" % texts["grid"]]
    table = grid.queryTable()
    # The table also holds the hidden columns of the fields that are never shown, after these.
    shown = len(texts["columns"])
    columns = [table.getColumnDescription(column) for column in range(min(table.nColumns, shown))]
    rows = [table.getRowDescription(row) for row in range(table.nRows)]
    faults = []
    if columns != texts["columns"]:
        faults.append("grid: the columns are %s" % columns)
    if rows != [str(channel) for channel in range(1, 17)]:
        faults.append("grid: the rows are %s" % rows)
    return faults


def find_all(acc, role):
    found = []
    for child in children(acc):
        if not showing(child):
            continue
        if child.getRoleName() == role:
            found.append(child)
        if child.getRoleName() != "combo box":
            found.extend(find_all(child, role))
    return found


def check_toolbar(window):
    """Picture-only toolbar buttons are named (by their tool tips)."""
    faults = []
    bar = find(window, "tool bar")
    for button in find_all(bar, "push button") if bar else []:
        if not button.name.strip():
            faults.append("toolbar button without a name")
    return faults


def press(acc):
    """Runs a menu item's or button's action. An action that opens a modal dialog answers
    only when the dialog closes; the dialog is there meanwhile."""
    action = acc.queryAction()
    try:
        action.doAction(0)
    except Exception:  # the late answer of a modal dialog
        pass


def open_dialog(norvel, main, menu_name, item_name):
    bar = find(main, "menu bar")
    # Chinese captions carry their access key after the text: "设置(S)".
    menu = next(item for item in children(bar) if item.name.strip().startswith(menu_name))
    popup = children(menu)[0]
    item = next(entry for entry in children(popup) if entry.name.strip().startswith(item_name))
    press(item)
    return norvel.wait_for_window("dialog", known=(main.name,))


def run(program, setting_dir, language):
    texts = LANGUAGES[language]
    faults = []
    checked = 0

    # The first start asks for the language before the main window.
    home = prepare_program_folder(setting_dir, texts["code"], first_start=True)
    norvel = Norvel(program, home, ["--lang", language])
    try:
        chooser = norvel.wait_for_window("dialog")
        found, count = check_window(chooser, "language dialog")
        faults += found
        checked += count
    finally:
        norvel.end()
        shutil.rmtree(home, ignore_errors=True)

    home = prepare_program_folder(setting_dir, texts["code"], first_start=False)
    try:
        norvel = Norvel(program, home, ["--lang", language])
        try:
            main = norvel.wait_for_window("frame")
            found, count = check_window(main, "main window")
            print("main window: %d focusable controls, %d not named by their label"
                  % (count, len(found)))
            faults += found + check_grid(main, texts) + check_toolbar(main)
            checked += count
        finally:
            norvel.end()
        for menu_name, item_name in texts["dialogs"]:
            norvel = Norvel(program, home, ["--lang", language])
            try:
                main = norvel.wait_for_window("frame")
                dialog = open_dialog(norvel, main, menu_name, item_name)
                found, count = check_window(dialog, "%s > %s" % (menu_name, item_name))
                faults += found
                checked += count
            finally:
                norvel.end()
    finally:
        shutil.rmtree(home, ignore_errors=True)

    for fault in faults:
        print("FAIL " + fault)
    print("%s: %d focusable controls checked, %d faults" % (language, checked, len(faults)))
    return 1 if faults else 0


def stop_session_services():
    """Services the session bus started on demand would outlive the test and hold its output
    open, so that ctest waits for them: end every process of this session bus."""
    address = b"DBUS_SESSION_BUS_ADDRESS=" + os.environ.get("DBUS_SESSION_BUS_ADDRESS", "").encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if address not in environ.read().split(b"\0"):
                    continue
            os.kill(int(entry), signal.SIGKILL)
        except OSError:
            pass


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in LANGUAGES:
        sys.exit("usage: atspi_names_test.py NORVEL SETTING_DIR en|zh")
    helpers = start_accessibility_bus()
    global pyatspi
    import pyatspi  # after the bus address is known
    try:
        return run(sys.argv[1], sys.argv[2], sys.argv[3])
    finally:
        for process in helpers:
            process.kill()
        stop_session_services()


if __name__ == "__main__":
    sys.exit(main())
