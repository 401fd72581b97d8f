#!/usr/bin/env python3
"""Keeps the navigation meshes that ship with the assets (assets/NavMeshCache/<scene>.navmesh).

The game loads a scene's shipped mesh when it was built from the scene as it is now (the file's
stamp says so), and builds the mesh itself otherwise, so a stale file costs start-up time but
never changes what the agents do. The meshes are made by the game itself: this plays the
build list headless in a fresh data folder and takes the meshes that run had to build. Rerun it
after changing a scene's walkable surfaces, obstacles or navigation settings (regenerating
Game.json with tools/make_depot.py, for one).

    tools/make_navmesh.py --depot build/debug/main/depot            writes the meshes
    tools/make_navmesh.py --depot build/debug/main/depot --check    exits 1 when a scene's
                                                                    shipped mesh is missing or
                                                                    stale
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(ROOT, "assets")
SHIPPED = os.path.join(ASSETS, "NavMeshCache")
# Enough frames for the application scene to hand over to the game scene.
FRAMES = 20


def built_meshes(depot, data):
    """Plays the build list; the meshes the run could not take from the assets."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    result = subprocess.run(
        [depot, "--headless", "--frames", str(FRAMES), "--seed", "1", "--forced-law", "CCPA",
         "--assets", ASSETS, "--data-dir", data, "--log", os.path.join(data, "log.txt")],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.exit(f"make_navmesh: {depot} failed ({result.returncode}): {result.stderr.strip()}")
    folder = os.path.join(data, "NavMeshCache")
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if name.endswith(".navmesh"))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--depot", required=True, help="the depot executable")
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when a shipped mesh is missing or stale")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="make-navmesh-") as data:
        built = built_meshes(os.path.abspath(args.depot), data)
        if args.check:
            for mesh in built:
                print(f"make_navmesh: assets/NavMeshCache/{os.path.basename(mesh)} is missing "
                      "or stale; run tools/make_navmesh.py --depot <build>/main/depot",
                      file=sys.stderr)
            return 1 if built else 0
        os.makedirs(SHIPPED, exist_ok=True)
        for mesh in built:
            shutil.copyfile(mesh, os.path.join(SHIPPED, os.path.basename(mesh)))
            print(f"wrote assets/NavMeshCache/{os.path.basename(mesh)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
