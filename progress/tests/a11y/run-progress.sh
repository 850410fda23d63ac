#!/usr/bin/env bash
# The progress window on a few weeks of practice, for run-atspi-test.sh: writes the
# journal into the data folder of the test's own (XDG_DATA_HOME), then becomes the
# window, so that the process id the test knows is the window's.
# Usage: run-progress.sh JOURNAL_WRITER PROGRESS_PROGRAM
set -euo pipefail
"$1"
exec "$2"
