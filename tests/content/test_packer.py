"""Runs the packer on small source trees and reads its output the way the client and the server do."""

import base64
import hashlib
import itertools
import json
import plistlib
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest
import zipfile
import zlib
from pathlib import Path

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
SETTINGS = PROJECT / "config/settings.json"
KEYS = json.loads(SETTINGS.read_text())["asset"]
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 128)


def read_texture(path):
    data = path.read_bytes()
    magic, width, height, counter = struct.unpack("<4sII16s", data[:28])
    assert magic == b"QTEX"
    cipher = Cipher(algorithms.AES(bytes.fromhex(KEYS["textureKey"])), modes.CTR(counter))
    return Image.frombytes("RGBA", (width, height), zlib.decompress(cipher.decryptor().update(data[28:])))


def read_scrambled(path, key):
    return json.loads(bytes(a ^ b for a, b in zip(base64.b64decode(path.read_bytes()), itertools.cycle(key.encode()))))


class PackerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root, self.out = self.folder / "sources", self.folder / "out"
        (self.root / "topic").mkdir(parents=True)

    def source(self, name, body, imports=""):
        head = f"from pathlib import Path\nfrom kit.canvas import Canvas\n{imports}\ndef build(out):\n"
        (self.root / f"topic/{name}.py").write_text(head + textwrap.indent(textwrap.dedent(body), "    "))

    def run_packer(self, settings=SETTINGS):
        command = [sys.executable, PROJECT / "content/pack.py", "--settings", settings, "--root", self.root]
        return subprocess.run([*command, "--out", self.out], capture_output=True, text=True, timeout=120)

    def pack(self):
        result = self.run_packer()
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads((self.out / "server/manifest.json").read_text())

    def outputs(self):
        return {str(path.relative_to(self.out)): path.read_bytes()
                for top in ("data", "server") for path in (self.out / top).rglob("*") if path.is_file()}

    def test_frames_of_several_sources_share_a_sheet_with_repeated_edges(self):
        self.source("a", f"out.frame('100.010.1.png', Canvas(5, 3, {RED}))")
        self.source("b", f"out.frame('odd.png', Canvas(2, 7, {BLUE}), sheet='100/010')")
        self.pack()
        frames = plistlib.loads((self.out / "data/100/010.plist").read_bytes())["frames"]
        sheet = read_texture(self.out / "data/100/010.pvr.ccz")
        for name, size, colour in (("100.010.1.png", (5, 3), RED), ("odd.png", (2, 7), BLUE)):
            x, y, width, height = map(int, frames[name].split())
            self.assertEqual((width, height), size)
            self.assertEqual(set(sheet.crop((x - 1, y - 1, x + width + 1, y + height + 1)).getdata()), {colour})

    def test_files_reach_the_client_or_the_server_and_its_packages(self):
        self.source("a", """
            for path in ('010/a', '008/Png/b', '090/early', '090/late', '120/c'):
                out.file(path, path.encode())
            out.bundle('090/e*')
        """)
        manifest = self.pack()
        self.assertEqual({path for path in self.outputs() if path.startswith("data/")},
                         {"data/010/a", "data/090/early"})
        listed = {name: folder["files"] for name, folder in manifest["folders"].items() if folder["files"]}
        self.assertEqual(listed, {"008/Png": ["008/Png/b"], "090": ["090/late"], "120": ["120/c"]})
        entries = {}
        for name in manifest["packages"]["files"]:
            with zipfile.ZipFile(self.out / "server/packages" / Path(name).name) as archive:
                entries.update({entry: archive.read(entry) for entry in archive.namelist()})
        self.assertEqual(entries, {"008:Png:b": b"008/Png/b", "090:late": b"090/late"})

    def test_a_repack_follows_helpers_data_files_and_removals_and_reruns_nothing_else(self):
        helper, data, runs = self.root / "topic/helper.py", self.root / "topic/rows.txt", self.folder / "runs"
        helper.write_text("VALUE = b'one'")
        data.write_text("first")
        self.source("a", "out.file('001/a', helper.VALUE)", "from topic import helper")
        self.source("b", f"""
            out.table('rows', [Path(__file__).with_name('rows.txt').read_text()])
            out.file('002/b', b'')
            with open('{runs}', 'a') as log:
                log.write('x')
        """)
        first = self.pack()

        helper.write_text("VALUE = b'two'")
        second = self.pack()
        self.assertEqual(self.outputs()["server/resources/001/a"], b"two")
        self.assertNotEqual(first["folders"]["001"]["version"], second["folders"]["001"]["version"])
        self.assertNotEqual(first["packages"]["version"], second["packages"]["version"])
        self.assertEqual((first["folders"]["002"], first["tables"]), (second["folders"]["002"], second["tables"]))
        self.assertEqual(runs.read_text(), "x")

        data.write_text("second")
        (self.root / "topic/a.py").unlink()
        self.assertNotEqual(self.pack()["tables"], second["tables"])
        self.assertNotIn("server/resources/001/a", self.outputs())

        (self.out / "server/resources/002/b").unlink()
        self.pack()
        self.assertIn("server/resources/002/b", self.outputs())

    def test_two_clean_builds_give_the_same_bytes(self):
        self.source("a", f"""
            out.sprite('001/1', {{'idle': [Canvas(9, 9, {RED}).speckle({BLUE}, 0.5), Canvas(4, 4)]}})
            out.sound(1, 2, [0.5, -0.5] * 500, 22050)
        """)
        self.pack()
        first, self.out = self.outputs(), self.folder / "again"
        self.pack()
        self.assertEqual(first, self.outputs())

    def test_a_talk_script_becomes_the_file_that_the_game_looks_for(self):
        self.source("a", "out.talk(Path(__file__).with_name('a.talk'))")
        (self.root / "topic/a.talk").write_text("""
            == hub 4 at 3 12
            @opening music 23
            @show -1 1.2 from-left dark
            @jump 4 1
            阿狐：早安: 好
            ? 再想想 -> signal 1 2
        """, encoding="utf-8")
        self.pack()
        name = hashlib.md5(b"qv_talk@010030120000400000").hexdigest()
        talk = read_scrambled(self.out / f"server/resources/091/{name}.qvt", KEYS["talkKey"])
        self.assertEqual(talk["o"], [{"t": 1, "v": 23}])
        self.assertEqual(talk["d"], [{"c": [{"p": -1, "a": 2, "i": "1.2", "d": 1}], "o": [{"t": 4, "k": 4, "v": 1}],
                                      "t": {"n": "阿狐", "m": "早安: 好"},
                                      "b": [{"t": 9, "k": 1, "v": 2, "s": "再想想"}]}])

    def test_faulty_sources_are_named_and_leave_the_last_output_alone(self):
        self.source("a", "out.file('010/a', b''); out.frame('1.1.a.png', Canvas(1, 1))")
        self.pack()
        good = self.outputs()
        for body, message in (
                ("out.file('010/a', b'')", "010/a is made twice: by topic.a and by topic.b"),
                ("out.frame('1.1.a.png', Canvas(1, 1))", "frame 1.1.a.png is made twice"),
                ("out.frame('a.png', Canvas(1, 1))", "does not tell its sheet"),
                ("out.file('../a', b'')", "not a plain relative path"),
                ("out.texture('010/b', Canvas(4097, 1))", "4097 x 1"),
                (r"out.talk('== hub 1\n@music 1\n@sound 2\na: b')", "talk line 3"),
                ("1 / 0", "ZeroDivisionError")):
            with self.subTest(body):
                self.source("b", body)
                result = self.run_packer()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertEqual(self.outputs(), good)

    def test_a_malformed_key_is_named(self):
        settings = self.folder / "settings.json"
        settings.write_text(json.dumps({"asset": {**KEYS, "talkKey": "short"}}))
        result = self.run_packer(settings)
        self.assertEqual(result.returncode, 1)
        self.assertIn("asset.talkKey", result.stderr)


if __name__ == "__main__":
    unittest.main()
