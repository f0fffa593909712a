#!/usr/bin/env python3
"""Writes the plain-text source of the sample substance database from the gathered data tables.

    scripts/data/make_substances.py DATA_FOLDER [REPOSITORY]

DATA_FOLDER holds the tab-separated tables (substances_list.tsv, substances_constants.tsv,
substances_formation.tsv, the vapour-pressure, heat-capacity, density and enthalpy-of-vaporisation
sets, unifac_group_assignments.tsv, solids.tsv, element_exergies.tsv). REPOSITORY (default: the
repository this script lives in) receives data/database/substances.txt and
data/database/element_exergies.tsv; the texts the tables do not hold (German names, structure
texts) come from its data/database/substance_texts.tsv.

Every number is written as the table gives it, so the database carries the tables' values and not
a re-rounded copy. The only numbers computed here are graphite's solid heat-capacity polynomial,
fitted to the table's heat-capacity points, and its element-entropy sum. The chemical exergies are
not written here: the database generator computes them from DgfIG, the formula and
element_exergies.tsv.

Standard library only; refuses (exit status 1, with the table and row) any table that is not as
expected instead of writing a partial file.
"""

import csv
import math
import os
import sys

HEADER = """\
# The QUORVEL sample substance database: the source of QUORVEL.Z07 and QUORVEL.Z06, which the
# build writes into the program folder with the program's own database writer.
#
# Written by scripts/data/make_substances.py from the gathered data tables; change the tables or
# the script and run it again rather than editing this file.
#
# One block per substance, opened by a line "[substance]", then "Key = value" lines. Lines that
# start with "#" and empty lines are ignored. UTF-8 text.
#
# Units: T in K, p in kPa, M in kg/kmol, molar energies kJ/kmol, molar entropies and heat
# capacities kJ/(kmol K), densities kg/m3, Wilson volume cm3/mol.
#
# Texts: Nr (serial number), Name, Synonyms (";"-separated, kept with the name in the database
# list), Name2 (the German name), Structure, Formula, CAS, ModUnifac and OrigUnifac (UNIFAC group
# strings: fields of five digits 1000 nu + k, each followed by ",").
# Constants: M, WilsonVolume, UniquacR, UniquacQ, VdwVolume (m3/kmol), VdwArea (m2/kmol), Tc, pc,
# RhoC, Omega, Tb, Tm, Phase (state at 25 degC: 1 vapour, 3 liquid, 5 solid).
# Formation: DhfIG, DgfIG, SIG (ideal gas), Dhf298, Dgf298, S298 (real state at 298.15 K and
# 101.325 kPa), SumSElem. A key that is missing means "not known" (stored as 0); a formation
# value given as 0 is stored as 1E-37, the database's mark of a value that is zero.
# The chemical exergies (one per table of element exergies) are not kept here: the generator
# computes them from DgfIG, the formula and element_exergies.tsv.
# Function sets, numbers separated by blanks:
#   AntoineLow, AntoineHigh = A B C TLo THi          lg(p/kPa) = A - B/(t/degC + C)
#   FrostKalkwarf = A B C D E F G H I TLo THi         lg p = A + B/(t + C) + D lg T + E p/T^(F+2) + G T + H T^I
#   Wagner = A1 A2 A3 n3 A4 n4 A5 n5 Tc pc TLo THi   ln(p/pc) = (A1 tau + A2 tau^1.5 + A3 tau^n3 + A4 tau^n4 + A5 tau^n5) Tc/T
#   CpIdealGas, CpIdealGasSinh, CpLiquid, CpSolid = C0 C1 C2 C3 C4 TLo THi
#   RhoLiquid = A B C D E F G Tc TLo THi              A = 0: rho = B / C^(1 + (1 - T/Tc)^D)
#   RhoSolid = A B C D TLo THi                        rho = A + B T + C T^2 + D T^3
#   Hvap = A Alpha Beta C D E Tc TLo THi             A exp(-Alpha Tr) (1 - Tr)^(Beta + C Tr + D Tr^2 + E Tr^3)
#
# Sources: ChemSep pure-component data (H. Kooijman, R. Taylor; Artistic License 2.0) with the
# heat-capacity and density sets fitted or rewritten into the forms above, NASA Glenn
# heat-capacity coefficients, CODATA key values, JANAF (graphite), published UNIFAC group
# assignments. Vapour pressure: full-range sets, published (Perry's DIPPR-101 sets, VDI/PPDS and
# Poling Wagner sets) or fitted to the saturation curves of reference equations of state; normal
# boiling points on those curves. Real-state values of liquids are derived from the ideal-gas
# values with the vapour pressure and the enthalpy of vaporisation at 298.15 K.
"""

