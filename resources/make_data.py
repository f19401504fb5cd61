#!/usr/bin/python3
"""Assembles the game's data folder.

    make_data.py --out <data root> --state <folder for stamps> [-j N] [--verify]

Three kinds of content end up in the data root:
  * text content committed under resources/data, gfx, txt and sfx, copied as is;
  * files copied from elsewhere on the system (fonts from Debian packages),
    declared with gen.registry.copy_file;
  * images and sounds made by the content scripts resources/content/*.py,
    declared with gen.registry.output.

Generated files are remade only when their content script, or a gen/ module
it uses, changed since the last run (stamps in the state folder), so a rebuild
with nothing changed is quick. Files this driver wrote earlier but no longer
produces are removed from the data root; nothing else there is touched.

Every generator must be deterministic: the same scripts give the same bytes.
--verify regenerates everything into a scratch folder and compares.
"""

import argparse
import filecmp
import hashlib
import importlib
import json
import multiprocessing
import os
import shutil
import sys
import tempfile
import traceback
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
TEXT_ROOTS = ("data", "gfx", "txt", "sfx")
sys.path.insert(0, HERE)

from gen.registry import REGISTRY  # noqa: E402

STATE_FILE = "make_data.json"
# Raise to remake every generated file after a change the stamps cannot see.
PIPELINE_VERSION = 1


def load_content():
    folder = os.path.join(HERE, "content")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".py") and not name.startswith("_"):
            module = "content." + name[:-3]
            REGISTRY.current_module = module
            importlib.import_module(module)
    REGISTRY.current_module = ""


def _gen_modules_used(module_name):
    """Names of the gen.* modules a module uses, followed transitively."""
    seen = set()
    pending = [module_name]
    while pending:
        mod = sys.modules[pending.pop()]
        for value in vars(mod).values():
            name = value.__name__ if isinstance(value, type(sys)) else getattr(value, "__module__", None)
            if isinstance(name, str) and name.startswith("gen.") and name not in seen:
                seen.add(name)
                pending.append(name)
    return sorted(seen)


def _file_digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


_module_keys = {}


def module_key(module_name):
    if module_name not in _module_keys:
        h = hashlib.sha256(f"pipeline {PIPELINE_VERSION}\n".encode())
        try:
            import PIL
            h.update(f"Pillow {PIL.__version__}\n".encode())
        except ImportError:
            pass
        for name in [module_name] + _gen_modules_used(module_name):
            h.update(f"{name} {_file_digest(sys.modules[name].__file__)}\n".encode())
        _module_keys[module_name] = h.hexdigest()
    return _module_keys[module_name]


def target_key(target):
    h = hashlib.sha256(module_key(target.module).encode())
    h.update(target.func.__qualname__.encode())
    h.update("\n".join(target.outputs).encode())
    return h.hexdigest()


def partial_path(path):
    # The extension stays last, so tools that pick a format by it still work.
    folder, base = os.path.split(path)
    return os.path.join(folder, ".partial-" + base)


def run_target(index, out_dir):
    """Runs one generator; returns an error text, or None on success."""
    target = REGISTRY.generated[index]
    finals = [os.path.join(out_dir, p) for p in target.outputs]
    partials = [partial_path(p) for p in finals]
    try:
        for p in partials:
            os.makedirs(os.path.dirname(p), exist_ok=True)
            if os.path.exists(p):
                os.remove(p)
        target.func(*partials)
        for p in partials:
            if not os.path.isfile(p) or os.path.getsize(p) == 0:
                raise RuntimeError(f"{target.func.__qualname__} wrote nothing to {p}")
        for partial, final in zip(partials, finals):
            os.replace(partial, final)
        return None
    except Exception:  # report every failure, keep going with the others
        for p in partials:
            if os.path.exists(p):
                os.remove(p)
        return f"{target.module}.{target.func.__qualname__}:\n{traceback.format_exc()}"


def text_files():
    """(data-root path, source path) of the committed text content."""
    found = []
    for root in TEXT_ROOTS:
        top = os.path.join(HERE, root)
        for folder, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "__pycache__")
            for name in sorted(files):
                if name.startswith("."):
                    continue
                src = os.path.join(folder, name)
                found.append((os.path.relpath(src, HERE).replace(os.sep, "/"), src))
    return found


def copy_if_changed(src, dest):
    if os.path.isfile(dest) and filecmp.cmp(src, dest, shallow=False):
        return False
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    tmp = partial_path(dest)
    shutil.copyfile(src, tmp)
    os.replace(tmp, dest)
    return True


