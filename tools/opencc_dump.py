"""Reads one of OpenCC's compiled dictionaries (Debian opencc) as text entries, and gives the
package's version and the licence banner of the tables made from them.

Shared by the generators that take data from OpenCC; needs opencc_dict from the opencc package.
"""
import os
import subprocess
import tempfile

OPENCC = "/usr/share/opencc"

# The source licence, as each generated table's banner repeats it.
LICENCE_BANNER = [
    "// Source licence: OpenCC, Copyright (c) 2010-2022 BYVoid <byvoid.kcp@gmail.com>.",
    "// Licensed under the Apache License, Version 2.0 (the \"License\"); you may not use this",
    "// file except in compliance with the License. You may obtain a copy of the License at",
    "//     http://www.apache.org/licenses/LICENSE-2.0",
    "// Unless required by applicable law or agreed to in writing, software distributed under",
    "// the License is distributed on an \"AS IS\" BASIS, WITHOUT WARRANTIES OR CONDITIONS OF ANY",
    "// KIND, either express or implied. See the License for the specific language governing",
    "// permissions and limitations under the License.",
]


def opencc_version():
    out = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "opencc"],
                         capture_output=True, text=True)
    return out.stdout.strip() or "unknown"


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
