"""The Python example runs offscreen and draws its window: toolbar, dock with the colour
control, and the blank-row table in the colour picked."""

import os
import subprocess
import sys

from conftest import EXAMPLE, qt


def test_screenshot(tmp_path):
    shot = tmp_path / 'kivdemo.png'
    # The example is told which module to take: another build's may be on the path as well.
    result = subprocess.run([sys.executable, str(EXAMPLE), '--qt', qt.name[-1],
                             '--screenshot', str(shot)],
                            env=dict(os.environ, QT_QPA_PLATFORM='offscreen'),
                            capture_output=True, text=True, timeout=120)
    assert result.returncode == 0, result.stderr
    image = qt.QtGui.QImage(str(shot))
    assert (image.width(), image.height()) == (800, 480)
    # The blank row is tinted with the yellow the example picks.
    yellow = sum(1 for x in range(0, 800, 4) for y in range(0, 480, 4)
                 if image.pixelColor(x, y) == qt.QtGui.QColor(255, 255, 0))
    assert yellow > 200


def test_help():
    result = subprocess.run([sys.executable, str(EXAMPLE), '--help'], capture_output=True,
                            text=True, timeout=60)
    assert result.returncode == 0 and '--screenshot' in result.stdout and '--qt' in result.stdout