def check_unique(copies):
    owner = {}
    for dest, what in copies + [(p, f"{t.module}.{t.func.__qualname__}")
                                for t in REGISTRY.generated for p in t.outputs]:
        key = dest.lower()  # the game resolves paths without regard to case
        if key in owner:
            raise SystemExit(f"make_data: {dest} is produced twice ({owner[key]} and {what})")
        owner[key] = what


def build(out_dir, state_dir, jobs, force=False):
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(state_dir, exist_ok=True)
    state_path = os.path.join(state_dir, STATE_FILE)
    state = {"outputs": [], "stamps": {}}
    if os.path.isfile(state_path) and not force:
        try:
            with open(state_path) as f:
                state = json.load(f)
        except (OSError, ValueError):
            pass  # a damaged state file only costs a full rebuild

    copies = [(dest, src) for dest, src in text_files()]
    for c in REGISTRY.copied:
        if not os.path.isfile(c.source):
            raise SystemExit(f"make_data: {c.source} is missing (needed for {c.output}); "
                             "run scripts/install-deps")
        copies.append((c.output, c.source))
    check_unique(copies)

    copied = sum(copy_if_changed(src, os.path.join(out_dir, dest)) for dest, src in copies)

    stamps = state.get("stamps", {})
    keys = [target_key(t) for t in REGISTRY.generated]
    pending = [i for i, t in enumerate(REGISTRY.generated)
               if any(stamps.get(p) != keys[i] or not os.path.isfile(os.path.join(out_dir, p))
                      for p in t.outputs)]

    errors = []
    failed_indexes = []
    done = []
    if len(pending) > 1 and jobs > 1:
        ctx = multiprocessing.get_context("fork")
        with ProcessPoolExecutor(max_workers=min(jobs, len(pending)), mp_context=ctx) as pool:
            results = pool.map(run_target, pending, [out_dir] * len(pending))
            for index, error in zip(pending, results):
                if error:
                    errors.append(error)
                    failed_indexes.append(index)
                else:
                    done.append(index)
    else:
        for index in pending:
            error = run_target(index, out_dir)
            if error:
                errors.append(error)
                failed_indexes.append(index)
            else:
                done.append(index)

    new_stamps = {p: v for p, v in stamps.items()}
    for index in done:
        for p in REGISTRY.generated[index].outputs:
            new_stamps[p] = keys[index]

    produced = sorted({d for d, _ in copies} | {p for t in REGISTRY.generated for p in t.outputs})
    removed = 0
    for old in state.get("outputs", []):
        if old not in produced:
            path = os.path.join(out_dir, old)
            if os.path.isfile(path):
                os.remove(path)
                removed += 1
            new_stamps.pop(old, None)

    tmp = state_path + ".tmp"
    with open(tmp, "w") as f:
        json.dump({"outputs": produced, "stamps": new_stamps}, f, indent=0, sort_keys=True)
    os.replace(tmp, state_path)

    generated = sum(len(REGISTRY.generated[i].outputs) for i in done)
    failed = sum(len(REGISTRY.generated[i].outputs) for i in failed_indexes)
    print(f"data: {generated} generated, {copied} copied, {removed} removed, "
          f"{len(produced) - generated - copied - failed} up to date, {failed} failed")
    for error in errors:
        print(f"make_data: generator failed: {error}", file=sys.stderr)
    return not errors, produced


def verify(out_dir, jobs):
    """Regenerates everything into a scratch folder and compares byte for byte."""
    with tempfile.TemporaryDirectory() as scratch:
        ok, produced = build(os.path.join(scratch, "out"), os.path.join(scratch, "state"),
                             jobs, force=True)
        if not ok:
            return False
        differ = [p for p in produced
                  if not os.path.isfile(os.path.join(out_dir, p))
                  or not filecmp.cmp(os.path.join(scratch, "out", p), os.path.join(out_dir, p),
                                     shallow=False)]
    for p in differ:
        print(f"make_data: {p} differs from a fresh run (not deterministic?)", file=sys.stderr)
    return not differ


def main():
    parser = argparse.ArgumentParser(description="Assembles the game's data folder.")
    parser.add_argument("--out", required=True, help="the data root to fill")
    parser.add_argument("--state", required=True, help="folder for the stamps")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--verify", action="store_true",
                        help="also regenerate into a scratch folder and compare")
    args = parser.parse_args()

    load_content()
    ok, _ = build(os.path.abspath(args.out), os.path.abspath(args.state), max(1, args.jobs))
    if ok and args.verify:
        ok = verify(os.path.abspath(args.out), max(1, args.jobs))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
