#!/usr/bin/python3
"""What Orca says while a user works Norvel from the keyboard.

    /usr/bin/python3 orca_speech_test.py NORVEL SETTING_DIR en|zh [--transcript]
                     [--orca-debug FILE] [--deadline SECONDS]

Starts a private desktop with Orca (orca_session.py), Norvel with its demo radio on a temporary
program folder, and plays these scenarios with keys, collecting every utterance:

- start: the window as it opens;
- Tab round: Tab from the first control until the focus comes back to it;
- list value: a radio-wide list, its value moved down and back with the arrow keys;
- File menu: Alt+F, then Down through every item, then Escape;
- port dialog: opened through the Settings menu, a Tab round through it, Escape;
- read: Program > Read, the dialog's button, until the window has the focus again;
- grid: Shift+Tab past the first control into the grid, then along row 1, down two rows, back
  along row 3, and Orca's Where Am I (KP_Enter).

Checked: each control's label is spoken with its role when it gets the focus, on the first visit:
the lists with their values and the frequency boxes too; a list's new value under the arrow
keys; the File menu's items, the port dialog's controls, the read dialog and the read's outcome,
said once the window has the focus again; that the focus comes back to the window after each
menu and dialog; and the grid as a table: its name on entering, the whole row with its channel
when the row changes, the column's title with the cell along a row, and frequencies never cut
short. --transcript prints what was said at each key of every scenario; a failing scenario
prints its own; --orca-debug keeps Orca's own log, whose "SPEECH OUTPUT:" lines hold each
utterance before speech-dispatcher. Exit status 77 means another Orca runs for this
user, beside which Orca does not start.
"""

import argparse
import re
import signal
import sys
import time

from orca_session import OrcaSession, OtherOrcaRunning, SpeechTimeout, normalised
from program_folder import prepare_program_folder

SKIPPED = 77

# Per language: what Orca says today when things work. Spoken fragments are compared in
# speech-dispatcher's normal form (see orca_session.normalised).
LANGUAGES = {
    "en": {
        "code": 2,
        "title": "Norvel Radio Programming Software",
        "first": "Model Type: combo box",
        "focus": ["Model Type: combo box", "Moni Key: combo box", "Time Out Timer: combo box",
                  "Squelch Level: combo box", "Battery Save: combo box", "Beep Tone: combo box",
                  "Rx Frequency: text", "Tx Frequency: text",
                  "Clear All Channels Data check box", "OK push button",
                  "Channel No: combo box", "Channel No: scroll bar"],
        "list": "Squelch Level: combo box",
        # Each list's label and the value the demo starts with.
        "values": [("Model Type: combo box", "NV-16U2."),
                   ("Moni Key: combo box", "SQ Off Momentary."),
                   ("Time Out Timer: combo box", "60."), ("Squelch Level: combo box", "6."),
                   ("Battery Save: combo box", "OFF."), ("Beep Tone: combo box", "ON."),
                   ("Channel No: combo box", "1.")],
        "list_moves": ("notification 7", "notification 6"),
        "outcome": "Communication success",
        "file_menu": ["New", "Open", "Save", "Save As", "Exit"],
        "port_keys": ["alt+s", "c"],
        "port_dialog": ["Communication Port dialog", "COM1", "radio button", "OK push button",
                        "Cancel push button"],
        "read_keys": ["alt+p", "r"],
        "read_dialog": ["Communicate dialog", "Read push button"],
        "grid": "Channel Information",
        "channel": "Channel %d,",
        "columns": ["RX Freq", "TX Freq", "QT/DQT Dec", "QT/DQT Enc", "BCL"],
    },
    "zh": {
        "code": 1,
        "title": "Norvel系列对讲机编程软件",
        "first": "机型: combo box",
        "focus": ["机型: combo box", "监听键: combo box", "发射定时[秒]: combo box",
                  "静噪等级: combo box", "省电: combo box", "提示音: combo box",
                  "接收频率: text", "发射频率: text", "删除所有信道数据 check box",
                  "确定 push button", "信道: combo box", "信道: scroll bar"],
        "list": "静噪等级: combo box",
        "values": [("机型: combo box", "NV-16U2."), ("监听键: combo box", "静噪关闭."),
                   ("发射定时[秒]: combo box", "60."), ("静噪等级: combo box", "6."),
                   ("省电: combo box", "关闭."), ("提示音: combo box", "打开."),
                   ("信道: combo box", "1.")],
        "list_moves": ("notification 7", "notification 6"),
        "outcome": "通信成功",
        "file_menu": ["新建(N)", "打开(O)", "保存(S)", "另存为(A)", "退出(Q)"],
        "port_keys": ["alt+s", "p"],
        "port_dialog": ["通信端口设置 dialog", "COM1", "radio button", "确定 push button",
                        "取消 push button"],
        "read_keys": ["alt+p", "r"],
        "read_dialog": ["通信 dialog", "读(R) push button"],
        "grid": "信道信息",
        "channel": "信道 %d，",
        "columns": ["接收频率", "发射频率", "QT/DQT解码", "QT/DQT编码", "遇忙禁发"],
    },
}

