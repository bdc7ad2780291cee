"""Pictures that hold words, drawn once for each region."""

import sys

from studio.sprite import CONTENT_ROOT

# The charts' reader of text tables serves the art too.
sys.path.append(str(CONTENT_ROOT / "text"))
