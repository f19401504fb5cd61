"""What a content script declares: files it generates and files it copies.

A content script in resources/content/ registers its outputs at import time:

    from gen.registry import output, copy_file

    @output("gfx/test/panel.png")
    def panel(path):
        ...write the picture to `path`...

    copy_file("gfx/fonts/Zavur.ttf", "/usr/share/fonts/...")

Output paths are relative to the data root and use forward slashes. A
generator receives one absolute path per declared output, in order, and must
write each of them; the driver writes them beside the final place and renames
them over it, so a failed or interrupted run never leaves half a file.
"""

from dataclasses import dataclass, field
from typing import Callable


@dataclass
class Generated:
    outputs: tuple
    func: Callable
    module: str


@dataclass
class Copied:
    output: str
    source: str
    module: str


@dataclass
class Registry:
    generated: list = field(default_factory=list)
    copied: list = field(default_factory=list)
    current_module: str = ""


REGISTRY = Registry()


def _check_path(path):
    if (not path or path.startswith("/") or "\\" in path
            or any(part in ("", ".", "..") for part in path.split("/"))):
        raise ValueError(f"output path must be relative and plain: {path!r}")
    return path


def output(*paths):
    """Declares that the decorated function writes these data-folder files."""
    if not paths:
        raise ValueError("output() needs at least one path")
    checked = tuple(_check_path(p) for p in paths)

    def register(func):
        REGISTRY.generated.append(Generated(checked, func, REGISTRY.current_module))
        return func

    return register


def copy_file(dest, source):
    """Declares that `source` (an absolute path) is copied to `dest`."""
    REGISTRY.copied.append(Copied(_check_path(dest), source, REGISTRY.current_module))
