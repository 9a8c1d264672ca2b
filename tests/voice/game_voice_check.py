#!/usr/bin/python3
"""The voice in the built game, heard.

Run by run-game-voice-check.sh inside a private X server and PulseAudio
server. Plays the game with keys and records the voice's sink: the name
prompt and the target of every deal are heard, the music is softer under the
voice, between words the sound server has no stream of the voice, switched
off nothing is heard, and without any sound device the game starts and plays
silently and as fast. Prints what it measures.

usage: game_voice_check.py <program folder> <voice monitor> <music monitor> [report file]
(the voice is recorded beside the report, as a .wav of the same name)
"""

import array
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import wave

RATE = 16000
FRAME = RATE // 100  # 10 ms
AUDIBLE = 0.005  # RMS of a 10 ms frame, full scale 1
TWIP = 15  # twips per pixel at 96 dpi

failures = []
lines = []


def say(text):
    print(text, flush=True)
    lines.append(text)


def check(ok, what):
    if not ok:
        failures.append(what)
        say("FAILED: " + what)
    return ok


# The main screen's content in design pixels (twips 12255 x 8625), laid out at
# the largest scale that fits the window, centred across.
CONTENT = (817, 575)


def twips(left, top, width, height, client):
    """Centre of a control given in twips, in pixels from the client's top left."""
    scale = min(client[2] / CONTENT[0], client[3] / CONTENT[1])
    offset = round((client[2] - CONTENT[0] * scale) / 2)
    return (round(offset + (left + width / 2) / TWIP * scale), round((top + height / 2) / TWIP * scale))


