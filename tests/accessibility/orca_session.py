"""A private desktop with Orca speaking into a file, for testing what a blind user hears.

    with OrcaSession() as session:
        session.launch(["Norvel", "--lang", "en"], env={"NORVEL_HOME": home})
        session.wait_for("Norvel")
        print(session.step("alt+f"))  # what Orca says in answer

The session starts, each in a temporary folder that nothing else reads: an X server (Xvfb), a
session bus with the accessibility bus and registry, a window manager (openbox: without one the
focus is lost when a dialog closes), speech-dispatcher whose only output module appends every
utterance to a file, and Orca. Keys go in through XTEST (xdotool), as from a keyboard.

Every process it starts carries a marker in its environment. stop() ends them, and a janitor
process then ends whatever else carries the marker (what the buses and speech-dispatcher started)
and removes the folder; the janitor does the same when the test dies without stopping (killed,
out of time). Nothing else is touched. Orca refuses to start beside another process named orca of
the same user: start() then raises OtherOrcaRunning before starting anything.

An answer to a key is complete once no utterance has come and none of the desktop's processes
has used the processor for a moment (settle), so that a slow or busy machine does not split
one answer over two keys.

Speech-dispatcher hands the text on in Unicode normalisation form NFKC (a Chinese full-width
comma arrives as ","), so texts to look for are normalised the same way.
"""

import collections
import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unicodedata
import uuid

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
MARKER = "NORVEL_ORCA_SESSION"

# Speech-dispatcher's configuration: one output module, a shell line per utterance.
SPEECHD_CONF = """\
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "en"
AudioOutputMethod "alsa"
"""
# The text is one chunk however long, and reaches the file as UTF-8 in any language.
TRANSCRIPT_MODULE_CONF = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' >> '{path}'"
GenericMaxChunkLength 1000000
GenericLanguage "en" "english" "utf-8"
GenericLanguage "zh" "chinese" "utf-8"
AddVoice "en" "MALE1" "transcript"
AddVoice "zh" "MALE1" "transcript"
"""
# The module opens an audio device though it plays nothing: ALSA's null device.
ASOUNDRC = "pcm.!default { type null }\nctl.!default { type hw card 0 }\n"

# Key echo would put every key sent into the transcript; braille has no display here.
ORCA_OPTIONS = ["--disable", "key-echo,braille,braille-monitor"]


def normalised(text):
    """`text` as speech-dispatcher passes it on."""
    return unicodedata.normalize("NFKC", text)


def other_orcas():
    """Orca refuses to start beside another process named orca of the same user."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True).stdout.split()
    return [int(pid) for pid in found]


def _die_with_parent():
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def end_marked_processes(token):
    """Kills every process carrying the session's marker and waits until they are gone."""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        left = marked_processes(token)
        if not left:
            return
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        time.sleep(0.05)


def marked_processes(token):
    mark = ("%s=%s" % (MARKER, token)).encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if mark in environ.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            pass
    return found


class Janitor:
    """A process of its own that ends the session's processes and removes its folder when
    the session stops, or when the test dies without stopping it (killed, out of time): the
    grandchildren, which the parent-death signal does not reach, go too."""

    def __init__(self, token, folder):
        reader, self._writer = os.pipe()
        self.pid = os.fork()
        if self.pid == 0:
            os.close(self._writer)
            for stop in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGALRM):
                signal.signal(stop, signal.SIG_IGN)
            os.read(reader, 1)  # returns when the test closes its end or dies
            end_marked_processes(token)
            shutil.rmtree(folder, ignore_errors=True)
            os._exit(0)
        os.close(reader)

    def finish(self):
        os.close(self._writer)
        os.waitpid(self.pid, 0)


# One thing said, and when it was found in the file (time.monotonic()).
Utterance = collections.namedtuple("Utterance", "text at")


