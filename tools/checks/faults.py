"""What every check does with the faults it found."""

import sys


def report(faults):
    """Prints each fault to the standard error and returns the check's exit status: 1 when there are any."""
    faults = list(faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0
