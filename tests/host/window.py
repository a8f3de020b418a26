"""Buys koban with mouse clicks in a real window: the Java activity, the library that it loads, and the local server.
The window bears the game's name, as the README does.

usage: xvfb-run -a window.py ROOT BUILD JAVA [SANITIZER_RUNTIME]
"""

import contextlib
import itertools
import json
import os
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
from pathlib import Path

DESIGN_WIDTH, DESIGN_HEIGHT = 1136, 640
PATIENCE_SECONDS = 300
KOBAN_BEFORE, KOBAN_BOUGHT = 200, 10

# A window tells nothing of what it shows, so these are clicked round and round. Each leads on from its own screens,
# and does no harm on the others.
CLICKS = [
    (568, 45),  # The title, and the close button of the news.
    (568, 180),  # The login bonus's OK.
    (350, 580),  # The hub's purchase button.
    (568, 210),  # The smallest product.
    (298, 220),  # The store's "pay".
]


@contextlib.contextmanager
def running(command, **options):
    """A process that is ended with the block."""
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.kill()


def write_settings(root, home, address):
    """A copy of the project's settings that names this test's server."""
    settings = json.loads((root / "config/settings.json").read_text(encoding="utf-8"))
    settings["address"].update(api=address, resource=address, publisher=address,
                               trustedCertificate=str(home / "server/certificate.pem"))
    path = home / "window-settings.json"
    path.write_text(json.dumps(settings))
    return path


def paid_koban(address, home):
    """Of the player who called last; as at the start while nobody has."""
    trust = ssl.create_default_context(cafile=home / "server/certificate.pem")
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}), urllib.request.HTTPSHandler(context=trust))
    try:
        with opener.open(address + "/test/state", b"{}", timeout=60) as answer:
            return json.load(answer)["paidKoban"]
    except urllib.error.HTTPError:
        return KOBAN_BEFORE


def game_environment(sanitizer_runtime):
    """Java is not built with the sanitizers, so their runtime has to be loaded before it."""
    environment = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", LC_ALL="C.UTF-8")
    if sanitizer_runtime:
        environment.update(LD_PRELOAD=f"{sanitizer_runtime} libstdc++.so.6",
                           ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1")
    return environment


def window_title():
    """Of the display's one window."""
    search = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", ".", "getwindowname"],
                            capture_output=True, check=True)
    return search.stdout.decode("utf-8").strip()


def click(x, y):
    """At design coordinates. Does nothing until the display's one window is there."""
    search = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", ".", "getwindowgeometry", "--shell"],
                            capture_output=True, text=True)
    if search.returncode != 0:
        return
    window = dict(line.split("=") for line in search.stdout.split())
    across = x * int(window["WIDTH"]) // DESIGN_WIDTH
    down = (DESIGN_HEIGHT - y) * int(window["HEIGHT"]) // DESIGN_HEIGHT
    subprocess.run(["xdotool", "mousemove", "--window", window["WINDOW"], str(across), str(down), "click", "1"],
                   check=True)


def click_until_credited(game, balance):
    """Gives the new balance."""
    deadline = time.monotonic() + PATIENCE_SECONDS
    for point in itertools.cycle(CLICKS):
        if game.poll() is not None:
            sys.exit(f"The game ended with status {game.returncode}.")
        if time.monotonic() > deadline:
            sys.exit("No purchase reached the server.")
        click(*point)
        time.sleep(0.3)
        if (koban := balance()) != KOBAN_BEFORE:
            return koban


def main(root, build, java, sanitizer_runtime=None):
    root, build = Path(root), Path(build)
    content = root / "build/content"
    with tempfile.TemporaryDirectory() as folder:
        home = Path(folder)
        # The driver leaves an account, and everything downloaded.
        subprocess.run([build / "bin/quenthal-drive", "--player", "veteran", "--home", home], check=True,
                       input=f"expect paidKoban {KOBAN_BEFORE}\nsettle\n", text=True)
        with running([build / "bin/quenthal-server", "--settings", root / "config/settings.json", "--content",
                      content / "server", "--state", home / "server", "--port", "0", "--test"],
                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as server:
            address = "https://127.0.0.1:" + server.stdout.readline().split()[1]
            with running([java, "-Xss8m", "-XX:+UseSerialGC", "-jar", build / "lib/quenthal.jar",
                          build / "lib/libquenthal.so", write_settings(root, home, address), content, home],
                         env=game_environment(sanitizer_runtime)) as game:
                koban = click_until_credited(game, lambda: paid_koban(address, home))
                title = window_title()
    game_name = (root / "README.md").read_text(encoding="utf-8").splitlines()[0].removeprefix("# ")
    if title != game_name:
        sys.exit(f"The window is called {title!r}, and not {game_name!r}.")
    if koban != KOBAN_BEFORE + KOBAN_BOUGHT:
        sys.exit(f"The player has {koban} paid koban, after buying {KOBAN_BOUGHT} on top of {KOBAN_BEFORE}.")


if __name__ == "__main__":
    main(*sys.argv[1:])
