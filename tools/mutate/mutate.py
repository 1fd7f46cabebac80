#!/usr/bin/env python3
"""Plants one fault at a time in the game's code and lists the faults that no test catches.

For each fault (a mutant) it changes one spot of one file under game/Tavrine, rebuilds the game tests and the
game, runs the game tests and, when they all pass, the self-check runs; then it puts the file back. A fault that
passes both survives: either no test looks at what it changes, or it changes nothing anyone can see.

The pass works in copies of the repository of its own (one per job, under the work directory) and never touches
the checkout it is started from. The first run builds every copy; later runs bring the copies up to date and
rebuild only what changed.

    tools/mutate/mutate.py                      the whole pass (a sample of at most 24 faults per function)
    tools/mutate/mutate.py --list               only lists the faults it would plant
    tools/mutate/mutate.py --files 'student/CampusRid*'
    tools/mutate/mutate.py --only 81c34b7b07 a213e4a953
    tools/mutate/mutate.py --survivors          again, only the faults that survived the last pass

It writes results.tsv (every fault and what caught it) and survivors.txt into the work directory. Survivors
listed in tools/mutate/equivalent.txt change nothing a player or a caller can see; they are marked so.
"""

import argparse
import collections
import csv
import fnmatch
import os
import random
import re
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import plant  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
GAME = "game/Tavrine"
TARGETS = ["TavrineGameTests", "Tavrine"]
# The CTest tests that play the game's self-check; the game tests' own are named Suite.Case.
SELF_CHECK_TESTS = "^SelfCheck[A-Za-z]*$"
SKIPPED_FILES = (".generated.h",)
COPY_EXCLUDED = {".git", "Saved"}


def run(command, cwd=None, timeout=None, env=None):
    """(exit status or "timeout", output) of a command, its whole process group stopped on a timeout."""
    process = subprocess.Popen(
        command,
        cwd=cwd,
        env=env,
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        start_new_session=True,
        text=True,
        errors="replace",
    )
    try:
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        output, _ = process.communicate()
        return "timeout", output


def sync_tree(source, target):
    """Makes target a copy of source's files (build directories and git data left out), writing only what differs,
    so that an up-to-date copy keeps its time stamps and its build stays valid."""
    target.mkdir(parents=True, exist_ok=True)
    wanted = set()
    for root, dirs, files in os.walk(source):
        rel_root = Path(root).relative_to(source)
        dirs[:] = [d for d in dirs if d not in COPY_EXCLUDED and not (rel_root == Path(".") and d.startswith("build"))]
        for name in files:
            rel = rel_root / name
            wanted.add(rel)
            data = (source / rel).read_bytes()
            dest = target / rel
            if not dest.exists() or dest.read_bytes() != data:
                dest.parent.mkdir(parents=True, exist_ok=True)
                dest.write_bytes(data)
    for root, dirs, files in os.walk(target):
        for name in files:
            rel = Path(root).relative_to(target) / name
            if rel not in wanted:
                (target / rel).unlink()


