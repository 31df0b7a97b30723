"""Reads one of OpenCC's compiled character dictionaries (Debian opencc) as text entries.

Shared by the generators that take data from OpenCC; needs opencc_dict from the opencc package.
"""
import os
import subprocess
import tempfile

OPENCC = "/usr/share/opencc"


def opencc_entries(name):
    """(key, [candidates]) for each entry of /usr/share/opencc/<name>.ocd2, in file order."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, name + ".txt")
        subprocess.run(["opencc_dict", "-i", os.path.join(OPENCC, name + ".ocd2"), "-o", out,
                        "-f", "ocd2", "-t", "text"], check=True)
        with open(out, encoding="utf-8") as f:
            lines = f.read().split("\n")
    for line in lines:
        parts = line.split("\t")
        if len(parts) >= 2:
            yield parts[0], parts[1].split(" ")
