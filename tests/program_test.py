"""What the tests that drive the program from outside share: failures gathered as they come, and
the program started, driven and ended."""
import subprocess
import sys

failures = []


def check(condition, message):
    """Notes a failure, and goes on; returns `condition`."""
    if not condition:
        failures.append(message)
        print("FAIL: " + message)
    return condition


def main(run):
    """Starts the program named on the command line, calls run(program), ends the program, and
    exits with the failures counted."""
    program = subprocess.Popen([sys.argv[1]])
    try:
        run(program)
    finally:
        program.kill()
        program.wait()
    if failures:
        print("%d failures" % len(failures))
        sys.exit(1)
    print("PASS")