# A frequency as the grid shows it, and one cut short by the screen reader.
WHOLE_FREQUENCY = re.compile(r"\b\d{3}\.\d{5}\b")
CUT_FREQUENCY = re.compile(r"\b\d{3}\.\d{1,4}\b")

ROUND_LIMIT = 30  # Tab stops or menu items before a round counts as lost
ANYTHING = ""  # a fragment every utterance holds


class Scenario:
    """The keys of one scenario with what was said after each, and what went wrong."""

    def __init__(self, session, name):
        self.session = session
        self.name = name
        self.steps = []
        self.faults = []

    def step(self, combo, **settling):
        said = self.session.step(combo, **settling)
        self.steps.append((combo, said))
        return said

    def step_until(self, combo, fragment, limit=ROUND_LIMIT):
        """Presses `combo` until `fragment` is said; False when it never is."""
        for _ in range(limit):
            if mentions(self.step(combo), fragment):
                return True
        self.fail("%r never said within %d presses of %s" % (fragment, limit, combo))
        return False

    def step_expecting(self, combo, fragment, timeout=15, **settling):
        """Presses `combo`, waits until `fragment` is said, then until speech settles."""
        since = self.session.mark()
        self.session.press(combo)
        return self.answer(combo, since, fragment, timeout, **settling)

    def answer(self, what, since, fragment, timeout, **settling):
        """What is said after `since`, once `fragment` has been and speech has settled."""
        try:
            self.session.wait_for(fragment, since=since, timeout=timeout)
        except SpeechTimeout as late:
            self.fail(str(late))
        said = self.session.settle(since, **settling)
        self.steps.append((what, said))
        return said

    def said(self):
        return [utterance for _, said in self.steps for utterance in said]

    def expect_said(self, fragments, what):
        missing = [fragment for fragment in fragments if not mentions(self.said(), fragment)]
        if missing:
            self.fail("%s: never said %s" % (what, missing))

    def fail(self, fault):
        self.faults.append(fault)

    def transcript(self):
        lines = ["--- %s ---" % self.name]
        for combo, said in self.steps:
            lines.append("%-10s %s" % (combo, " | ".join(said) if said else "(silence)"))
        lines.extend("FAIL " + fault for fault in self.faults)
        return "\n".join(lines)


def mentions(utterances, fragment):
    wanted = normalised(fragment)
    return any(wanted in utterance for utterance in utterances)


def menu_item(utterance):
    """A menu item as Orca says it: its text, with a full stop after a letter."""
    return utterance[:-1] if utterance.endswith(".") else utterance


# --- scenarios -------------------------------------------------------------------------------