# Record keys in the order a block lists them, with the table column each comes from.
CONSTANTS = [
    ("M", "M_kgkmol"), ("WilsonVolume", "WilsonVolume_cm3mol"), ("UniquacR", "UNIQUAC_r"),
    ("UniquacQ", "UNIQUAC_q"), ("VdwVolume", "vdW_volume_m3kmol"), ("VdwArea", "vdW_area_m2kmol"),
    ("Tc", "Tc_K"), ("pc", "pc_kPa"), ("RhoC", "rhoC_kgm3"), ("Omega", "omega"), ("Tb", "Tb_K"),
    ("Tm", "Tm_K"), ("Phase", "phase_code_25C"),
]
FORMATION = [
    ("DhfIG", "DhfIG_kJkmol"), ("DgfIG", "DgfIG_kJkmol"), ("SIG", "SIG_kJkmolK"),
    ("Dhf298", "Dhf298_kJkmol"), ("Dgf298", "Dgf298_kJkmol"), ("S298", "S298_kJkmolK"),
]
# Constants whose 0 in the tables means "none" (carbon dioxide has no normal boiling point),
# written as a missing key; a formation value of 0 is a known zero and stays.
ZERO_MEANS_NONE = {"Tb", "Tm", "Tc", "pc", "RhoC", "WilsonVolume", "UniquacR", "UniquacQ",
                   "VdwVolume", "VdwArea"}

# Function sets: key, table, columns (the last two are whole-number limits unless said).
FUNCTION_SETS = [
    ("FrostKalkwarf", "vp_frost_kalkwarf.tsv", "A B C D E F G H I TLo THi"),
    ("Wagner", "vp_wagner_fitted.tsv", "A1 A2 A3 n3 A4 n4 A5 n5 Tc pc TLo THi"),
    ("CpIdealGas", "cp_ig_polynomial.tsv", "C0 C1 C2 C3 C4 TLo THi"),
    ("CpIdealGasSinh", "cp_ig_sinh.tsv", "C0 C1 C2 C3 C4 TLo THi"),
    ("CpLiquid", "cp_liquid_polynomial.tsv", "C0 C1 C2 C3 C4 TLo THi"),
    ("RhoLiquid", "liquid_density.tsv", "A B C D E F G Tc TLo THi"),
    ("Hvap", "hvap_dippr106.tsv", "A_kJkmol Alpha Beta C D E Tc TLo THi"),
]
WHOLE_NUMBER_LIMITS = {"FrostKalkwarf", "Wagner", "CpIdealGas", "CpIdealGasSinh", "CpLiquid", "RhoLiquid"}
# Tables that keep a row for every listed substance and leave the cells of a set empty where
# there is none (the source of the sinh/cosh heat capacities names the reason instead).
EMPTY_ROW_MEANS_NO_SET = {"CpIdealGasSinh"}
ANTOINE_COLUMNS = "A B C TLo THi"
ANTOINE_SET_KEYS = {"low": "AntoineLow", "high": "AntoineHigh"}

GRAPHITE_CAS = "7782-42-5"
# Graphite's density hardly changes with temperature: the constant set holds from well below
# room temperature to the top of the heat-capacity points.
GRAPHITE_DENSITY_LIMITS = (200, 1500)
# The solid heat-capacity polynomial C0 + C1 T + ... + C4 T^4 has five coefficients.
POLYNOMIAL_TERMS = 5
# Significant digits of a fitted coefficient (single precision keeps about seven).
FIT_DIGITS = 7


