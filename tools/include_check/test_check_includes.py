#!/usr/bin/env python3
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_includes  # noqa: E402

ORDER = """## engine/

| rank | folders |
| --- | --- |
| 0 | core |
| 1 | render |

## game/

| rank | folders |
| --- | --- |
| 0 | core |
| 1 | levels, audio |

## Crossings still to undo

| file | reaches |
| --- | --- |
| game/core/Old.cpp | levels |
"""


class IncludeOrder(unittest.TestCase):
    def failures(self, files):
        with tempfile.TemporaryDirectory() as root:
            base = pathlib.Path(root)
            (base / "ARCHITECTURE.md").write_text(ORDER)
            for name, text in files.items():
                (base / name).parent.mkdir(parents=True, exist_ok=True)
                (base / name).write_text(text)
            return check_includes.check(base)

    def test_cases(self):
        cases = [
            ("down is fine", {"game/levels/A.cpp": '#include "game/core/B.h"\n'}, None),
            ("own folder is fine", {"game/core/A.cpp": '#include "game/core/B.h"\n'}, None),
            ("listed crossing is fine", {"game/core/Old.cpp": '#include "game/levels/L.h"\n'}, None),
            ("up fails", {"game/core/A.cpp": '#include "game/levels/L.h"\n'}, "game/core/A.cpp:1"),
            ("same rank fails", {"game/audio/A.h": '\n#include "game/levels/L.h"\n'},
             "game/audio/A.h:2"),
            ("engine into game fails", {"engine/core/A.cpp": '#include "game/core/B.h"\n'},
             "never includes game/"),
            ("unranked folder fails", {"game/extra/A.cpp": '#include "game/core/B.h"\n'},
             "has no rank"),
            ("engine up fails", {"engine/core/A.cpp": '#include "engine/render/R.h"\n'},
             "engine/core/A.cpp:1"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                found = self.failures(files)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(expected, found[0])


if __name__ == "__main__":
    unittest.main()