class Recorder:
    """parec on a sink's monitor; every chunk is stamped when it arrives."""

    def __init__(self, source):
        self.samples = array.array("h")
        self.rms = []  # of each whole 10 ms frame, computed as it arrives
        self.chunks = []  # (samples so far, monotonic time)
        self.lock = threading.Lock()
        self.proc = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", "--rate=%d" % RATE, "--channels=1", "--latency-msec=10",
             "--device=" + source], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        rest = b""
        while True:
            data = self.proc.stdout.read1(4096)
            if not data:
                return
            data = rest + data
            whole = len(data) // 2 * 2
            rest = data[whole:]
            now = time.monotonic()
            with self.lock:
                self.samples.frombytes(data[:whole])
                self.chunks.append((len(self.samples), now))
                while (len(self.rms) + 1) * FRAME <= len(self.samples):
                    frame = self.samples[len(self.rms) * FRAME:(len(self.rms) + 1) * FRAME]
                    self.rms.append(math.sqrt(sum(v * v for v in frame) / FRAME) / 32768.0)

    def size(self):
        with self.lock:
            return len(self.rms) * FRAME

    def at(self, when):
        """The sample recorded at a moment (monotonic); the end when not yet recorded."""
        with self.lock:
            for end, stamp in self.chunks:
                if stamp >= when:
                    return max(0, end - int((stamp - when) * RATE))
            return len(self.samples)

    def time_of(self, i):
        with self.lock:
            for end, stamp in self.chunks:
                if i < end:
                    return stamp - (end - i) / RATE
        return time.monotonic()

    def frames(self, start, stop):
        with self.lock:
            return self.rms[start // FRAME:stop // FRAME]

    def heard(self, start, stop):
        """(first loud sample or None, seconds of sound from first to last loud frame, peak)."""
        frames = self.frames(start, stop)
        loud = [i for i, f in enumerate(frames) if f >= AUDIBLE]
        peak = max(frames, default=0.0)
        if not loud:
            return None, 0.0, peak
        return start // FRAME * FRAME + loud[0] * FRAME, (loud[-1] - loud[0] + 1) * FRAME / RATE, peak

    def wait_until(self, count, timeout=10):
        end = time.monotonic() + timeout
        while self.size() < count and time.monotonic() < end:
            time.sleep(0.01)
        return self.size() >= count

    def wait_sound(self, start, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            first, _, _ = self.heard(start, self.size())
            if first is not None:
                return first
            time.sleep(0.02)
        return None

    def wait_quiet(self, ms=400, timeout=15):
        """Until the last ms were silent; the sample where the quiet began."""
        end = time.monotonic() + timeout
        need = ms * RATE // 1000
        while time.monotonic() < end:
            size = self.size()
            if size >= need:
                first, _, _ = self.heard(size - need, size)
                if first is None:
                    return size - need
            time.sleep(0.05)
        return None

    def save_wav(self, path, start, stop):
        with self.lock:
            part = self.samples[start:stop]
        with wave.open(path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(part.tobytes())

    def close(self):
        self.proc.kill()
        self.proc.wait()


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=15).stdout.strip()


def voice_streams():
    """The game's voice streams on the sound server: (all, running)."""
    streams = run("pactl", "list", "sink-inputs").split("Sink Input #")[1:]
    voices = [s for s in streams if 'media.name = "Stem"' in s]
    return len(voices), sum(1 for s in voices if "Corked: no" in s)


def key(k):
    run("xdotool", "key", k)


def click(client, left, top, width, height):
    x, y = twips(left, top, width, height, client)
    run("xdotool", "mousemove", str(client[0] + x), str(client[1] + y), "click", "1")
    time.sleep(0.15)


def find_window(pattern, timeout):
    end = time.monotonic() + timeout
    while True:
        ids = run("xdotool", "search", "--onlyvisible", "--name", pattern)
        if ids:
            return ids.split("\n")[-1]
        if time.monotonic() > end:
            return None
        time.sleep(0.02)


def wait_gone(pattern, timeout=5):
    end = time.monotonic() + timeout
    while find_window(pattern, 0):
        if time.monotonic() > end:
            return False
        time.sleep(0.05)
    return True


def geometry(window):
    values = {}
    for line in run("xwininfo", "-id", window).split("\n"):
        name, _, value = line.partition(":")
        values[name.strip()] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def main_window(timeout=5):
    """The largest visible window of the game (the title scrolls)."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        best = None
        for window in run("xdotool", "search", "--onlyvisible", "--class", "telkiran").split("\n"):
            if not window:
                continue
            g = geometry(window)
            if g[2] >= 12015 // TWIP and (best is None or g[2] * g[3] > best[2] * best[3]):
                best = g
        if best:
            return best
        time.sleep(0.05)
    return None


class Game:
    """The built game in a folder of its own, with a configuration folder of its own."""

    def __init__(self, program, env_extra):
        self.folder = tempfile.mkdtemp(prefix="telkiran-voice-game-")
        for sub in ("Beeld", "Data", "Geluid"):
            shutil.copytree(os.path.join(program, sub), os.path.join(self.folder, sub))
        shutil.copy2(os.path.join(program, "telkiran"), self.folder)
        self.config = os.path.join(self.folder, "config")
        env = dict(os.environ, XDG_CONFIG_HOME=self.config, **env_extra)
        self.started = time.monotonic()
        self.proc = subprocess.Popen([os.path.join(self.folder, "telkiran")], cwd=self.folder, env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def splash_ms(self):
        """Milliseconds from exec to a visible window of the game."""
        end = time.monotonic() + 10
        while time.monotonic() < end:
            if run("xdotool", "search", "--onlyvisible", "--class", "telkiran"):
                return (time.monotonic() - self.started) * 1000
            time.sleep(0.005)
        return None

    def setting(self):
        path = os.path.join(self.config, "telkiran", "telkiran.conf")
        return open(path).read() if os.path.exists(path) else ""

    def close(self):
        self.proc.kill()
        self.proc.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


# The main screen's controls in twips: left, top, width, height.
IMG_INSTELLEN = (3240, 7560, 630, 630)
CMD_INSTELLEN = (3000 + 960, 5160 + 1440, 1095, 495)
# Near the left of the box, on its indicator and first letters.
CHK_VOORLEZEN = (4815 + 120, 4440 + 480, 600, 255)


def start_screen_again(client):
    """Settings, then "Sluiten": a new game on the start screen, "Starten" focused."""
    click(client, *IMG_INSTELLEN)
    click(client, *CMD_INSTELLEN)
    time.sleep(0.3)


def through_the_prompt(game, voice, name, expect_voice):
    prompt_at = None
    prompt = find_window(r"^JE NAAM IS \.\.\.$", 15)
    if not check(prompt is not None, "the name prompt comes"):
        return False
    prompt_at = time.monotonic()
    say("name prompt %.0f ms after exec" % ((prompt_at - game.started) * 1000))
    if expect_voice:
        first = voice.wait_sound(voice.at(prompt_at), 15)
        if check(first is not None, "the name prompt is read aloud"):
            say("name prompt read aloud: first sound %+.0f ms from when its window was seen"
                % ((voice.time_of(first) - prompt_at) * 1000))
    time.sleep(0.2)
    run("xdotool", "type", "--delay", "20", name)
    key("Return")
    return check(wait_gone("^JE NAAM IS"), "the name prompt closes")


def with_voice(program, voice, music, wav):
    game = Game(program, {})
    heard_from = voice.size()
    try:
        splash = game.splash_ms()
        say("with a sound server: splash %.0f ms after exec" % splash)
        if not through_the_prompt(game, voice, "Roos", True):
            return splash
        # What the prompt was reading stops when it closes.
        check(voice.wait_quiet(400, 5) is not None, "the voice stops when the prompt closes")
        client = main_window()
        if not check(client is not None, "the main window is there"):
            return splash

        delays = []
        for deal in range(4):
            if deal:
                start_screen_again(client)
            quiet = voice.wait_quiet(300, 10)
            check(quiet is not None, "quiet before deal %d" % (deal + 1))
            music_before = music.size()
            pressed = time.monotonic()
            key("Return")  # "Starten" has the focus
            from_sample = voice.at(pressed)
            first = voice.wait_sound(from_sample, 10)
            if not check(first is not None, "the target of deal %d is heard" % (deal + 1)):
                continue
            delay = (voice.time_of(first) - pressed) * 1000
            delays.append(delay)
            voice.wait_quiet(300, 10)
            stop = voice.size()
            _, seconds, peak = voice.heard(from_sample, stop)
            check(0.3 < seconds < 3.0, "\"Maak ...\" lasts %.2f s" % seconds)
            # The music under the voice against the music just before the key.
            talk = music.frames(music.at(voice.time_of(first)), music.at(voice.time_of(first) + seconds))
            before = music.frames(max(0, music.at(pressed) - RATE), music.at(pressed))
            under = statistics.mean(talk) if talk else 0.0
            plain = statistics.mean(before) if before else 0.0
            ducked = "music under the voice %.1f dB" % (20 * math.log10(under / plain)) if under > 0 and plain > 0 \
                else "no music to compare"
            say("deal %d: key to first sound of the target %.0f ms; sound for %.2f s, peak RMS %.3f; %s"
                % (deal + 1, delay, seconds, peak, ducked))
        if delays:
            say("deal to spoken target: median %.0f ms, %.0f..%.0f ms over %d deals"
                % (statistics.median(delays), min(delays), max(delays), len(delays)))

        # Between words the server has no stream of the voice; the music's plays on.
        voice.wait_quiet(300, 10)
        end = time.monotonic() + 3
        streams = voice_streams()
        while streams[0] and time.monotonic() < end:
            time.sleep(0.05)
            streams = voice_streams()
        check(streams == (0, 0), "between words the sound server has no stream of the voice (%d, %d running)"
              % streams)
        say("between words: %d voice streams on the server; all streams: %d"
            % (streams[0], len(run("pactl", "list", "short", "sink-inputs").splitlines())))

        # A pick says the total: Space on the focused card.
        voice.wait_quiet(300, 10)
        pressed = time.monotonic()
        key("space")
        first = voice.wait_sound(voice.at(pressed), 5)
        check(first is not None, "a pick says the total")

        # Picks until the exercise ends: its box is read while it is open.
        box = None
        for _ in range(25):
            voice.wait_quiet(200, 5)
            key("space")
            box = find_window(r"^(PRIMA|OEPS|SORRY) !$", 0.3)
            if box:
                break
        if check(box is not None, "picking with keys ends the exercise"):
            opened = time.monotonic()
            first = voice.wait_sound(voice.at(opened), 5)
            check(first is not None, "the box is read while it is open")
            time.sleep(1.0)
            closed = time.monotonic()
            key("Return")
            check(wait_gone(r"^(PRIMA|OEPS|SORRY) !$", 3), "Enter closes the box")
            voice.wait_until(voice.at(closed) + 2 * RATE)
            _, seconds, _ = voice.heard(voice.at(closed), voice.size())
            check(0.3 < seconds < 3.0, "after the box the next target is heard, not the rest of the box "
                                       "(%.2f s of sound)" % seconds)
            say("a box read while open, then cut off by the next target: %.2f s of sound after Enter" % seconds)
        if wav:
            voice.save_wav(wav, heard_from, voice.size())
            say("the voice from the name prompt to here is recorded in " + wav)

        # Switched off in the settings panel: kept, and nothing is heard.
        click(client, *IMG_INSTELLEN)
        click(client, *CHK_VOORLEZEN)
        # The click reaches the game a moment after xdotool returns.
        kept_by = time.monotonic() + 5
        while "readAloud=false" not in game.setting() and time.monotonic() < kept_by:
            time.sleep(0.05)
        check("readAloud=false" in game.setting(), "the choice is kept in the configuration folder")
        click(client, *CMD_INSTELLEN)
        voice.wait_quiet(300, 10)
        off_from = voice.size()
        key("Return")
        time.sleep(0.3)
        for _ in range(3):
            key("space")
            time.sleep(0.3)
        voice.wait_until(off_from + 3 * RATE)
        first, _, peak = voice.heard(off_from, voice.size())
        check(first is None, "switched off, nothing is heard (peak RMS %.4f)" % peak)
        say("switched off: peak RMS %.4f over %.1f s of a deal and picks" % (peak, (voice.size() - off_from) / RATE))
        return splash
    finally:
        game.close()


def without_device(program, voice):
    nowhere = tempfile.mkdtemp(prefix="telkiran-no-device-")
    alsa = os.path.join(nowhere, "asound.conf")
    pulse = os.path.join(nowhere, "client.conf")
    open(alsa, "w").close()
    with open(pulse, "w") as out:
        out.write("autospawn = no\n")
    # No sound server to reach and an ALSA that knows no device.
    game = Game(program, {"ALSA_CONFIG_PATH": alsa, "PULSE_CLIENTCONFIG": pulse,
                          "PULSE_SERVER": "unix:" + os.path.join(nowhere, "none", "native")})
    try:
        splash = game.splash_ms()
        say("without a sound device: splash %.0f ms after exec" % splash)
        if not through_the_prompt(game, voice, "Tom", False):
            return splash
        client = main_window()
        if not check(client is not None, "the main window is there"):
            return splash
        from_sample = voice.size()
        key("Return")
        # Picks until the exercise ends: the game plays, and says nothing.
        ended = None
        for _ in range(25):
            key("space")
            ended = find_window(r"^(PRIMA|OEPS|SORRY) !$", 0.3)
            if ended:
                break
        check(ended is not None, "without a voice the game plays by keys to an ending")
        if ended:
            key("Return")
        voice.wait_until(from_sample + RATE)
        first, _, peak = voice.heard(from_sample, voice.size())
        check(first is None, "without a sound device nothing is heard (peak RMS %.4f)" % peak)
        say("without a sound device: an exercise played to its end in silence (peak RMS %.4f)" % peak)
        return splash
    finally:
        game.close()
        shutil.rmtree(nowhere, ignore_errors=True)


def main():
    program, voice_source, music_source = sys.argv[1:4]
    report = sys.argv[4] if len(sys.argv) > 4 else None
    wav = os.path.splitext(report)[0] + ".wav" if report else None
    voice = Recorder(voice_source)
    music = Recorder(music_source)
    try:
        if not voice.wait_until(RATE // 5, 10):
            print("SKIP: parec records nothing from " + voice_source)
            return 77
        on = with_voice(program, voice, music, wav)
        off = without_device(program, voice)
        if on and off:
            say("splash after exec: %.0f ms with a sound server, %.0f ms without any device" % (on, off))
    finally:
        voice.close()
        music.close()
    if report:
        with open(report, "w") as out:
            out.write("\n".join(lines) + "\n")
    if failures:
        print("game voice check FAILED: " + "; ".join(failures))
        return 1
    print("game voice check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