class TableError(Exception):
    pass


def read_tsv(path):
    """The rows of a TSV file as dicts; lines starting with "#" are comments. A second table in
    the same file (solids.tsv) starts after a comment line and has its own column names."""
    tables = []
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().splitlines()
    block = []
    for line in lines + ["#"]:
        if line.startswith("#") or not line.strip():
            if block:
                tables.append(list(csv.DictReader(block, delimiter="\t", quoting=csv.QUOTE_NONE)))
                block = []
            continue
        block.append(line)
    return tables


def single_table(folder, name):
    tables = read_tsv(os.path.join(folder, name))
    if len(tables) != 1:
        raise TableError(f"{name}: expected one table, found {len(tables)}")
    return tables[0]


def require_columns(name, rows, columns):
    if not rows:
        raise TableError(f"{name}: no rows")
    missing = [c for c in columns if c not in rows[0]]
    if missing:
        raise TableError(f"{name}: columns missing: {', '.join(missing)}")


def number_text(name, row, column):
    """The cell as written, after checking that it is one finite number."""
    text = (row.get(column) or "").strip()
    try:
        value = float(text)
    except ValueError:
        raise TableError(f"{name}: {row.get('CAS')}: {column} = {text!r} is no number") from None
    if not math.isfinite(value):
        raise TableError(f"{name}: {row.get('CAS')}: {column} = {text!r} is not finite")
    return text


def set_text(name, row, columns, whole_limits):
    texts = [number_text(name, row, c) for c in columns]
    if whole_limits:
        for t in texts[-2:]:
            if not float(t).is_integer():
                raise TableError(f"{name}: {row['CAS']}: limit {t!r} is no whole number")
    return " ".join(texts)


def by_cas(name, rows):
    table = {}
    for row in rows:
        cas = row["CAS"].strip()
        if cas in table:
            raise TableError(f"{name}: {cas} given twice")
        table[cas] = row
    return table


def fit_polynomial_relative(points, terms):
    """Least squares in the relative deviation (each point weighted 1/y^2) of a polynomial in T;
    T is scaled by 1000 K for a well-conditioned system. Returns the coefficients of T^k."""
    scale = 1000.0
    a = [[0.0] * terms for _ in range(terms)]
    b = [0.0] * terms
    for t, y in points:
        x = [(t / scale) ** k for k in range(terms)]
        w = 1.0 / (y * y)
        for i in range(terms):
            b[i] += w * x[i] * y
            for j in range(terms):
                a[i][j] += w * x[i] * x[j]
    coefficients = solve_linear(a, b)
    return [c / scale ** k for k, c in enumerate(coefficients)]


def solve_linear(a, b):
    """Gauss-Jordan elimination with partial pivoting."""
    n = len(b)
    m = [row[:] + [rhs] for row, rhs in zip(a, b)]
    for i in range(n):
        pivot = max(range(i, n), key=lambda r: abs(m[r][i]))
        if m[pivot][i] == 0:
            raise TableError("singular fit")
        m[i], m[pivot] = m[pivot], m[i]
        for r in range(n):
            if r != i:
                f = m[r][i] / m[i][i]
                for c in range(i, n + 1):
                    m[r][c] -= f * m[i][c]
    return [m[i][n] / m[i][i] for i in range(n)]


def significant(x):
    return f"{x:.{FIT_DIGITS}g}"


