"""Plants small source trees and asks the checker of includes what is wrong with them."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from check_includes import faults_in

HEADERS = ["engine/node.h", "theme/pieces.h", "app/app.h", "host/files/folder.h",
           "host/common/threads.h", "host/painting/bitmap.h", "host/base/host_base.h",
           "host/desktop/window.h", "host/headless/simulator.h"]


class CheckIncludes(unittest.TestCase):
    def faults(self, path, text):
        """Those of one source file, planted beside empty headers."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, content in [*((header, "") for header in HEADERS), (path, text)]:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(content, encoding="utf-8")
            return list(faults_in(root))

    def test_hosts_include_their_foundations_from_the_bottom_up_and_nothing_above_theme(self):
        for source, header, allowed in [
            ("host/painting/renderer.cpp", "host/common/threads.h", True),
            ("host/base/assets.cpp", "host/painting/bitmap.h", True),
            ("host/desktop/speaker.cpp", "host/base/host_base.h", True),
            ("host/services/images.cpp", "theme/pieces.h", True),
            ("host/common/clock.cpp", "host/painting/bitmap.h", False),
            ("host/painting/typeface.cpp", "host/base/host_base.h", False),
            ("host/headless/display.cpp", "host/desktop/window.h", False),
            ("host/desktop/window.cpp", "app/app.h", False),
            ("engine/node.cpp", "host/files/folder.h", False),
        ]:
            with self.subTest(source=source, header=header):
                faults = self.faults(source, f'#include "{header}"\n')
                self.assertEqual(faults, [] if allowed else [f'{source}: "{header}" is not below it'])

    def test_only_host_files_opens_a_file(self):
        for call in ['std::fopen(path, "r")', 'open(path.c_str(), O_RDONLY)', "::openat(fd, name, 0)",
                     "TTF_OpenFont(path, 12)", "ov_fopen(path, &file)", 'IMG_Load("a.png")',
                     'SDL_RWFromFile(path, "rb")', "std::ifstream in(path)", "std::ofstream(path)"]:
            with self.subTest(call):
                faults = self.faults("host/painting/typeface.cpp", f"void Open() {{\n  {call};\n}}\n")
                self.assertEqual(len(faults), 1)
                self.assertTrue(faults[0].startswith("host/painting/typeface.cpp:2: only host/files/"))
                self.assertEqual(self.faults("host/files/folder.cpp", f"void Open() {{ {call}; }}"), [])

    def test_reading_from_memory_or_naming_a_call_is_not_opening(self):
        code = """// TTF_OpenFont(path) would open it again, and so would open(path).
/* ov_fopen(path, &file) */
#include <SDL_ttf.h>
void* library = dlopen("libcurl.so.4", RTLD_NOW);
font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes, size), 1, 12);
const auto picture = IMG_LoadJPG_RW(stream);
folder.Open(name);
"""
        self.assertEqual(self.faults("host/painting/typeface.cpp", code), [])

    def test_a_file_that_says_what_it_opens_is_let_be(self):
        self.assertEqual(self.faults("host/desktop/presentation.cpp", 'open("/dev/dri", 0);'), [])


if __name__ == "__main__":
    unittest.main()
