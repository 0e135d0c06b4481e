"""Renders SVG documents to PNG with rsvg-convert, in parallel, with a cache.

The cache maps each output file to the hash of the SVG that made it (plus the
renderer's version). A picture whose SVG has not changed is not rendered
again; since the SVG is a pure function of the case file and this generator,
that is the same as hashing the sources.
"""
import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

RSVG = os.environ.get("ZV_RSVG_CONVERT", "rsvg-convert")


def RendererId():
    try:
        out = subprocess.run([RSVG, "--version"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        sys.exit(f"caseart: cannot run {RSVG} (Debian package librsvg2-bin): {e}")
    return out.strip()


class Renderer:
    """Owns the cache file; Render() may be called once per output path."""

    def __init__(self, out_dir, cache_path, jobs):
        self.out_dir = Path(out_dir)
        self.cache_path = Path(cache_path) if cache_path else None
        self.jobs = max(1, jobs)
        self.renderer = RendererId()
        self.cache = {}
        if self.cache_path and self.cache_path.exists():
            try:
                self.cache = json.loads(self.cache_path.read_text())
            except (OSError, ValueError):
                self.cache = {}
        self.pending = []      # (relative path, svg text, key)
        self.rendered = 0
        self.skipped = 0

    def Add(self, rel, svg):
        """Queues one picture: rel is the path under the asset folder, with extension."""
        key = hashlib.sha256((self.renderer + "\0" + svg).encode()).hexdigest()
        if self.cache.get(rel) == key and (self.out_dir / rel).exists():
            self.skipped += 1
            return
        self.pending.append((rel, svg, key))

    def _One(self, job):
        rel, svg, key = job
        out = self.out_dir / rel
        out.parent.mkdir(parents=True, exist_ok=True)
        tmp = out.with_name(out.name + ".tmp")
        r = subprocess.run([RSVG, "-f", "png", "-o", str(tmp)], input=svg.encode(), capture_output=True)
        if r.returncode != 0:
            return rel, None, r.stderr.decode(errors="replace")
        os.replace(tmp, out)
        return rel, key, ""

    def Run(self):
        """Renders everything queued; returns the list of failures."""
        # Big pictures first, so the parallel tail is short.
        self.pending.sort(key=lambda j: -len(j[1]))
        failures = []
        with ThreadPoolExecutor(self.jobs) as pool:
            for rel, key, err in pool.map(self._One, self.pending):
                if key:
                    self.cache[rel] = key
                    self.rendered += 1
                else:
                    failures.append(f"{rel}: {err.strip()}")
        self.pending = []
        if self.cache_path:
            self.cache_path.parent.mkdir(parents=True, exist_ok=True)
            self.cache_path.write_text(json.dumps(self.cache, indent=0, sort_keys=True))
        return failures