def listed_substances(folder, texts):
    """One block (list of (key, value)) per substance of substances_list.tsv, in its order."""
    substances = single_table(folder, "substances_list.tsv")
    require_columns("substances_list.tsv", substances, ["id", "CAS", "formula", "name", "synonyms"])
    constants = by_cas("substances_constants.tsv", single_table(folder, "substances_constants.tsv"))
    require_columns("substances_constants.tsv", list(constants.values()), [c for _, c in CONSTANTS] + ["SumSElem_kJkmolK"])
    formation = by_cas("substances_formation.tsv", single_table(folder, "substances_formation.tsv"))
    require_columns("substances_formation.tsv", list(formation.values()), [c for _, c in FORMATION])
    groups = by_cas("unifac_group_assignments.tsv", single_table(folder, "unifac_group_assignments.tsv"))
    require_columns("unifac_group_assignments.tsv", list(groups.values()), ["dortmund_string", "orig_string"])
    sets = {}
    for key, table, columns in FUNCTION_SETS:
        sets[key] = by_cas(table, single_table(folder, table))
        require_columns(table, list(sets[key].values()), columns.split())
    antoine = single_table(folder, "vp_antoine_fitted.tsv")
    require_columns("vp_antoine_fitted.tsv", antoine, ["set"] + ANTOINE_COLUMNS.split())
    antoine_sets = {}
    for row in antoine:
        kind = row["set"].split()[0]
        if kind not in ANTOINE_SET_KEYS:
            raise TableError(f"vp_antoine_fitted.tsv: {row['CAS']}: unknown set {row['set']!r}")
        key = (row["CAS"], ANTOINE_SET_KEYS[kind])
        if key in antoine_sets:
            raise TableError(f"vp_antoine_fitted.tsv: {row['CAS']}: {kind} set given twice")
        antoine_sets[key] = set_text("vp_antoine_fitted.tsv", row, ANTOINE_COLUMNS.split(), True)

    blocks = []
    numbers = set()
    for s in substances:
        cas = s["CAS"].strip()
        for table, rows in (("substances_constants.tsv", constants), ("substances_formation.tsv", formation)):
            if cas not in rows:
                raise TableError(f"{table}: {cas} ({s['name']}) missing")
        if cas not in texts:
            raise TableError(f"substance_texts.tsv: {cas} ({s['name']}) missing")
        nr = int(s["id"])
        numbers.add(nr)
        block = [("Nr", str(nr)), ("Name", s["name"].strip())]
        if s["synonyms"].strip():
            block.append(("Synonyms", s["synonyms"].strip()))
        block += [("Name2", texts[cas]["name2"]), ("Structure", texts[cas]["structure"]),
                  ("Formula", s["formula"].strip()), ("CAS", cas)]
        g = groups.get(cas)
        if g:
            for key, column in (("ModUnifac", "dortmund_string"), ("OrigUnifac", "orig_string")):
                if g[column].strip():
                    block.append((key, g[column].strip()))
        c = constants[cas]
        for key, column in CONSTANTS:
            text = number_text("substances_constants.tsv", c, column)
            if key in ZERO_MEANS_NONE and float(text) == 0:
                continue
            block.append((key, text))
        f = formation[cas]
        for key, column in FORMATION:
            block.append((key, number_text("substances_formation.tsv", f, column)))
        block.append(("SumSElem", number_text("substances_constants.tsv", c, "SumSElem_kJkmolK")))
        for key in ("AntoineLow", "AntoineHigh"):
            if (cas, key) in antoine_sets:
                block.append((key, antoine_sets[(cas, key)]))
        for key, table, columns in FUNCTION_SETS:
            row = sets[key].get(cas)
            if row and key in EMPTY_ROW_MEANS_NO_SET and not any((row.get(c) or "").strip() for c in columns.split()):
                row = None
            if row:
                block.append((key, set_text(table, row, columns.split(), key in WHOLE_NUMBER_LIMITS)))
        blocks.append(block)
    if len(numbers) != len(substances):
        raise TableError("substances_list.tsv: an id given twice")
    return blocks, max(numbers)


