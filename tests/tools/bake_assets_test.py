"""Runs the asset step on small source folders. The arguments are the command that bakes."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = sys.argv[1:]
OGG_START = "OggS" + "\0" * 24 + "\x01vorbis"


def svg(width):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="4"/>'


class BakeAssets(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.source = Path(folder.name, "source")
        self.output = Path(folder.name, "output")

    def bake(self, files):
        """Writes the files (None removes one) and bakes."""
        for name, text in files.items():
            path = self.source / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if text is None:
                path.unlink()
            else:
                path.write_text(text, encoding="utf-8")
        return subprocess.run([*BAKE, self.source, self.output], capture_output=True, text=True)

    def index_after(self, files):
        result = self.bake(files)
        self.assertEqual(result.returncode, 0, result.stderr)
        return (self.output / "index.txt").read_text().splitlines()

    def test_every_kind_of_source_is_made_and_listed(self):
        index = self.index_after({
            "art/icons/dot.svg": svg(8),
            "art/deep/er/glyphs.txt": "# People\n\ncook 👩‍🍳  # a joined sequence\nsun ☀️\n",
            "sounds/ui/click.ogg": OGG_START,
            "levels/A.csv": "1,2",
            "settings.json": "{}",
        })
        self.assertEqual(index, [
            "sound ui/click", "sprite deep/er/cook 136 128", "sprite deep/er/sun 136 128",
            "sprite icons/dot 20 10", "text levels/A.csv", "text settings.json"])
        for file in ("sounds/ui/click.ogg", "levels/A.csv", "fonts/Body.ttf", "fonts/Code.ttf"):
            self.assertTrue((self.output / file).is_file(), file)

    def test_only_changes_are_baked_and_removed_sources_leave(self):
        self.index_after({f"art/{name}.svg": svg(4) for name in ("edited", "gone", "kept", "lost")})
        kept = self.output / "art/kept.png"
        baked_at = kept.stat().st_mtime_ns
        (self.output / "art/lost.png").unlink()

        index = self.index_after({"art/edited.svg": svg(8), "art/gone.svg": None})

        self.assertEqual(index, ["sprite edited 20 10", "sprite kept 10 10", "sprite lost 10 10"])
        self.assertEqual(kept.stat().st_mtime_ns, baked_at)
        self.assertFalse((self.output / "art/gone.png").exists())

    def test_a_broken_source_fails_by_name_every_time(self):
        self.index_after({"art/taken.svg": svg(4)})
        for name, text in [
            ("art/cut.svg", "<svg"),
            ("art/two words.svg", svg(4)),
            ("art/photo.jpg", ""),
            ("art/glyphs.txt", "letter Ж"),
            ("art/glyphs.txt", "unassigned \U0001FAFF"),
            ("art/glyphs.txt", "unjoined 🦊‍🍳"),
            ("art/glyphs.txt", "no_glyph"),
            ("art/glyphs.txt", "taken 🦊"),
            ("art/glyphs.txt", "../outside 🦊"),
            ("sounds/empty.ogg", ""),
            ("settings.json", "{"),
        ]:
            with self.subTest(name=name, text=text):
                results = [self.bake({name: text}), self.bake({})]
                self.index_after({name: None})
                for result in results:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(name, result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