def start(scenario, texts, program, home, language):
    """Starts Norvel; returns its process."""
    session = scenario.session
    since = session.mark()
    norvel = session.launch([program, "--lang", language, "--demo"],
                            env={"NORVEL_HOME": home}, name="Norvel")
    scenario.answer("(start)", since, texts["first"], timeout=60)
    scenario.expect_said([texts["title"]], "the window as it opens")
    if scenario.faults:
        for name in ("Norvel", "orca", "openbox"):
            scenario.fail("%s wrote: %s" % (name, session.log(name).strip() or "nothing"))
    return norvel


def tab_round(scenario, texts):
    if not scenario.step_until("Tab", texts["first"]):
        return
    scenario.expect_said(texts["focus"], "the Tab round")
    # A list's value comes in the same answer as its label.
    for label, value in texts["values"]:
        answers = [said for _, said in scenario.steps if mentions(said, label)]
        if answers and not mentions(answers[0], value):
            scenario.fail("the Tab round said %r without the value %r" % (label, value))


def list_value(scenario, texts):
    if not scenario.step_until("Tab", texts["list"]):
        return
    for combo, value in zip(("Down", "Up"), texts["list_moves"]):
        if not mentions(scenario.step(combo), value):
            scenario.fail("%s on the list did not say %r" % (combo, value))


def file_menu(scenario, texts):
    opened = [menu_item(utterance) for utterance in scenario.step_expecting("alt+f", ANYTHING)]
    if not opened:
        return
    said = list(opened)
    for _ in range(ROUND_LIMIT):
        answer = [menu_item(utterance) for utterance in scenario.step("Down")]
        if opened[0] in answer:
            break
        said.extend(answer)
    missing = [item for item in texts["file_menu"] if normalised(item) not in said]
    if missing:
        scenario.fail("File menu: never said the items %s" % missing)
    scenario.step("Escape")
    # The focus is back in the window: Orca announces it.
    scenario.step_expecting("Escape", ANYTHING)


def port_dialog(scenario, texts):
    *menu, item = texts["port_keys"]
    for combo in menu:
        scenario.step(combo)
    opened = scenario.step_expecting(item, texts["port_dialog"][0])
    if scenario.faults:
        return
    focused = opened[-1]
    for _ in range(ROUND_LIMIT):
        if focused in scenario.step("Tab"):
            break
    scenario.expect_said(texts["port_dialog"], "the port dialog")
    scenario.step_expecting("Escape", texts["title"])


def read(scenario, texts):
    *menu, item = texts["read_keys"]
    for combo in menu:
        scenario.step(combo)
    scenario.step_expecting(item, texts["read_dialog"][0])
    scenario.expect_said(texts["read_dialog"], "the read dialog")
    # The read runs for some seconds; the window is spoken when the dialog has closed, and
    # then the outcome.
    said = scenario.step_expecting("Return", texts["outcome"], timeout=60, quiet=1.5)
    heard = [utterance for utterance in said if mentions([utterance], texts["title"])
             or mentions([utterance], texts["outcome"])]
    if len(heard) < 2 or not mentions(heard[-1:], texts["outcome"]):
        scenario.fail("the read's end did not say the window and then %r" % texts["outcome"])