def graphite_block(folder, texts, nr):
    """Carbon as graphite from solids.tsv: the pure solid of equilibria such as C + CO2 = 2 CO."""
    tables = read_tsv(os.path.join(folder, "solids.tsv"))
    if len(tables) != 2:
        raise TableError("solids.tsv: expected the substance table and the heat-capacity points")
    rows = by_cas("solids.tsv", tables[0])
    if GRAPHITE_CAS not in rows:
        raise TableError(f"solids.tsv: graphite ({GRAPHITE_CAS}) missing")
    g = rows[GRAPHITE_CAS]
    points = [(float(number_text("solids.tsv", p, "T_K")), float(number_text("solids.tsv", p, "cp_kJkmolK")))
              for p in tables[1]]
    if len(points) < POLYNOMIAL_TERMS:
        raise TableError("solids.tsv: too few heat-capacity points")
    cp = fit_polynomial_relative(points, POLYNOMIAL_TERMS)
    t_lo = round(min(t for t, _ in points))
    t_hi = round(max(t for t, _ in points))
    s298 = number_text("solids.tsv", g, "S298_kJkmolK")
    text = texts[GRAPHITE_CAS]
    block = [("Nr", str(nr)), ("Name", g["name"].strip())]
    if text["synonyms"]:
        block.append(("Synonyms", text["synonyms"]))
    block += [
        ("Name2", text["name2"]), ("Structure", text["structure"]),
        ("Formula", g["formula"].strip()), ("CAS", GRAPHITE_CAS),
        ("M", number_text("solids.tsv", g, "M_kgkmol")),
        ("Phase", number_text("solids.tsv", g, "phase_code_25C")),
        ("DhfIG", number_text("solids.tsv", g, "DhfIG_kJkmol")),
        ("DgfIG", number_text("solids.tsv", g, "DgfIG_kJkmol")),
        # Graphite is the reference form of carbon: its formation quantities are those of the
        # ideal-gas columns (zero), its entropy the same in both states.
        ("SIG", s298),
        ("Dhf298", number_text("solids.tsv", g, "DhfIG_kJkmol")),
        ("Dgf298", number_text("solids.tsv", g, "DgfIG_kJkmol")),
        ("S298", s298),
        # The element itself: the sum of the element entropies is its own entropy.
        ("SumSElem", f"{float(s298):.3f}"),
        ("CpSolid", " ".join(significant(x) for x in cp) + f" {t_lo} {t_hi}"),
        ("RhoSolid", number_text("solids.tsv", g, "rho_solid_kgm3")
         + f" 0 0 0 {GRAPHITE_DENSITY_LIMITS[0]} {GRAPHITE_DENSITY_LIMITS[1]}"),
    ]
    return block


def read_texts(repository):
    path = os.path.join(repository, "data", "database", "substance_texts.tsv")
    rows = single_table(os.path.dirname(path), os.path.basename(path))
    require_columns("substance_texts.tsv", rows, ["CAS", "name2", "structure", "synonyms"])
    return {r["CAS"].strip(): {k: (r[k] or "").strip() for k in ("name2", "structure", "synonyms")}
            for r in rows}


def check_element_exergies(folder):
    """The element exergy tables as gathered, checked: table number 1..3, a species, a state, a
    positive exergy. Returns the file's text, written unchanged for the generator."""
    path = os.path.join(folder, "element_exergies.tsv")
    rows = single_table(folder, "element_exergies.tsv")
    require_columns("element_exergies.tsv", rows, ["table", "element", "state", "exergy_kJ_per_kmol"])
    seen = set()
    for r in rows:
        key = (r["table"], r["element"])
        if r["table"] not in ("1", "2", "3") or key in seen or float(r["exergy_kJ_per_kmol"]) <= 0:
            raise TableError(f"element_exergies.tsv: row {r}")
        seen.add(key)
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def format_blocks(blocks):
    out = [HEADER]
    for block in blocks:
        out.append("\n[substance]\n")
        out.extend(f"{key} = {value}\n" for key, value in block)
    return "".join(out)


def write_text(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    folder = argv[1]
    repository = argv[2] if len(argv) == 3 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    try:
        texts = read_texts(repository)
        blocks, last = listed_substances(folder, texts)
        blocks.append(graphite_block(folder, texts, last + 1))
        exergies = check_element_exergies(folder)
    except (TableError, OSError, KeyError, ValueError) as e:
        print(f"make_substances: {e}", file=sys.stderr)
        return 1
    target = os.path.join(repository, "data", "database")
    write_text(os.path.join(target, "substances.txt"), format_blocks(blocks))
    write_text(os.path.join(target, "element_exergies.tsv"), exergies)
    print(f"make_substances: {len(blocks)} substances written to {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