class OrcaSession:
    """The desktop. `folder` is its temporary folder, removed with it; `a11y_bus` the address
    of its accessibility bus, for a test that asks AT-SPI as well (as AT_SPI_BUS_ADDRESS before
    pyatspi is imported); `utterances` everything said so far."""

    def __init__(self, orca_debug_file=None, screen="1280x1024x24"):
        """`orca_debug_file`: where Orca writes its debug log, whose "SPEECH OUTPUT:" lines
        hold each utterance as Orca made it; complete once Orca has ended."""
        self.orca_debug_file = orca_debug_file
        self.screen = screen
        self.token = uuid.uuid4().hex
        self.folder = None
        self.processes = []
        self.env = None
        self.a11y_bus = None
        self.utterances = []
        self._transcript_offset = 0
        self._partial = b""
        self._janitor = None

    # --- start and stop -------------------------------------------------------------------

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exception):
        self.stop()

    def start(self):
        others = other_orcas()
        if others:
            raise OtherOrcaRunning(others)
        self.folder = tempfile.mkdtemp(prefix="norvel-orca-")
        self._janitor = Janitor(self.token, self.folder)
        self.env = self._private_environment()
        self._start_x_server()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_window_manager()
        self._start_speech_dispatcher()
        self._start_orca()

    def stop(self):
        """Ends every process of this session, newest first, then whatever they started."""
        for _, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        deadline = time.monotonic() + 3
        for _, process in reversed(self.processes):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
        if self._janitor:
            self._janitor.finish()
            self._janitor = None
        self.folder = None

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def _private_environment(self):
        env = {name: value for name, value in os.environ.items()
               if name in ("PATH", "TMPDIR", "LD_LIBRARY_PATH") or name.startswith("ASAN_")
               or name.startswith("UBSAN_") or name.startswith("LSAN_")}
        for name in ("home", "config", "data", "cache", "runtime"):
            os.makedirs(self.path(name), mode=0o700)
        env.update({
            MARKER: self.token,
            "HOME": self.path("home"),
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_DATA_HOME": self.path("data"),
            "XDG_CACHE_HOME": self.path("cache"),
            "XDG_RUNTIME_DIR": self.path("runtime"),
            "LANG": "C.UTF-8",
            "GSETTINGS_BACKEND": "memory",
        })
        with open(self.path("home", ".asoundrc"), "w") as asoundrc:
            asoundrc.write(ASOUNDRC)
        return env

    def _spawn(self, name, argv, env=None, **options):
        log = open(self.path("%s.log" % name), "ab")
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                   stdout=options.pop("stdout", log), stderr=log,
                                   preexec_fn=_die_with_parent, **options)
        log.close()
        self.processes.append((name, process))
        return process

    def _start_x_server(self):
        reader, writer = os.pipe()
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(writer), "-screen", "0", self.screen,
                             "-nolisten", "tcp"], pass_fds=(writer,))
        os.close(writer)
        with os.fdopen(reader) as display:
            number = display.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start: " + self.log("Xvfb"))
        self.env["DISPLAY"] = ":" + number
        self._poll(lambda: self._xdotool_answers("getmouselocation"), 20,
                   "the X server takes no clients")

    def _start_window_manager(self):
        """Openbox, once it manages the screen (it has set the number of desktops)."""
        for _ in range(3):
            openbox = self._spawn("openbox", ["openbox", "--sm-disable"])
            deadline = time.monotonic() + 20
            while openbox.poll() is None and time.monotonic() < deadline:
                if self._xdotool_answers("get_num_desktops"):
                    return
                time.sleep(0.1)
        raise RuntimeError("openbox did not start: " + self.log("openbox"))

    def _xdotool_answers(self, command):
        answer = subprocess.run(["xdotool", command], env=self.env, capture_output=True)
        return answer.returncode == 0

    def _start_session_bus(self):
        process = self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                       "--print-address=1"], stdout=subprocess.PIPE)
        address = process.stdout.readline().decode().strip()
        process.stdout.close()
        if not address:
            raise RuntimeError("the session bus did not start: " + self.log("dbus"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_accessibility_bus(self):
        self._spawn("at-spi-bus-launcher", [BUS_LAUNCHER, "--launch-immediately"])
        self.a11y_bus = self._poll(self._ask_accessibility_bus, 20,
                                   "the accessibility bus did not start")
        self._spawn("at-spi2-registryd", [REGISTRY])

    def _ask_accessibility_bus(self):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=self.env, capture_output=True, text=True)
        return reply.stdout.strip() if reply.returncode == 0 else None

    def _start_speech_dispatcher(self):
        config = self.path("speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(config, "modules", "transcript.conf"), "w") as conf:
            conf.write(TRANSCRIPT_MODULE_CONF.format(path=self.path("speech.txt")))
        open(self.path("speech.txt"), "w").close()
        socket = self.path("runtime", "speechd.sock")
        self._spawn("speech-dispatcher",
                    ["speech-dispatcher", "--run-single", "--communication-method",
                     "unix_socket", "--socket-path", socket, "--config-dir", config,
                     "--timeout", "0"])
        self._poll(lambda: os.path.exists(socket), 20, "speech-dispatcher did not start")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def _start_orca(self):
        argv = ["orca", "--user-prefs", self.path("orca")] + ORCA_OPTIONS
        if self.orca_debug_file:
            argv += ["--debug-file", os.path.abspath(self.orca_debug_file)]
        self._spawn("orca", argv)
        # Orca greets when it is ready to follow the focus.
        try:
            self.wait_for("", timeout=30)
        except SpeechTimeout:
            raise RuntimeError("Orca did not start: " + self.log("orca"))

    def log(self, name):
        """The end of what the process started as `name` wrote to its output."""
        try:
            with open(self.path("%s.log" % name), errors="replace") as output:
                return output.read()[-2000:]
        except OSError:
            return ""

    @staticmethod
    def _poll(probe, timeout, failure):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = probe()
            if found:
                return found
            time.sleep(0.1)
        raise RuntimeError(failure)

    # --- the program under test -------------------------------------------------------------

    def launch(self, argv, env=None, name=None):
        """Starts a program on this desktop; its accessibility comes on as for a screen reader."""
        environment = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **(env or {}))
        return self._spawn(name or os.path.basename(argv[0]), argv, env=environment)

    # --- keys --------------------------------------------------------------------------------

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), env=self.env, check=True)

    def press(self, combo, hold=0.08):
        """One key, its modifiers ("alt+f", "shift+Tab") held down around it for a moment,
        so that Orca and the program both see them."""
        *modifiers, key = combo.split("+")
        for modifier in modifiers:
            self._xdotool("keydown", modifier)
        if modifiers:
            time.sleep(hold)
        self._xdotool("key", key)
        if modifiers:
            time.sleep(hold)
        for modifier in reversed(modifiers):
            self._xdotool("keyup", modifier)

    # --- speech ------------------------------------------------------------------------------

    def _read_transcript(self):
        with open(self.path("speech.txt"), "rb") as transcript:
            transcript.seek(self._transcript_offset)
            data = transcript.read()
        self._transcript_offset += len(data)
        lines = (self._partial + data).split(b"\n")
        self._partial = lines.pop()
        now = time.monotonic()
        for line in lines:
            text = line.decode("utf-8", "replace").strip()
            if text:
                self.utterances.append(Utterance(text, now))

    def mark(self):
        """A point in the transcript to collect speech from."""
        self._read_transcript()
        return len(self.utterances)

    def spoken(self, since=0):
        self._read_transcript()
        return [utterance.text for utterance in self.utterances[since:]]

    def wait_for(self, text, since=None, timeout=10):
        """Waits until an utterance after `since` contains `text`; returns that utterance."""
        since = len(self.utterances) if since is None else since
        wanted = normalised(text)
        deadline = time.monotonic() + timeout
        while True:
            self._read_transcript()
            for utterance in self.utterances[since:]:
                if wanted in utterance.text:
                    return utterance.text
            if time.monotonic() > deadline:
                raise SpeechTimeout("nothing said with %r in %.0f s; said: %s"
                                    % (text, timeout, self.spoken(since)))
            time.sleep(0.05)

    def settle(self, since=None, quiet=0.5, timeout=30):
        """What is said after `since` (default: now) once the desktop has calmed down: for
        `quiet` seconds no new utterance, no processor time used by any of its processes and
        none started or ended.
        Waiting on work rather than on the clock keeps a slow or busy machine from splitting
        one answer over two keys."""
        since = len(self.utterances) if since is None else since
        start = calm_since = time.monotonic()
        heard, work = since, self._work_done()
        while True:
            time.sleep(0.05)
            self._read_transcript()
            now = time.monotonic()
            if len(self.utterances) != heard or self._work_done() != work:
                heard, work, calm_since = len(self.utterances), self._work_done(), now
            if now - calm_since >= quiet or now - start > timeout:
                return [utterance.text for utterance in self.utterances[since:]]

    @staticmethod
    def _work_done():
        """The processor time used so far by this test's descendants, in clock ticks, and
        which of them exist: a process just started, not yet run, is work to come too."""
        ticks, alive = 0, []
        pending = [os.getpid()]
        while pending:
            pid = pending.pop()
            try:
                with open("/proc/%d/stat" % pid) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                for task in os.listdir("/proc/%d/task" % pid):
                    with open("/proc/%d/task/%s/children" % (pid, task)) as children:
                        pending.extend(int(child) for child in children.read().split())
            except (OSError, IndexError):
                continue
            if pid != os.getpid():  # the polling itself is no work of the desktop
                ticks += int(fields[11]) + int(fields[12])  # utime, stime
                alive.append(pid)
        return ticks, sorted(alive)

    def step(self, combo, **settling):
        """Presses `combo` and returns what is said in answer."""
        since = self.mark()
        self.press(combo)
        return self.settle(since, **settling)


class OtherOrcaRunning(RuntimeError):
    def __init__(self, pids):
        super().__init__("another process named orca runs for this user (pid %s); Orca "
                         "starts only alone" % ", ".join(map(str, pids)))
        self.pids = pids


class SpeechTimeout(AssertionError):
    pass
