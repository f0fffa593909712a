#!/usr/bin/env python3
"""Writes KIJ_RKS.DAT and KIJ_PR.DAT for the pairs among the substances of the sample database.

Sources: the public ChemSep k(ij) tables gathered in ../shared/data (kij_srk_chemsep.tsv,
kij_pr_chemsep.tsv) and the substance list of the sample database (substances_list.tsv).
Each file holds one entry of two lines per pair:
    "CAS1","CAS2","name1/name2 source"
    kij,"T range / reference"
The program takes the first entry of a pair, so where a table has several rows for a pair the
row with the highest upper temperature is kept: the equilibria QUORVEL computes lie well above
the cryogenic ranges of most VLE measurements. Files are Windows-1252 with CR LF line ends.

Usage: make_kij_files.py <shared data folder> <output folder>
"""
import csv
import re
import sys
from pathlib import Path


def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def upper_temperature(text):
    """Highest temperature named in a comment such as 'T=90.3-127K' or 'T=355.37,388.71K'."""
    m = re.search(r"T\s*=\s*([0-9.,\-\s]+)K", text or "")
    if not m:
        return -1.0
    values = [float(v) for v in re.findall(r"[0-9]+(?:\.[0-9]+)?", m.group(1))]
    return max(values) if values else -1.0


def best_rows(rows, names, describe):
    pairs = {}
    for row in rows:
        a, b = row["CAS1"].strip(), row["CAS2"].strip()
        if a not in names or b not in names or a == b:
            continue
        key = frozenset((a, b))
        score = describe(row)[1]
        if key not in pairs or score > pairs[key][1]:
            pairs[key] = (row, score)
    return [pairs[k][0] for k in sorted(pairs, key=lambda k: sorted(k))]


def srk_description(row):
    comment = row.get("comment", "").strip()
    return comment, upper_temperature(comment)


def pr_description(row):
    tmin = row.get("Tmin_K", "").strip()
    page = row.get("ref_page", "").strip()
    text = ("Tmin=" + tmin + "K " if tmin else "") + ("DECHEMA " + page if page else "")
    return text.strip(), float(tmin) if tmin else -1.0


def write(path, rows, names, describe, source):
    lines = []
    for row in rows:
        a, b = row["CAS1"].strip(), row["CAS2"].strip()
        text, _ = describe(row)
        label = f"{names[a]}/{names[b]} {source}".replace('"', "'")
        lines.append(f'"{a}","{b}","{label}"')
        k = row["kij"].strip()
        float(k)  # must be a number
        lines.append(f'{k},"{text}"')
    Path(path).write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    return len(rows)


def main():
    shared, out = Path(sys.argv[1]), Path(sys.argv[2])
    names = {r["CAS"].strip(): r["name"].strip() for r in read_tsv(shared / "substances_list.tsv")}
    srk = best_rows(read_tsv(shared / "kij_srk_chemsep.tsv"), names, srk_description)
    pr = best_rows(read_tsv(shared / "kij_pr_chemsep.tsv"), names, pr_description)
    print("KIJ_RKS.DAT:", write(out / "KIJ_RKS.DAT", srk, names, srk_description, "ChemSep SRK"), "pairs")
    print("KIJ_PR.DAT:", write(out / "KIJ_PR.DAT", pr, names, pr_description, "ChemSep PR"), "pairs")


if __name__ == "__main__":
    main()