def grid(scenario, texts):
    # The grid is the last Tab stop, just before the first control.
    if not scenario.step_until("shift+Tab", texts["first"]):
        return
    entered = scenario.step("shift+Tab")
    if not (mentions(entered, texts["grid"]) and mentions(entered, "table")):
        scenario.fail("entering the grid said %s, not the table %r" % (entered, texts["grid"]))
    columns = texts["columns"]
    # Orca reads the whole row when the row changes, entering it included, and the first
    # column names the channel; within a row it says the new column's title, then the cell.
    along = [scenario.step("Right") for _ in columns[1:]]
    rows = [scenario.step("Down") for _ in range(2)]
    back = [scenario.step("Left") for _ in columns[:-1]]
    # Where Am I says the row header of the cell too, here channel 3.
    where = scenario.step("KP_Enter")
    if not (mentions(where, columns[0]) and "3." in where):
        scenario.fail("Where Am I said %s, not the column %r and channel 3" % (where, columns[0]))
    for channel, said in enumerate([entered] + rows, start=1):
        if len(WHOLE_FREQUENCY.findall(" ".join(said))) < 2:
            scenario.fail("a new row was not read whole: %s" % said)
        if not mentions(said, texts["channel"] % channel):
            scenario.fail("a new row did not name channel %d: %s" % (channel, said))
    for title, said in zip(columns[1:] + columns[-2::-1], along + back):
        if not (mentions(said, title) and mentions(said, "column header")):
            scenario.fail("moving to the column %r said %s" % (title, said))
    cut = [utterance for utterance in scenario.said() if CUT_FREQUENCY.search(utterance)]
    if cut:
        scenario.fail("the grid cut values short: %s" % cut)


SCENARIOS = [
    ("Tab round", tab_round),
    ("list value", list_value),
    ("File menu", file_menu),
    ("port dialog", port_dialog),
    ("read", read),
    ("grid", grid),
]


# --- running ---------------------------------------------------------------------------------

def run(session, program, setting_dir, language, show_transcripts):
    texts = LANGUAGES[language]
    # In the session's folder, which goes with the session however the run ends.
    home = prepare_program_folder(setting_dir, texts["code"], first_start=False,
                                  parent=session.folder)
    scenarios = [Scenario(session, "start (%s)" % language)]
    try:
        norvel = start(scenarios[0], texts, program, home, language)
        for name, play in SCENARIOS:
            if scenarios[0].faults or norvel.poll() is not None:
                break
            scenarios.append(Scenario(session, "%s (%s)" % (name, language)))
            play(scenarios[-1], texts)
        if norvel.poll() is not None:
            scenarios[-1].fail("Norvel ended with status %d" % norvel.returncode)
    except BaseException as interruption:
        scenarios[-1].fail("stopped: %s" % (interruption or type(interruption).__name__))
        raise
    finally:
        for scenario in scenarios:
            if show_transcripts or scenario.faults:
                print(scenario.transcript(), flush=True)
    faults = [fault for scenario in scenarios for fault in scenario.faults]
    print("%s: %d scenarios, %d faults" % (language, len(scenarios), len(faults)))
    return 1 if faults else 0


class DeadlinePassed(Exception):
    pass


def raise_deadline(*_):
    raise DeadlinePassed("the test ran out of time")


def raise_exit(signum, _):
    raise SystemExit(128 + signum)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("setting_dir")
    parser.add_argument("language", choices=sorted(LANGUAGES))
    parser.add_argument("--transcript", action="store_true",
                        help="print what was said at each key of every scenario")
    parser.add_argument("--orca-debug", metavar="FILE", help="keep Orca's debug log in FILE")
    parser.add_argument("--deadline", type=int, default=240,
                        help="seconds after which the test stops and cleans up")
    arguments = parser.parse_args()

    # Whatever ends the run, the session's processes are ended first.
    signal.signal(signal.SIGTERM, raise_exit)
    signal.signal(signal.SIGHUP, raise_exit)
    signal.signal(signal.SIGALRM, raise_deadline)
    signal.alarm(arguments.deadline)
    began = time.monotonic()
    try:
        with OrcaSession(orca_debug_file=arguments.orca_debug) as session:
            status = run(session, arguments.program, arguments.setting_dir,
                         arguments.language, arguments.transcript)
    except OtherOrcaRunning as other:
        print("SKIPPED: %s" % other)
        return SKIPPED
    except DeadlinePassed as late:
        print("FAIL: %s (%d s)" % (late, arguments.deadline))
        return 1
    finally:
        signal.alarm(0)
    print("%.0f s" % (time.monotonic() - began))
    return status


if __name__ == "__main__":
    sys.exit(main())