def read_source(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def write_source(path, text):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def game_files(source):
    for path in sorted((source / GAME).rglob("*")):
        if path.suffix in (".cpp", ".h") and not path.name.endswith(SKIPPED_FILES):
            yield path.relative_to(source).as_posix()


def sample(mutants, per_function):
    """Every fault of the few kinds, and of the others at most per_function for each function, taken kind by kind
    in turn so that every kind is represented; the same choice on every run."""
    if per_function <= 0:
        return mutants
    groups = collections.defaultdict(list)
    for mutant in mutants:
        groups[(mutant.path, mutant.function)].append(mutant)
    chosen = []
    for key, group in groups.items():
        if len(group) <= per_function:
            chosen.extend(group)
            continue
        by_kind = collections.OrderedDict((kind, []) for kind in plant.KINDS)
        for mutant in group:
            if mutant.kind in plant.ALWAYS_PLANTED:
                chosen.append(mutant)
            else:
                by_kind[mutant.kind].append(mutant)
        for kind, members in by_kind.items():
            random.Random(f"{key}{kind}").shuffle(members)
        picked = []
        while len(picked) < per_function and any(by_kind.values()):
            for members in by_kind.values():
                if members and len(picked) < per_function:
                    picked.append(members.pop(0))
        chosen.extend(picked)
    order = {id(m): i for i, m in enumerate(mutants)}
    return sorted(chosen, key=lambda m: order[id(m)])


def load_equivalents():
    known = {}
    path = Path(__file__).resolve().parent / "equivalent.txt"
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.strip()
            if line and not line.startswith("#"):
                ident, _, reason = line.partition(" ")
                known[ident] = reason.strip()
    return known


class Worker:
    def __init__(self, index, work, source, jobs):
        self.root = work / f"w{index}"
        self.src = self.root / "src"
        self.build = self.root / "build"
        self.saved = self.root / "saved"
        self.source = source
        self.jobs = jobs

    def prepare(self):
        sync_tree(self.source, self.src)
        # Optimised, but with the engine's checks left on, as in a development build: a fault that indexes past
        # the end of an array then stops the tests instead of reading whatever lies there.
        status, output = run(
            ["cmake", "-G", "Ninja", "-S", str(self.src), "-B", str(self.build), "-DCMAKE_BUILD_TYPE=Release",
             "-DCMAKE_CXX_FLAGS_RELEASE=-O3"]
        )
        if status != 0:
            sys.exit(f"configuring {self.build} failed:\n{output[-3000:]}")
        status, output = run(["ninja", "-C", str(self.build), f"-j{self.jobs}", *TARGETS, "TavrineContent"])
        if status != 0:
            sys.exit(f"building {self.build} failed:\n{output[-3000:]}")

    def game_tests(self, timeout):
        status, output = run([str(self.build / "TavrineGameTests")], cwd=self.build, timeout=timeout)
        failed = []
        running = None
        for line in output.splitlines():
            if line.startswith("[ RUN      ] "):
                running = line[len("[ RUN      ] ") :].strip()
            elif line.startswith("[       OK ] "):
                running = None
            elif line.startswith("[  FAILED  ] "):
                running = None
                name = line[len("[  FAILED  ] ") :].split(" ")[0].rstrip(",")
                # The summary's count of failed tests is no name.
                if not name.isdigit() and name not in failed:
                    failed.append(name)
        # A test that stopped the program (a failed check, a crash) never reports; it is the one left running.
        if status != 0 and running and running not in failed:
            failed.append(f"{running} (stopped)")
        return status, failed, output

    def self_check(self, timeout):
        """The self-check runs of the test suite (SelfCheckRun, SelfCheckStatus): the game played by its script."""
        status, output = run(["ctest", "-R", SELF_CHECK_TESTS, "--output-on-failure"], cwd=self.build, timeout=timeout)
        failed = [line.split(" - ")[1].split(" ")[0] for line in output.splitlines() if re.match(r"\s+\d+ - ", line)]
        return status, " ".join(failed) or "self-check"

    def try_mutant(self, mutant, original, timeouts, with_self_check):
        target = self.src / mutant.path
        try:
            write_source(target, mutant.apply(original))
            status, output = run(["ninja", "-C", str(self.build), "-j1", *TARGETS], timeout=timeouts["build"])
            if status != 0:
                return "no-build", ""
            status, failed, output = self.game_tests(timeouts["tests"])
            if status == "timeout":
                return "killed", "game tests: timeout"
            if status != 0:
                caught = " ".join(failed[:3]) + (f" (+{len(failed) - 3})" if len(failed) > 3 else "")
                return "killed", caught or f"game tests: exit {status}"
            if with_self_check:
                status, failed = self.self_check(timeouts["check"])
                if status != 0:
                    return "killed", failed + (": timeout" if status == "timeout" else "")
            return "survived", ""
        finally:
            write_source(target, original)


def summarise(results, known):
    table = collections.OrderedDict()
    for row in results:
        folder = row["path"].split("/")[2] if row["path"].count("/") > 2 else "."
        counts = table.setdefault(folder, collections.Counter())
        counts["planted"] += 1
        if row["status"] == "killed":
            by_check = re.match(r"SelfCheck[A-Za-z]*(\s|:|$)", row["caught"])
            counts["self-check" if by_check else "tests"] += 1
        counts[row["status"]] += 1
        if row["status"] == "survived" and row["id"] in known:
            counts["equivalent"] += 1
    lines = [f"{'folder':10} {'planted':>8} {'killed':>7} {'by tests':>9} {'by check':>9} {'survived':>9} "
             f"{'equiv.':>7} {'no build':>9}"]
    total = collections.Counter()
    for folder, c in sorted(table.items()):
        total.update(c)
        lines.append(f"{folder:10} {c['planted']:8} {c['killed']:7} {c['tests']:9} {c['self-check']:9} "
                     f"{c['survived']:9} {c['equivalent']:7} {c['no-build']:9}")
    c = total
    lines.append(f"{'all':10} {c['planted']:8} {c['killed']:7} {c['tests']:9} {c['self-check']:9} "
                 f"{c['survived']:9} {c['equivalent']:7} {c['no-build']:9}")
    return "\n".join(lines)


FIELDS = ["id", "status", "caught", "kind", "path", "line", "function", "before", "after"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=6, help="faults tried at once, one build job each (default 6)")
    parser.add_argument("--per-function", type=int, default=24, help="faults per function, 0 for all (default 24)")
    parser.add_argument("--files", nargs="*", default=[], help="only these files, globs relative to game/Tavrine")
    parser.add_argument("--only", nargs="*", default=[], help="only the faults with these identifiers")
    parser.add_argument("--survivors", action="store_true", help="only the survivors of the last pass")
    parser.add_argument("--list", action="store_true", help="list the faults and plant nothing")
    parser.add_argument("--no-self-check", action="store_true", help="run the game tests only")
    parser.add_argument("--work", type=Path, default=REPO / "build-mutate", help="work directory")
    args = parser.parse_args()

    source = REPO
    texts = {path: read_source(source / path) for path in game_files(source)}
    mutants = []
    for path, text in texts.items():
        mutants.extend(plant.plant_file(path, text))
    mutants = sample(mutants, args.per_function)
    if args.files:
        patterns = [f"{GAME}/{pattern}" for pattern in args.files]
        mutants = [m for m in mutants if any(fnmatch.fnmatch(m.path, p) for p in patterns)]
    if args.only:
        everything = {m.ident: m for path, text in texts.items() for m in plant.plant_file(path, text)}
        mutants = [everything[i] for i in args.only if i in everything]
    results_path = args.work / "results.tsv"
    if args.survivors:
        with open(results_path, encoding="utf-8") as f:
            survived = {row["id"] for row in csv.DictReader(f, delimiter="\t") if row["status"] == "survived"}
        mutants = [m for m in mutants if m.ident in survived]

    known = load_equivalents()
    if args.list:
        for m in mutants:
            mark = "  (equivalent)" if m.ident in known else ""
            print(f"{m.ident} {m.path}:{m.line} {m.kind} [{m.function}]{mark}\n    {m.before}\n -> {m.after}")
        print(f"{len(mutants)} faults")
        return

    jobs = max(1, args.jobs)
    args.work.mkdir(parents=True, exist_ok=True)
    workers = [Worker(i, args.work, source, jobs) for i in range(min(jobs, max(1, len(mutants))))]
    print(f"preparing {len(workers)} copies in {args.work}", flush=True)
    for worker in workers:
        worker.prepare()

    started = time.monotonic()
    status, failed, output = workers[0].game_tests(timeout=600)
    if status != 0:
        sys.exit("the game tests fail without any fault planted:\n" + output[-3000:])
    test_seconds = time.monotonic() - started
    with_self_check = not args.no_self_check
    if with_self_check:
        status, failed = workers[0].self_check(timeout=600)
        if status != 0:
            sys.exit(f"the self-check fails without any fault planted: {failed}")
    timeouts = {"build": 1800, "tests": max(60.0, 10 * test_seconds), "check": 120}

    # Faults of one file go to one copy in small batches, so that a copy rebuilds few files between two faults.
    batches = collections.deque()
    by_file = collections.defaultdict(list)
    for m in mutants:
        by_file[m.path].append(m)
    for path in sorted(by_file, key=lambda p: (not p.endswith(".h"), p)):
        group = by_file[path]
        for i in range(0, len(group), 12):
            batches.append(group[i : i + 12])

    results, lock, stop = [], threading.Lock(), threading.Event()
    done = [0]

    def record(mutant, status, caught):
        row = {
            "id": mutant.ident,
            "status": status,
            "caught": caught,
            "kind": mutant.kind,
            "path": mutant.path,
            "line": mutant.line,
            "function": mutant.function,
            "before": mutant.before,
            "after": mutant.after,
        }
        with lock:
            results.append(row)
            done[0] += 1
            if status == "survived":
                mark = " (equivalent)" if mutant.ident in known else ""
                print(f"survived {mutant.ident} {mutant.path}:{mutant.line} {mutant.kind}{mark}", flush=True)
            if done[0] % 50 == 0 or done[0] == len(mutants):
                print(f"[{done[0]}/{len(mutants)}] {time.monotonic() - started:.0f} s", flush=True)

    def work(worker):
        while not stop.is_set():
            with lock:
                if not batches:
                    return
                batch = batches.popleft()
            for mutant in batch:
                if stop.is_set():
                    return
                status, caught = worker.try_mutant(mutant, texts[mutant.path], timeouts, with_self_check)
                record(mutant, status, caught)

    def interrupt(signum, frame):
        raise KeyboardInterrupt

    # A polite kill ends the pass as Ctrl-C does: the faults in progress are put back and the results written.
    signal.signal(signal.SIGTERM, interrupt)
    threads = [threading.Thread(target=work, args=(w,), daemon=True) for w in workers]
    for thread in threads:
        thread.start()
    try:
        while any(t.is_alive() for t in threads):
            time.sleep(0.5)
    except KeyboardInterrupt:
        print("stopping after the faults in progress; their files are put back", flush=True)
        stop.set()
        for thread in threads:
            thread.join()

    previous = {}
    if (args.only or args.files or args.survivors) and results_path.exists():
        with open(results_path, encoding="utf-8") as f:
            previous = {row["id"]: row for row in csv.DictReader(f, delimiter="\t")}
    merged = dict(previous)
    merged.update({row["id"]: row for row in results})
    rows = sorted(merged.values(), key=lambda r: (r["path"], int(r["line"]), r["kind"], r["id"]))
    with open(results_path, "w", encoding="utf-8", newline="") as f:
        writer = csv.DictWriter(f, FIELDS, delimiter="\t")
        writer.writeheader()
        writer.writerows(rows)
    with open(args.work / "survivors.txt", "w", encoding="utf-8") as f:
        for row in rows:
            if row["status"] != "survived":
                continue
            note = f"  equivalent: {known[row['id']]}" if row["id"] in known else ""
            f.write(f"{row['id']} {row['path']}:{row['line']} {row['kind']} [{row['function']}]{note}\n"
                    f"    {row['before']}\n -> {row['after']}\n")
    summary = summarise(rows, known)
    (args.work / "summary.txt").write_text(summary + "\n", encoding="utf-8")
    print(summary)
    print(f"survivors: {args.work / 'survivors.txt'}; every fault: {results_path}")


if __name__ == "__main__":
    main()
